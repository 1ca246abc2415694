// CalendarDate on the engine's clock.

#include "FrameTestSupport.h"

#include "frame/CalendarDate.h"

#include <gtest/gtest.h>

namespace {

// Fixes the engine's clock through the boot options, creates a CalendarDate from it and compares
// the fields and month lengths it reports. Two month numberings meet here: getMonth() counts from
// 0, while getNoofDays() takes 1 to 12 and uses the object's own year to settle February.
struct MonthLength {
    const char* now;
    int month;
    int days;
};

class NoofDays : public ::testing::TestWithParam<MonthLength> {};

TEST_P(NoofDays, FollowsTheMonthAndTheObjectsYear) {
    const MonthLength c = GetParam();
    BootOptions options;
    options.now = c.now;
    BootedGame game(options, false);
    CalendarDate* date = CalendarDate::createWithCurrentTime();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getNoofDays(c.month), c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NoofDays,
    ::testing::Values(MonthLength{"2016-07-01 12:00:00", 2, 29}, MonthLength{"2015-07-01 12:00:00", 2, 28},
                      // no century rule: 2100 counts as a leap year
                      MonthLength{"2100-03-15 12:00:00", 2, 29}, MonthLength{"2015-02-10 12:00:00", 1, 31},
                      MonthLength{"2015-02-10 12:00:00", 4, 30}, MonthLength{"2015-02-10 12:00:00", 6, 30},
                      MonthLength{"2015-02-10 12:00:00", 7, 31}, MonthLength{"2015-02-10 12:00:00", 8, 31},
                      MonthLength{"2015-02-10 12:00:00", 9, 30}, MonthLength{"2015-02-10 12:00:00", 11, 30},
                      MonthLength{"2015-02-10 12:00:00", 12, 31}));

TEST(NoofDays, RejectsANumberThatIsNoMonth) {
    BootedGame game({}, false);
    CalendarDate* date = CalendarDate::createWithCurrentTime();
    ASSERT_NE(date, nullptr);
    // Covers both neighbours of the valid range, a negative number and the largest int. The log is
    // cleared on each pass so that a line written for an earlier number cannot satisfy the check.
    for (int month : {0, 13, -1, 2147483647}) {
        game.harness().logLines().clear();
        EXPECT_EQ(date->getNoofDays(month), 0) << month;
        EXPECT_TRUE(game.loggedContaining("is not a month")) << month;
    }
}

TEST(CalendarDate, LastSecondOfTheYearIsStillDecember) {
    BootOptions options;
    options.now = "2014-12-31 23:59:59";
    BootedGame game(options, false);
    CalendarDate* date = CalendarDate::createWithCurrentTime();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getDay(), 31);
    EXPECT_EQ(date->getMonth(), 11);
    EXPECT_EQ(date->getYear(), 2014);
}

// The plain create() leaves the time fields at zero. The year then reads 1900, because tm_year
// counts from 1900, and the day reads 0, which no real date has.
TEST(CalendarDate, JanuaryIsMonthZero_AndCreateReadsNoClock) {
    BootOptions options;
    options.now = "2026-01-05 07:30:00";
    BootedGame game(options, false);
    CalendarDate* date = CalendarDate::createWithCurrentTime();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getMonth(), 0);
    EXPECT_EQ(date->getDay(), 5);
    EXPECT_EQ(date->localTime().tm_hour, 7);

    CalendarDate* empty = CalendarDate::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->timeOfCreation().tv_sec, 0);
    EXPECT_EQ(empty->getDay(), 0);
    EXPECT_EQ(empty->getYear(), 1900);
}

}  // namespace
