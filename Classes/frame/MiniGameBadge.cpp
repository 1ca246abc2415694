#include "frame/MiniGameBadge.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"

#include "engine/render/Label.h"
#include "engine/services/SettingsStore.h"

#include <string>

namespace {
constexpr int kJustPlayed = 1;
constexpr int kCounted = 2;
}  // namespace

void MiniGameBadge::CheckMiniGameCounter(eng::Label* badge) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (int n = 1; n <= kGames; ++n) {
        const std::string slot = keyWithNumber(keys::RemainingMiniGameToPlay, n);
        // Only a game started since the last count writes anything: the hub runs this every
        // frame and must not write the store each time.
        if (store.getInt(slot) != kJustPlayed) continue;
        store.setInt(slot, kCounted);
        --remainingGameToPlay;
        if (badge) badge->setString(std::to_string(remainingGameToPlay));
        store.setInt(keys::RemainingGameToPlay, remainingGameToPlay);
        store.flush();
    }
    if (badge && remainingGameToPlay < 1) badge->setVisible(false);
}
