/*
 * Converts between calendar dates and day numbers with integer arithmetic alone. daysFromCivil and
 * fromDays undo each other for real dates: both count from 1 March of year 0 and split the count
 * into 400-year eras. The other functions check a date or derive a weekday or day number from
 * these counts.
 */
#include "engine/platform/CivilDate.h"

namespace eng {

namespace {

// Floor division: day numbers before 1970 are negative.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool CivilDate::isLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int CivilDate::daysInMonth(int64_t year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// A month outside 1..12 has 0 days, so every day in it fails here too.
bool CivilDate::isReal(int64_t year, int month, int day) { return day >= 1 && day <= daysInMonth(year, month); }

// The year is counted from March, so the leap day ends it; eras of 400 years repeat exactly.
int64_t CivilDate::daysFromCivil(int64_t year, int month, int day) {
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = floorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;                                      // 0..399
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April, 61 for May.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0..365
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;   // 0..146096
    // For 2000-03-01 the era is 5 and dayOfEra 0, which gives 5 * 146097 - 719468 = 11017.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilDate::fromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing by 365. The era's last day gives (146096 - 100 + 4 -
    // 1) / 365 = 399; without the last term it would spill into year 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

int64_t CivilDate::dayContaining(int64_t seconds) { return floorDiv(seconds, 86400); }

int CivilDate::weekday(int64_t days) {
    // 1970-01-01 was a Thursday.
    const int64_t w = (days + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

}  // namespace eng
