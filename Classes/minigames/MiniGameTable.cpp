#include "minigames/MiniGameTable.h"

#include "frame/MiniGameBadge.h"
#include "frame/SettingsKeys.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// In slot order: a game's place here is its slot.
const MiniGameInfo kRows[] = {
    {{225, 800}, "MiniGameLevel_boo_slide.png", "Boo_Slide", keys::SlidingHelp, "Hint_BooSlide.png",
     keys::Boo_SlideHighScore, 15, "Target", "Mini Game"},
    {{525, 800}, "MiniGameLevel_Matching.png", "Matching", keys::MatchingHelp, "Hint_Matching.png",
     keys::MatchingHighScore, 400, "Target", "Matching"},
    // The bicycle's score is the road's length in hurdles, some 45 to 55 in the minute: its
    // target is what a small child reaches, the median of a child's plays over 20 seeds (49)
    // rounded down to a multiple of 5.
    {{225, 515}, "MiniGameLevel_cycle.png", "Bicycle_Playarea", keys::BicycleHelp, "Hint_Bycicle.png",
     keys::PlayareaHighScore, 45, "Target Score", "Mini Game"},
    {{525, 515}, "MiniGameLevel_shoot-balloon.png", "Bubblel_Shooter", keys::BubbleHelp, "Hint_BaloonHit.png",
     keys::BubbleShooterHighScore, 45, "Target", "Mini_Game"},
    {{225, 250}, "MiniGameLevel_sumon].png", "SumOn_Playarea", keys::SumOnHelp, "Hint_Sumon.png",
     keys::SumOn_PlayareaHighScore, 60, "Target Score", "SumOn_Playarea"},
    {{525, 250}, "MiniGameLevel_shoot-jelly.png", "ShootTheJelly_Playarea", keys::ShootJellyHelp,
     "Hint_ShootTheJellys.png", keys::ShootTheJellyHighScore, 60, "Target", "ShootTheJelly_Playarea"},
};

// The first launch and the untried-games badge (frame/, below the games) count the slots
// with a number of their own.
static_assert(std::size(kRows) == static_cast<size_t>(MiniGameBadge::kGames),
              "MiniGameBadge::kGames must be the number of rows of the mini-game table");

std::vector<MiniGameInfo> numbered(std::vector<MiniGameInfo> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].slot = static_cast<int>(i) + 1;
        rows[i].tag = MiniGameTable::kFirstTag + static_cast<int>(i);
    }
    return rows;
}

std::vector<MiniGameInfo>& table() {
    static std::vector<MiniGameInfo> rows = numbered({std::begin(kRows), std::end(kRows)});
    return rows;
}

}  // namespace

const std::vector<MiniGameInfo>& MiniGameTable::all() { return table(); }

int MiniGameTable::count() { return static_cast<int>(table().size()); }

int MiniGameTable::closeTag() { return kFirstTag + count(); }

const MiniGameInfo* MiniGameTable::forSlot(int slot) {
    if (slot < 1 || slot > count()) return nullptr;
    return &table()[static_cast<size_t>(slot - 1)];
}

const MiniGameInfo* MiniGameTable::forTag(int tag) {
    for (const MiniGameInfo& row : table()) {
        if (row.tag == tag) return &row;
    }
    return nullptr;
}

const MiniGameInfo* MiniGameTable::forClass(const char* className) {
    if (!className) return nullptr;
    for (const MiniGameInfo& row : table()) {
        if (std::strcmp(row.className, className) == 0) return &row;
    }
    return nullptr;
}

std::vector<MiniGameInfo> MiniGameTable::replaceRows(std::vector<MiniGameInfo> rows) {
    return std::exchange(table(), numbered(std::move(rows)));
}
