/*
 * Holds the constant description of each game and finds a row by slot, button tag or class name.
 * Slot and tag lookups are index arithmetic, while the class lookup compares strings row by row.
 * The returned pointers lead into static storage, so callers may keep them and must not free them.
 */
#include "minigames/MiniGameTable.h"

#include "frame/SettingsKeys.h"

#include <cstring>

namespace {

// Row order matters: slot N must sit at index N - 1, because forSlot indexes without reading the
// slot field.
const std::array<MiniGameInfo, MiniGameTable::kGames> kGamesTable = {{
    {1, 51, "MiniGameLevel_boo_slide.png", "Boo_Slide", keys::SlidingHelp, "Hint_BooSlide.png",
     keys::Boo_SlideHighScore, 15, "Target", "Mini Game"},
    {2, 52, "MiniGameLevel_Matching.png", "Matching", keys::MatchingHelp, "Hint_Matching.png",
     keys::MatchingHighScore, 400, "Target", "Matching"},
    {3, 53, "MiniGameLevel_cycle.png", "Bicycle_Playarea", keys::BicycleHelp, "Hint_Bycicle.png",
     keys::PlayareaHighScore, 60, "Target Score", "Mini Game"},
    {4, 54, "MiniGameLevel_shoot-balloon.png", "Bubblel_Shooter", keys::BubbleHelp, "Hint_BaloonHit.png",
     keys::BubbleShooterHighScore, 45, "Target", "Mini_Game"},
    {5, 55, "MiniGameLevel_sumon].png", "SumOn_Playarea", keys::SumOnHelp, "Hint_Sumon.png",
     keys::SumOn_PlayareaHighScore, 60, "Target Score", "SumOn_Playarea"},
    {6, 56, "MiniGameLevel_shoot-jelly.png", "ShootTheJelly_Playarea", keys::ShootJellyHelp,
     "Hint_ShootTheJellys.png", keys::ShootTheJellyHighScore, 60, "Target", "ShootTheJelly_Playarea"},
}};

}  // namespace

const std::array<MiniGameInfo, MiniGameTable::kGames>& MiniGameTable::all() { return kGamesTable; }

const MiniGameInfo* MiniGameTable::forSlot(int slot) {
    if (slot < 1 || slot > kGames) return nullptr;
    return &kGamesTable[static_cast<size_t>(slot - 1)];
}

// Tag 53 becomes slot 3; the close tag 57 becomes 7, which forSlot turns into null.
const MiniGameInfo* MiniGameTable::forTag(int tag) { return forSlot(tag - (kFirstTag - 1)); }

const MiniGameInfo* MiniGameTable::forClass(const char* className) {
    if (!className) return nullptr;
    for (const MiniGameInfo& row : kGamesTable) {
        if (std::strcmp(row.className, className) == 0) return &row;
    }
    return nullptr;
}
