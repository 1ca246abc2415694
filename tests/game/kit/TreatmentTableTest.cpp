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
    using B = BurstPlace;
    struct Case { const char* name; const char* screen; int popupZ; float delay; BurstPlace burst; };
    const Case cases[] = {
        {"VegetableView", "Chocolate_Eating_View", 10000000, 3.0f, B::None},
        {"MouthGermView", "MouthGermView", 1215752192, 3.0f, B::None},
        {"HandView", "HandView", 100000, 2.0f, B::None},
        {"LegViewFork", "LegViewFork", 100000, 3.0f, B::None},
        {"StomachCandyView", "StomachCandyView", 10000000, 5.0f, B::None},
        {"EarView", "EarView", 10000000, 2.0f, B::AtPiece},
        {"BrainView", "BrainView", 10000000, 3.0f, B::AtPiece},
        {"Stomach_Puzzle", "Stomach_Puzzle", 10000000, 3.0f, B::None},
        {"InjectionView", "InjectionView", 10000000, 3.0f, B::Fixed},
    };
    for (const Case& c : cases) {
        const TreatmentInfo* row = TreatmentTable::find(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_STREQ(row->screenName, c.screen);
        EXPECT_EQ(row->popupZ, c.popupZ) << c.name;
        EXPECT_FLOAT_EQ(row->completionDelay, c.delay) << c.name;
        EXPECT_TRUE(row->burst == c.burst) << c.name;
    }
}

TEST(TreatmentTable, EveryKindFindsItsOwnRow) {
    for (size_t i = 0; i < TreatmentTable::rowCount(); ++i) {
        const TreatmentInfo& row = TreatmentTable::rows()[i];
        SCOPED_TRACE(row.className);
        EXPECT_EQ(&TreatmentTable::row(row.kind), &row);
    }
    for (size_t i = 0; i < TreatmentTable::physicsRowCount(); ++i) {
        const PhysicsSceneInfo& row = TreatmentTable::physicsRows()[i];
        SCOPED_TRACE(row.className);
        EXPECT_EQ(TreatmentTable::physics(row.kind), &row);
        EXPECT_STREQ(TreatmentTable::row(row.kind).className, row.className);
    }
}

TEST(TreatmentTable, SpotNumbersFindTheirRows) {
    struct Case { int number; const char* className; };
    const Case cases[] = {{1, "HandView"}, {2, "DentClinicView"}, {21, "DentClinicView"},
                          {4, "BrainView"}, {17, "EarView"}, {20, "RedEyeView"}};
    for (const Case& c : cases) {
        const TreatmentInfo* row = TreatmentTable::forNumber(c.number);
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_STREQ(row->className, c.className);
    }
    EXPECT_EQ(TreatmentTable::forNumber(0), nullptr);  // the bag has no spot
    EXPECT_EQ(TreatmentTable::forNumber(22), nullptr);
    EXPECT_EQ(TreatmentTable::forNumber(-1), nullptr);
}

TEST(TreatmentTable, PhysicsRowsOfThePuzzles) {
    using K = TreatmentKind;
    ASSERT_EQ(TreatmentTable::physicsRowCount(), 15u);
    const PhysicsSceneInfo* ear = TreatmentTable::physics(K::EarView);
    ASSERT_NE(ear, nullptr);
    EXPECT_FLOAT_EQ(ear->settings.gravity.x, -10.0f);
    EXPECT_TRUE(ear->settings.debugRenderer);
    EXPECT_FLOAT_EQ(ear->settings.maxForce, 5000.0f);
    EXPECT_FLOAT_EQ(ear->settings.dampingRatio, 5.0f);
    EXPECT_FLOAT_EQ(TreatmentTable::physics(K::ProkitView)->settings.collisionDelay, 5.0f);
    EXPECT_FLOAT_EQ(TreatmentTable::physics(K::BrainView)->settings.collisionDelay, 3.0f);
    EXPECT_EQ(TreatmentTable::physics(K::Stomach_Puzzle)->settings.wallGroup, 50);
    EXPECT_TRUE(TreatmentTable::physics(K::Stomach_Puzzle)->settings.ownDrawingStep);
    EXPECT_FALSE(TreatmentTable::physics(K::Stomach_Puzzle)->settings.debugRenderer);
    EXPECT_FALSE(TreatmentTable::physics(K::MouthGermView)->settings.drags);
}

TEST(TreatmentTable, AnUnknownNameIsLoggedAndGivesNoRow) {
    eng::Harness harness;
    EXPECT_EQ(TreatmentTable::find("NoSuchView"), nullptr);
    EXPECT_EQ(TreatmentTable::physics(TreatmentKind::HandView), nullptr);  // no world
    EXPECT_FALSE(harness.logLines().empty());
}

}  // namespace
