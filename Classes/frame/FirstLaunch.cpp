#include "frame/FirstLaunch.h"

#include "frame/CalendarDate.h"
#include "frame/MiniGameBadge.h"
#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

namespace {

// Process-wide on purpose: a second seeding in the same process (only tests do that) would go
// on counting from where the first stopped.
int dayCounter = 1;

void seedMiniGames(eng::SettingsStore& store) {
    store.setInt(keys::RemainingGameToPlay, MiniGameBadge::kGames);
    for (int n = 1; n <= MiniGameBadge::kGames; ++n) {
        store.setInt(keyWithNumber(keys::RemainingMiniGameToPlay, n), 0);
        store.flush();
    }
}

void seedRewardDate(eng::SettingsStore& store, const CalendarDate& today) {
    store.setInt(keys::RewardDate, today.getDay());
    store.flush();
    store.setInt(keys::RewardMonth, today.getMonth() + 1);
    store.flush();
    store.setInt(keys::RewardYear, today.getYear());
    store.flush();
}

// Day d + i of the window, or the next counter value once past the month's end.
void seedBonusWindow(eng::SettingsStore& store, const CalendarDate& today) {
    const int firstDay = today.getDay();
    const int monthLength = today.getNoofDays(today.getMonth() + 1);
    for (int i = 0; i < FirstLaunch::kBonusDays; ++i) {
        int day = firstDay + i;
        if (day > monthLength) day = dayCounter++;
        store.setInt(keyWithNumber(keys::isEnabled, day), i);
    }
    store.flush();
}

}  // namespace

bool FirstLaunch::seedIfFirst(const CalendarDate& today) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getBool(keys::isGameLaunchFirstTime)) return false;
    seedMiniGames(store);
    store.setBool(keys::isGameLaunchFirstTime, true);
    store.flush();
    store.setInt(keys::TotalCoins, kStartingCoins);
    store.setInt(keys::CurrentLevel, 1);
    seedRewardDate(store, today);
    seedBonusWindow(store, today);
    return true;
}

void FirstLaunch::resetDayCounter() { dayCounter = 1; }
