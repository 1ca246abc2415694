/*
 * Keeps one scene-building function per slot in an array that can be changed at run time, indexed
 * by slot minus one. Lookups by class name go through MiniGameTable for the slot, then come back
 * here to see whether that slot has a factory.
 */
#include "minigames/MiniGameRegistry.h"

#include "minigames/Bicycle_Playarea.h"
#include "minigames/Boo_Slide.h"
#include "minigames/Bubblel_Shooter.h"
#include "minigames/Matching.h"
#include "minigames/MiniGameTable.h"
#include "minigames/ShootTheJelly_Playarea.h"
#include "minigames/SumOn_Playarea.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// By slot: 1 Boo_Slide, 2 Matching, 3 Bicycle_Playarea, 4 Bubblel_Shooter, 5 SumOn_Playarea,
// 6 ShootTheJelly_Playarea.
std::array<GameSceneFactory, MiniGameTable::kGames> gFactories = {
    &Boo_Slide::scene, &Matching::scene, &Bicycle_Playarea::scene, &Bubblel_Shooter::scene, &SumOn_Playarea::scene,
    &ShootTheJelly_Playarea::scene,
};

}  // namespace

GameSceneFactory MiniGameRegistry::forSlot(int slot) {
    if (slot < 1 || slot > MiniGameTable::kGames) return nullptr;
    return gFactories[static_cast<std::size_t>(slot - 1)];
}

int MiniGameRegistry::slotOf(const char* className) {
    const MiniGameInfo* row = MiniGameTable::forClass(className);
    // An unknown name and a known game with a null factory both give 0, which is no valid slot.
    return row && forSlot(row->slot) ? row->slot : 0;
}

GameSceneFactory MiniGameRegistry::replace(int slot, GameSceneFactory factory) {
    if (slot < 1 || slot > MiniGameTable::kGames) return nullptr;
    // Null is accepted and makes the slot count as not built; passing the returned pointer back in
    // restores it.
    return std::exchange(gFactories[static_cast<std::size_t>(slot - 1)], factory);
}

std::vector<std::string> MiniGameRegistry::builtClassNames() {
    std::vector<std::string> names;
    for (const MiniGameInfo& game : MiniGameTable::all()) {
        if (forSlot(game.slot)) names.emplace_back(game.className);
    }
    return names;
}
