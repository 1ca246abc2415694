#pragma once
// The untried-games badge on the mini-games buttons of the title, the hub and the settings
// panel. A game started from the chooser marks its slot "RemainingMiniGameToPlay_N" with 1;
// the next screen that runs CheckMiniGameCounter counts it (slot 2), lowers
// `remainingGameToPlay`, stores it and shows the new count. At 0 the badge hides.

namespace eng {
class Label;
}

class MiniGameBadge {
public:
    // The number of mini-game slots, for the first launch and the badge (which sit below the
    // games and cannot read their table); minigames/MiniGameTable.cpp checks it against its
    // rows when it compiles.
    static constexpr int kGames = 6;
    // Counts the newly started games into `badge` (may be null: only the counting happens).
    static void CheckMiniGameCounter(eng::Label* badge);
};
