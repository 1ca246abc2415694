/*
 * Takes one reading of the engine clock and keeps it as raw seconds, local time and UTC, and tells
 * the length of a month. The reading happens in initWithCurrentTime; plain init reads no clock.
 */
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
    const std::time_t now = eng::Clock::now();
    created_.tv_sec = now;
    created_.tv_usec = 0;
    local_ = eng::Clock::localNow();
    gmtime_r(&now, &universal_);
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
