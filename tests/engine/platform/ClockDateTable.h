#pragma once
// Local date-times and the moments they are, in two time zones: across the end of a 32-bit
// time_t (2038-01-19 03:14:07 UTC), the century day 2100 does not have, and the last day the
// clock takes. Shared by the platform tests and by the same check built for a 32-bit time_t.

#include "engine/platform/Platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace clockdates {

struct Case {
    const char* zone;   // TZ
    const char* local;  // as --now takes it
    bool valid;
    int64_t utc;        // seconds since 1970-01-01 00:00:00 UTC
};

inline const Case kCases[] = {
    {"UTC", "1970-01-01 00:00:00", true, 0},
    {"UTC", "2000-02-29 12:00:00", true, 951825600},
    {"UTC", "2028-02-29 12:00:00", true, 1835438400},
    {"UTC", "2038-01-19 03:14:07", true, 2147483647},
    {"UTC", "2038-01-19 03:14:08", true, 2147483648},
    {"UTC", "2038-01-20 00:00:00", true, 2147558400},
    {"UTC", "2100-02-28 23:59:59", true, 4107542399},
    {"UTC", "2100-02-29 12:00:00", false, 0},
    {"UTC", "2100-03-01 00:00:00", true, 4107542400},
    {"UTC", "2100-03-15 12:00:00", true, 4108795200},
    {"UTC", "9999-12-31 23:59:59", true, 253402300799},
    {"UTC", "2027-02-29 12:00:00", false, 0},
    {"UTC", "1969-12-31 23:00:00", false, 0},
    {"Europe/Berlin", "1970-01-01 00:30:00", false, 0},  // 23:30 UTC the day before
    {"Europe/Berlin", "2026-03-10 10:00:00", true, 1773133200},
    {"Europe/Berlin", "2038-07-01 12:00:00", true, 2161591200},  // summer time
    {"Europe/Berlin", "2100-03-15 12:00:00", true, 4108791600},
    {"Europe/Berlin", "9999-07-01 12:00:00", true, 253386439200},
    {"Europe/Berlin", "9999-12-31 23:59:59", true, 253402297199},
};

// Sets TZ for the rest of the process.
inline void useZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

inline std::string formatted(const std::tm& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// Empty when the clock reads the case right, both ways; else what went wrong.
inline std::string check(const Case& c) {
    useZone(c.zone);
    const std::string where = std::string(c.local) + " in " + c.zone + ": ";
    eng::Clock::Seconds t = -1;
    const bool parsed = eng::Clock::parseLocal(c.local, t);
    if (parsed != c.valid) return where + (parsed ? "taken, but is no date-time the clock holds" : "refused");
    if (!parsed) return t == -1 ? "" : where + "refused but the result was changed";
    if (t != c.utc) return where + "read as " + std::to_string(t) + ", not " + std::to_string(c.utc);
    const std::string back = formatted(eng::Clock::localTime(t));
    if (back != c.local) return where + "shown back as " + back;
    if (std::string(c.zone) == "UTC" && formatted(eng::Clock::universalTime(t)) != c.local) {
        return where + "universal time " + formatted(eng::Clock::universalTime(t));
    }
    return "";
}

}  // namespace clockdates
