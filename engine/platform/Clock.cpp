#include "engine/platform/Platform.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

struct ClockState {
    bool fixed = false;
    std::time_t base = 0;  // the fixed start
    // Time added by frames, kept apart from the large base so sums of frame times stay exact
    // enough that 60 frames of 1/60 s make one whole second.
    double offset = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

std::time_t Clock::now() {
    const ClockState& s = state();
    if (!s.fixed) {
        return std::time(nullptr);
    }
    return s.base + static_cast<std::time_t>(std::floor(s.offset + 1e-6));
}

std::tm Clock::localNow() {
    const std::time_t t = now();
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

bool Clock::parseLocal(const std::string& localDateTime, std::time_t& out) {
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
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the time zone decide summer time
    const std::tm asked = local;
    const std::time_t t = std::mktime(&local);
    // mktime moves a day its month does not have (30 February) on; a real day stays put. Times
    // before the epoch (the first hours of 1970 east of Greenwich) are out of range.
    if (t == static_cast<std::time_t>(-1) || t < 0) return false;
    if (local.tm_mday != asked.tm_mday || local.tm_mon != asked.tm_mon || local.tm_year != asked.tm_year) return false;
    out = t;
    return true;
}

bool Clock::setFixed(const std::string& localDateTime) {
    std::time_t t = 0;
    if (!parseLocal(localDateTime, t)) {
        log("Clock: \"%s\" is not a date-time YYYY-MM-DD HH:MM:SS from 1970 on", localDateTime.c_str());
        return false;
    }
    setFixed(t);
    return true;
}

void Clock::setFixed(std::time_t t) {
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
