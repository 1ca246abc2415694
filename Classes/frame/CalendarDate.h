#pragma once
// The game's date object: the local day, month and year of the moment it was made, and the
// length of a month in that year. Read from the engine's clock (eng::Clock), so the runner's
// --now and the tests decide what "now" is. Never changes after creation.

#include "engine/core/Ref.h"

#include <ctime>
#include <sys/time.h>

class CalendarDate : public eng::Ref {
public:
    // All fields zero; no clock read.
    static CalendarDate* create();
    // The current moment in the device's local time zone.
    static CalendarDate* createWithCurrentTime();

    int getDay() const { return local_.tm_mday; }            // 1..31
    int getMonth() const { return local_.tm_mon; }           // 0..11, January is 0
    int getYear() const { return local_.tm_year + 1900; }    // e.g. 2014
    // Days of month m (1..12, January is 1) in this object's year; February has 29 days in
    // every year divisible by 4 (2100 included). Any other m is not a month: a log line and 0.
    int getNoofDays(int month) const;

    const timeval& timeOfCreation() const { return created_; }
    const std::tm& localTime() const { return local_; }
    const std::tm& universalTime() const { return universal_; }

    bool init();
    bool initWithCurrentTime();

private:
    CalendarDate() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    timeval created_{};
    std::tm local_{};
    std::tm universal_{};
};
