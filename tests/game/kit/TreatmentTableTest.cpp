// The constants of the 21 treatment classes and the 15 physics scenes.

#include "kit/TreatmentTable.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(TreatmentTable, HoldsAllTwentyOneClassesWithKeysFromTheirNumbers) {
    ASSERT_EQ(TreatmentTable::rowCount(), 21u);
    std::set<int> numbers;
    for (size_t i = 0; i < TreatmentTable::rowCount(); ++i) {
        const TreatmentInfo& row = TreatmentTable::rows()[i];
        SCOPED_TRACE(row.className);
        const bool bag = std::string(row.className) == "ProkitView";
        EXPECT_EQ(row.key, "isViewDone" + std::to_string(bag ? 2 : row.number));
        if (!bag) numbers.insert(row.number);
        EXPECT_EQ(row.panelTag, std::string(row.className) == "BrainView" ? 999900 : 9999);
        EXPECT_GT(row.completionDelay, 0.0f);
        EXPECT_EQ(TreatmentTable::find(row.className), &row);
    }
    EXPECT_EQ(numbers.size(), 20u);  // spots 1..20, each once
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 20);
}

TEST(TreatmentTable, RowsThatDifferFromTheRest) {
    struct Case { const char* name; const char* screen; int popupZ; float delay; bool burst; };
    const Case cases[] = {
        {"VegetableView", "Chocolate_Eating_View", 10000000, 3.0f, false},
        {"MouthGermView", "MouthGermView", 1215752192, 3.0f, false},
        {"HandView", "HandView", 100000, 2.0f, false},
        {"LegViewFork", "LegViewFork", 100000, 3.0f, false},
        {"StomachCandyView", "StomachCandyView", 10000000, 5.0f, false},
        {"EarView", "EarView", 10000000, 2.0f, true},
        {"BrainView", "BrainView", 10000000, 3.0f, true},
        {"Stomach_Puzzle", "Stomach_Puzzle", 10000000, 3.0f, false},
    };
    for (const Case& c : cases) {
        const TreatmentInfo* row = TreatmentTable::find(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_STREQ(row->screenName, c.screen);
        EXPECT_EQ(row->popupZ, c.popupZ) << c.name;
        EXPECT_FLOAT_EQ(row->completionDelay, c.delay) << c.name;
        EXPECT_EQ(row->burst, c.burst) << c.name;
    }
}

TEST(TreatmentTable, PhysicsRowsOfThePuzzles) {
    ASSERT_EQ(TreatmentTable::physicsRowCount(), 15u);
    const PhysicsSceneInfo* ear = TreatmentTable::findPhysics("EarView");
    ASSERT_NE(ear, nullptr);
    EXPECT_FLOAT_EQ(ear->gravity.x, -10.0f);
    EXPECT_TRUE(ear->debugRenderer);
    EXPECT_FLOAT_EQ(ear->maxForce, 5000.0f);
    EXPECT_FLOAT_EQ(ear->dampingRatio, 5.0f);
    EXPECT_FLOAT_EQ(TreatmentTable::findPhysics("ProkitView")->collisionDelay, 5.0f);
    EXPECT_FLOAT_EQ(TreatmentTable::findPhysics("BrainView")->collisionDelay, 3.0f);
    EXPECT_EQ(TreatmentTable::findPhysics("Stomach_Puzzle")->wallGroup, 50);
    EXPECT_TRUE(TreatmentTable::findPhysics("Stomach_Puzzle")->ownDrawingStep);
    EXPECT_FALSE(TreatmentTable::findPhysics("Stomach_Puzzle")->debugRenderer);
    EXPECT_FALSE(TreatmentTable::findPhysics("MouthGermView")->drags);
}

TEST(TreatmentTable, AnUnknownNameIsLoggedAndGivesNoRow) {
    eng::Harness harness;
    EXPECT_EQ(TreatmentTable::find("NoSuchView"), nullptr);
    EXPECT_EQ(TreatmentTable::findPhysics("HandView"), nullptr);  // no world
    EXPECT_FALSE(harness.logLines().empty());
}

}  // namespace
