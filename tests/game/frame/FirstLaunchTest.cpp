// The first launch seeds the store; later launches leave it alone.

#include "FrameTestSupport.h"

#include "frame/CalendarDate.h"
#include "frame/FirstLaunch.h"
#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

// Boots the game on a chosen date and inspects what ends up in the settings store. The
// parameterised test calls the seeding itself on an unstarted game and checks values and the total
// number of keys; the others let the normal start do it, on an empty store, on one already marked
// as launched, and twice on one file.
std::vector<std::string> storedKeys() {
    std::vector<std::string> names;
    for (const auto& entry : eng::SettingsStore::instance().entries()) names.push_back(entry.key);
    return names;
}

// TotalCoins is left out on purpose of the match: a later launch may hold it. Numbered keys are
// matched by prefix, since rfind with position 0 can only find the text at the very start, so
// "isEnabled30" counts.
bool isFirstLaunchKey(const std::string& key) {
    for (const char* fixed : {keys::isGameLaunchFirstTime, keys::RemainingGameToPlay,
                              keys::CurrentLevel, keys::RewardDate, keys::RewardMonth,
                              keys::RewardYear})
        if (key == fixed) return true;
    return key.rfind("RemainingMiniGameToPlay_", 0) == 0 || key.rfind("isEnabled", 0) == 0;
}

// The month is 1 to 12, as stored. The position in windowDays is the value expected under that
// day's key: for 30 April, {30, 1, 2, 3, 4} means isEnabled30 holds 0 and isEnabled1 holds 1.
struct LaunchDay {
    const char* now;
    int day, month, year;
    int windowDays[5];  // the day numbers of "isEnabled%d" holding 0..4
};

class FirstLaunchDays : public ::testing::TestWithParam<LaunchDay> {};

TEST_P(FirstLaunchDays, SeedsCountersCoinsRewardDateAndBonusWindow) {
    const LaunchDay c = GetParam();
    BootOptions options;
    options.now = c.now;
    BootedGame game(options, /*start=*/false);
    CalendarDate* today = CalendarDate::createWithCurrentTime();
    ASSERT_NE(today, nullptr);
    // The game was booted without starting, so this call is the one that seeds; it must report
    // true on the empty store.
    ASSERT_TRUE(FirstLaunch::seedIfFirst(*today));
    eng::SettingsStore& store = eng::SettingsStore::instance();

    EXPECT_TRUE(store.getBool(keys::isGameLaunchFirstTime));
    EXPECT_EQ(store.getInt(keys::RemainingGameToPlay), 6);
    EXPECT_EQ(store.getInt(keys::TotalCoins), 800);
    EXPECT_EQ(store.getInt(keys::CurrentLevel), 1);
    EXPECT_EQ(store.getInt(keys::RewardDate), c.day);
    EXPECT_EQ(store.getInt(keys::RewardMonth), c.month);
    EXPECT_EQ(store.getInt(keys::RewardYear), c.year);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store.getInt(keyWithNumber(keys::isEnabled, c.windowDays[i])), i)
            << "day " << c.windowDays[i];
    // Only the presence of the six counters is checked, by name, not their values.
    for (int n = 1; n <= 6; ++n) {
        const std::string key = keyWithNumber(keys::RemainingMiniGameToPlay, n);
        const auto names = storedKeys();
        EXPECT_NE(std::find(names.begin(), names.end(), key), names.end()) << key;
    }
    // Nothing else: 6 counters + 5 window days + coins + 6 others.
    EXPECT_EQ(storedKeys().size(), 18u);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, FirstLaunchDays,
    ::testing::Values(
        // the 30th of a 30-day month
        LaunchDay{"2026-04-30 09:00:00", 30, 4, 2026, {30, 1, 2, 3, 4}},
        // 29 February of a leap year
        LaunchDay{"2024-02-29 12:00:00", 29, 2, 2024, {29, 1, 2, 3, 4}},
        // the last second of the year: month 12, the window runs on into January
        LaunchDay{"2026-12-31 23:59:59", 31, 12, 2026, {31, 1, 2, 3, 4}},
        // January reads month 0 and stores 1; the window fits in the month
        LaunchDay{"2026-01-10 08:00:00", 10, 1, 2026, {10, 11, 12, 13, 14}},
        // 27 February of a common year: 27, 28, then 1, 2, 3
        LaunchDay{"2027-02-27 08:00:00", 27, 2, 2027, {27, 28, 1, 2, 3}}));

TEST(FirstLaunch, GameAppStartSeedsOnTheFirstLaunch) {
    BootOptions options;
    options.now = "2026-04-30 09:00:00";
    BootedGame game(options);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    EXPECT_TRUE(store.getBool(keys::isGameLaunchFirstTime));
    EXPECT_EQ(store.getInt(keys::TotalCoins), 800);
    EXPECT_EQ(store.getInt(keyWithNumber(keys::isEnabled, 4)), 4);
}

TEST(LaterLaunch, WritesNoFirstLaunchKey_KeepsTheCoins) {
    BootOptions options;
    options.bools = {{keys::isGameLaunchFirstTime, true}};
    options.ints = {{keys::TotalCoins, 1234}};
    BootedGame game(options);
    // A few frames run first, so that keys written shortly after the start would be seen as well.
    game.harness().step(3);
    EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::TotalCoins), 1234);
    for (const std::string& key : storedKeys())
        EXPECT_TRUE(key == keys::isGameLaunchFirstTime || !isFirstLaunchKey(key)) << key;
}

TEST(LaterLaunch, SecondStartOnTheSameStoreSeedsNothingNew) {
    // One file per process: test runs of several builds may share the temporary folder.
    const std::string path = ::testing::TempDir() + "wellbo-second-launch-" + std::to_string(::getpid()) + ".db";
    // A leftover file under the same name would turn the first boot into a later launch.
    std::remove(path.c_str());
    BootOptions options;
    options.storePath = path;
    options.now = "2026-04-30 09:00:00";
    {
        // The inner scope ends the first game before the second opens the same file, and the flush
        // puts the 650 coins on disk for it.
        BootedGame first(options);
        eng::SettingsStore::instance().setInt(keys::TotalCoins, 650);  // spent some
        eng::SettingsStore::instance().flush();
    }
    // Seeding again from 2 May would give the window 2, 3, 4, 5, 6, so isEnabled4 would become 2,
    // isEnabled6 would become 4 and RewardDate 2. The checks below expect the values of 30 April
    // instead.
    options.now = "2026-05-02 09:00:00";
    BootedGame second(options);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    EXPECT_EQ(store.getInt(keys::TotalCoins), 650);
    EXPECT_EQ(store.getInt(keys::RewardDate), 30);
    EXPECT_EQ(store.getInt(keyWithNumber(keys::isEnabled, 30)), 0);
    EXPECT_EQ(store.getInt(keyWithNumber(keys::isEnabled, 6)), 0) << "no new window from 2 May";
    EXPECT_EQ(store.getInt(keyWithNumber(keys::isEnabled, 4)), 4);
    std::remove(path.c_str());
}

}  // namespace
