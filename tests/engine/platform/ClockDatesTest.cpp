// The clock's calendar arithmetic: local date-times to moments and back, in two zones, on
// both sides of 2038 and up to 9999 (the table is shared with the 32-bit time_t check).
#include "ClockDateTable.h"

#include "engine/platform/CivilDate.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Checks the clock and the day-number arithmetic beneath it. The table check and the fixed-clock
// test switch the TZ variable for the whole process, so the fixture saves it before each test and
// puts it back afterwards. The day-number tests use no time zone and need no fixture.
class ClockDates : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Remembers unset apart from empty, since TearDown must restore the two differently.
        hadZone_ = zone != nullptr;
        if (zone) zone_ = zone;
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", zone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library takes up the changed variable here, whichever branch ran.
        tzset();
    }
    bool hadZone_ = false;
    std::string zone_;
};

TEST_F(ClockDates, LocalDateTimesReadAsTheirMomentsAndShowBack) {
    for (const clockdates::Case& c : clockdates::kCases) {
        // An empty string means the case passed; otherwise the text compared is itself the failure
        // message.
        EXPECT_EQ(clockdates::check(c), "");
    }
}

TEST_F(ClockDates, AFixedClockPast2038AdvancesWithFrames) {
    clockdates::useZone("UTC");
    Harness h;
    ASSERT_TRUE(Clock::setFixed("2100-02-28 23:59:59"));
    // Sixty frames make one second, just enough to cross midnight.
    h.step(60);
    const std::tm t = Clock::localNow();
    EXPECT_EQ(clockdates::formatted(t), "2100-03-01 00:00:00") << "2100 has no 29 February";
    EXPECT_EQ(t.tm_wday, 1) << "a Monday";
    // tm_yday counts from 0: 31 days of January plus 28 of February.
    EXPECT_EQ(t.tm_yday, 59);
}

TEST(CivilDate, DayNumbersRoundTripOverFourCenturies) {
    // 1970-01-01 is day 0; 400 Gregorian years are 146097 days.
    EXPECT_EQ(CivilDate::daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(CivilDate::daysFromCivil(2370, 1, 1) - CivilDate::daysFromCivil(1970, 1, 1), 146097);
    EXPECT_EQ(CivilDate::daysFromCivil(1969, 12, 31), -1);
    EXPECT_EQ(CivilDate::weekday(0), 4) << "a Thursday";
    // The span takes in 1900, 2100, 2200 and 2300, which have no leap day, and 2000, which has
    // one.
    for (int64_t day = CivilDate::daysFromCivil(1899, 12, 25); day < CivilDate::daysFromCivil(2301, 1, 5); ++day) {
        const CivilDate date = CivilDate::fromDays(day);
        ASSERT_TRUE(CivilDate::isReal(date.year, date.month, date.day)) << day;
        ASSERT_EQ(date.toDays(), day) << date.year << "-" << date.month << "-" << date.day;
    }
    // Month 13 does not exist and must give 0 days.
    const std::tuple<int64_t, int, int> lengths[] = {{2100, 2, 28}, {2000, 2, 29}, {2028, 2, 29}, {2027, 2, 28},
                                                      {9999, 12, 31}, {2026, 4, 30}, {2026, 13, 0}};
    for (const auto& [year, month, days] : lengths) EXPECT_EQ(CivilDate::daysInMonth(year, month), days);
}

}  // namespace
