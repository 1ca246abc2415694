#include "frame/CalendarDate.h"

#include "engine/platform/Platform.h"

CalendarDate* CalendarDate::create() { return eng::createAutoreleased<CalendarDate>(); }

CalendarDate* CalendarDate::createWithCurrentTime() {
    CalendarDate* date = new CalendarDate();
    if (!date->initWithCurrentTime()) {
        // The object is not in the autorelease pool yet, so the failure path has to release it
        // itself.
        date->release();
        return nullptr;
    }
    date->autorelease();
    return date;
}

bool CalendarDate::init() { return true; }

bool CalendarDate::initWithCurrentTime() {
    const eng::Clock::Seconds now = eng::Clock::now();
    // The platform's record; it wraps past 2038 where time_t has 32 bits, but no game code
    // reads it: the local and universal fields come from the engine's 64-bit clock.
    created_.tv_sec = static_cast<time_t>(now);
    created_.tv_usec = 0;
    local_ = eng::Clock::localTime(now);
    universal_ = eng::Clock::universalTime(now);
    return true;
}

// Months count from 1. Any other number is logged and gives 0, which no real month returns.
int CalendarDate::getNoofDays(int month) const {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        // Every fourth year, without the century rule.
        return getYear() % 4 == 0 ? 29 : 28;
    default:
        eng::log("CalendarDate::getNoofDays: %d is not a month (1..12)", month);
        return 0;
    }
}
