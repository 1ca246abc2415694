/*
 * Works out the five bonus dates from the stored first-launch date and decides whether the popup
 * may open today. claimToday joins the parts: it builds the window from the settings, looks today
 * up in it and records the opening, so a second call on the same day answers false.
 */
#include "coins/DailyBonusWindow.h"

#include "frame/CalendarDate.h"
#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

DailyBonusWindow::Dates DailyBonusWindow::compute(int d0, int m0, int y0, const CalendarDate& today) {
    Dates dates;
    const int monthLength = today.getNoofDays(m0);
    int spilled = 1;  // numbers the days after the month's end, afresh for each window
    for (int i = 0; i < kDays; ++i) {
        BonusDate date{d0 + i, m0, y0};
        // With a 31-day start month and day 30, the days run 30, 31, 1, 2, 3: the third would be
        // 32, so it takes the first spilled number.
        if (date.day > monthLength) {
            date.day = spilled++;
            date.month = m0 + 1;
            if (date.month > 12) {
                date.month = 1;
                date.year = y0 + 1;
            }
        }
        dates[static_cast<size_t>(i)] = date;
    }
    return dates;
}

DailyBonusWindow::Dates DailyBonusWindow::fromStore(const CalendarDate& today) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    return compute(store.getInt(keys::RewardDate), store.getInt(keys::RewardMonth),
                   store.getInt(keys::RewardYear), today);
}

BonusDate DailyBonusWindow::dateOf(const CalendarDate& today) {
    // getMonth() counts from 0, while the window and the stored date count from 1.
    return BonusDate{today.getDay(), today.getMonth() + 1, today.getYear()};
}

int DailyBonusWindow::indexOf(const Dates& window, const BonusDate& date) {
    for (int i = 0; i < kDays; ++i) {
        if (window[static_cast<size_t>(i)] == date) return i;
    }
    return -1;
}

bool DailyBonusWindow::claimToday(const CalendarDate& today) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    const std::string openedKey = keyWithNumber(keys::isRewardsOpenToday, today.getDay());
    if (store.getBool(openedKey)) return false;
    // Tested before the flag is written, so a day outside the window leaves no mark in the
    // settings.
    if (indexOf(fromStore(today), dateOf(today)) < 0) return false;
    store.setBool(openedKey, true);
    store.flush();
    return true;
}
