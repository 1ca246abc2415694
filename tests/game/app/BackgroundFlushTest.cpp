// Going to the background makes the game's writes durable: Android may end a backgrounded app
// without another frame, so what is only in the store's memory then would be lost.

#include "support/BootedGame.h"
#include "support/KeptStore.h"

#include "app/GameApp.h"
#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

namespace {

// The value the store's file holds for `key`, read through a connection of its own.
std::optional<int> valueInFile(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

TEST(GameAppLifecycle, BackgroundFlushesTheStoreBeforeFramesStop) {
    KeptStore kept;
    BootOptions options;
    options.storePath = kept.path();
    options.bonusSeen = true;
    BootedGame game(options);
    game.harness().step();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Written as the bone scene writes its first leg, and a wallet change, seconds ago.
    store.setBool(keys::FirstLEG, true);
    store.setInt("TotalCoins", 777);
    game.harness().advance(3);
    ASSERT_EQ(valueInFile(kept.path(), keys::FirstLEG), std::nullopt) << "nothing has flushed the write yet";

    GameApp::instance().enterBackground();
    EXPECT_EQ(valueInFile(kept.path(), keys::FirstLEG), 1);
    EXPECT_EQ(valueInFile(kept.path(), "TotalCoins"), 777);
    GameApp::instance().enterForeground();
}

}  // namespace
