#include "engine/platform/CivilDate.h"
#include "engine/platform/Platform.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace eng {

namespace {

constexpr Clock::Seconds kSecondsPerDay = 86400;

struct ClockState {
    bool fixed = false;
    Clock::Seconds base = 0;  // the fixed start
    // Time added by frames, kept apart from the large base so sums of frame times stay exact
    // enough that 60 frames of 1/60 s make one whole second.
    double offset = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

// Whether the platform's time_t holds the moment (a 32-bit one ends on 2038-01-19).
bool fitsTimeT(Clock::Seconds t) {
    if constexpr (sizeof(std::time_t) >= sizeof(Clock::Seconds)) {
        (void)t;
        return true;
    } else {
        return t >= static_cast<Clock::Seconds>(std::numeric_limits<std::time_t>::min()) &&
               t <= static_cast<Clock::Seconds>(std::numeric_limits<std::time_t>::max());
    }
}

// A year the platform's time_t holds whose calendar is `year`'s: as long, and 1 January on the
// same weekday. The time zone's rules of a moment time_t cannot hold are read in that year
// (the zone database extends its last rules into the future in just this way).
int64_t sameCalendarYear(int64_t year) {
    const bool leap = CivilDate::isLeapYear(year);
    const int weekday = CivilDate::weekday(CivilDate::daysFromCivil(year, 1, 1));
    // 28 years in a row without a skipped leap year hold every kind of year.
    for (int64_t candidate = 2010; candidate < 2038; ++candidate) {
        if (CivilDate::isLeapYear(candidate) == leap &&
            CivilDate::weekday(CivilDate::daysFromCivil(candidate, 1, 1)) == weekday) {
            return candidate;
        }
    }
    return year;
}

// Seconds from 1 January of `stand` to 1 January of `year`.
Clock::Seconds yearShift(int64_t year, int64_t stand) {
    return (CivilDate::daysFromCivil(year, 1, 1) - CivilDate::daysFromCivil(stand, 1, 1)) * kSecondsPerDay;
}

// Local date-time to seconds: the platform's mktime decides the zone's offset and summer time.
// A date its time_t cannot hold goes through a year of the same calendar and is moved back in
// whole days. False when the platform has no answer.
bool localToSeconds(int64_t year, int month, int day, int hour, int minute, int second, Clock::Seconds& out) {
    const Clock::Seconds asUtc =
        CivilDate::daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    int64_t stand = year;
    // A zone is less than a day and a half from UTC.
    if (!fitsTimeT(asUtc - 2 * kSecondsPerDay) || !fitsTimeT(asUtc + 2 * kSecondsPerDay)) {
        stand = sameCalendarYear(year);
    }
    std::tm local{};
    local.tm_year = static_cast<int>(stand - 1900);
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the time zone decide summer time
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return false;
    out = static_cast<Clock::Seconds>(t) + yearShift(year, stand);
    return true;
}

}  // namespace

Clock::Seconds Clock::now() {
    const ClockState& s = state();
    if (!s.fixed) {
        return static_cast<Seconds>(std::time(nullptr));
    }
    return s.base + static_cast<Seconds>(std::floor(s.offset + 1e-6));
}

std::tm Clock::localNow() { return localTime(now()); }

std::tm Clock::localTime(Seconds t) {
    std::tm local{};
    int64_t year = 0, stand = 0;
    if (!fitsTimeT(t)) {
        year = CivilDate::fromDays(CivilDate::dayContaining(t)).year;
        stand = sameCalendarYear(year);
    }
    const std::time_t shown = static_cast<std::time_t>(t - yearShift(year, stand));
    localtime_r(&shown, &local);
    local.tm_year += static_cast<int>(year - stand);
    return local;
}

std::tm Clock::universalTime(Seconds t) {
    const Seconds days = CivilDate::dayContaining(t);
    const Seconds inDay = t - days * kSecondsPerDay;
    const CivilDate date = CivilDate::fromDays(days);
    std::tm utc{};
    utc.tm_year = static_cast<int>(date.year - 1900);
    utc.tm_mon = date.month - 1;
    utc.tm_mday = date.day;
    utc.tm_hour = static_cast<int>(inDay / 3600);
    utc.tm_min = static_cast<int>(inDay / 60 % 60);
    utc.tm_sec = static_cast<int>(inDay % 60);
    utc.tm_wday = CivilDate::weekday(days);
    utc.tm_yday = static_cast<int>(days - CivilDate::daysFromCivil(date.year, 1, 1));
    return utc;
}

bool Clock::parseLocal(const std::string& localDateTime, Seconds& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // Digits only: sscanf's %d alone would also take signs and leading blanks.
    static const char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (localDateTime.size() != sizeof kShape - 1) return false;
    for (size_t i = 0; i < localDateTime.size(); ++i) {
        const bool digit = localDateTime[i] >= '0' && localDateTime[i] <= '9';
        if (kShape[i] == 'd' ? !digit : localDateTime[i] != kShape[i]) return false;
    }
    const int got = std::sscanf(localDateTime.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour,
                                &minute, &second, &used);
    if (got != 6 || used != static_cast<int>(localDateTime.size())) return false;
    if (year < 1970 || !CivilDate::isReal(year, month, day) || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    Seconds t = 0;
    // Times before the epoch (the first hours of 1970 east of Greenwich) are out of range.
    if (!localToSeconds(year, month, day, hour, minute, second, t) || t < 0) return false;
    out = t;
    return true;
}

bool Clock::setFixed(const std::string& localDateTime) {
    Seconds t = 0;
    if (!parseLocal(localDateTime, t)) {
        log("Clock: \"%s\" is not a date-time YYYY-MM-DD HH:MM:SS from 1970 on", localDateTime.c_str());
        return false;
    }
    setFixed(t);
    return true;
}

void Clock::setFixed(Seconds t) {
    state().fixed = true;
    state().base = t;
    state().offset = 0;
}

void Clock::useRealTime() { state().fixed = false; }

void Clock::advance(double seconds) {
    if (state().fixed && seconds > 0) {
        state().offset += seconds;
    }
}

}  // namespace eng
