// Finding a treatment's rows: by its kind, its class name and its hub spot number. What each
// row drives on screen is tested on the built scenes (tests/game/treatments/EveryTreatmentTest
// and EveryPhysicsSceneTest).

#include "kit/TreatmentTable.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(TreatmentTable, EveryKindFindsItsOwnRow) {
    for (size_t i = 0; i < TreatmentTable::rowCount(); ++i) {
        const TreatmentInfo& row = TreatmentTable::rows()[i];
        SCOPED_TRACE(row.className);
        EXPECT_EQ(&TreatmentTable::row(row.kind), &row);
        EXPECT_EQ(TreatmentTable::find(row.className), &row);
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

TEST(TreatmentTable, AnUnknownNameIsLoggedAndGivesNoRow) {
    eng::Harness harness;
    EXPECT_EQ(TreatmentTable::find("NoSuchView"), nullptr);
    EXPECT_EQ(TreatmentTable::physics(TreatmentKind::HandView), nullptr);  // no world
    EXPECT_FALSE(harness.logLines().empty());
}

}  // namespace

namespace {

// The rows own the numbers: the spots are 1..n without a gap, one row each, the bag has none,
// and the first number after the spots is the dentist's second way in.
TEST(TreatmentTable, TheRowsNumberTheSpotsAndTheDentistsSecondNumber) {
    std::vector<int> numbers;
    for (size_t i = 0; i < TreatmentTable::rowCount(); ++i) {
        if (TreatmentTable::rows()[i].number > 0) numbers.push_back(TreatmentTable::rows()[i].number);
    }
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(static_cast<int>(numbers.size()), TreatmentTable::spotCount());
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
    EXPECT_EQ(TreatmentTable::spotCount(), static_cast<int>(TreatmentTable::rowCount()) - 1);  // all but the bag
    const int second = TreatmentTable::secondDentistNumber();
    EXPECT_EQ(second, TreatmentTable::spotCount() + 1);
    EXPECT_EQ(TreatmentTable::lastNumber(), second);
    ASSERT_NE(TreatmentTable::forNumber(second), nullptr);
    EXPECT_EQ(TreatmentTable::forNumber(second)->kind, TreatmentKind::DentClinicView);
    EXPECT_EQ(TreatmentTable::forNumber(second + 1), nullptr);
}

}  // namespace
