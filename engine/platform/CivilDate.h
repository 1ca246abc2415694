#pragma once
// Gregorian calendar arithmetic on 64-bit day numbers, independent of the platform's time_t
// (32 bits on older phones, where it ends in January 2038). Day 0 is 1970-01-01.

#include <cstdint>

namespace eng {

struct CivilDate {
    int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    static bool isLeapYear(int64_t year);
    // The days of `month` (1..12) in `year`; 0 for a month that is not one.
    static int daysInMonth(int64_t year, int month);
    // Whether year-month-day is a day of the calendar.
    static bool isReal(int64_t year, int month, int day);

    // Days since 1970-01-01 (negative before it) of a real date.
    static int64_t daysFromCivil(int64_t year, int month, int day);
    int64_t toDays() const { return daysFromCivil(year, month, day); }
    static CivilDate fromDays(int64_t days);
    // The day number of a moment in seconds since 1970-01-01 00:00:00 (rounded down).
    static int64_t dayContaining(int64_t seconds);
    // 0 for Sunday .. 6 for Saturday.
    static int weekday(int64_t days);
};

}  // namespace eng
