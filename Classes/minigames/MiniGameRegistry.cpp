/*
 * Finds the function that builds a game's scene from its slot or class name. MiniGameTable decides
 * which slots exist, the list here is matched to a row by class name, and an override set by a
 * test wins over the list. The other lookups go through forSlot(), so they follow overrides too.
 */
#include "minigames/MiniGameRegistry.h"

#include "minigames/Bicycle_Playarea.h"
#include "minigames/Boo_Slide.h"
#include "minigames/Bubblel_Shooter.h"
#include "minigames/Matching.h"
#include "minigames/MiniGameTable.h"
#include "minigames/ShootTheJelly_Playarea.h"
#include "minigames/SumOn_Playarea.h"

#include <cstring>
#include <map>
#include <utility>

namespace {

struct Entry {
    const char* className;
    GameSceneFactory scene;
};

// One line per game that is part of the game (its include goes at the top); its slot comes
// from its row in MiniGameTable.
const Entry kGames[] = {
    {"Boo_Slide", &Boo_Slide::scene},
    {"Matching", &Matching::scene},
    {"Bicycle_Playarea", &Bicycle_Playarea::scene},
    {"Bubblel_Shooter", &Bubblel_Shooter::scene},
    {"SumOn_Playarea", &SumOn_Playarea::scene},
    {"ShootTheJelly_Playarea", &ShootTheJelly_Playarea::scene},
};

// Stand-ins the tests put in place, by slot.
std::map<int, GameSceneFactory>& overrides() {
    // Created on the first call, so it is ready even if another file's static initialiser asks for
    // it.
    static std::map<int, GameSceneFactory> bySlot;
    return bySlot;
}

GameSceneFactory listed(const char* className) {
    for (const Entry& entry : kGames) {
        if (std::strcmp(entry.className, className) == 0) return entry.scene;
    }
    return nullptr;
}

}  // namespace

GameSceneFactory MiniGameRegistry::forSlot(int slot) {
    const MiniGameInfo* row = MiniGameTable::forSlot(slot);
    if (!row) return nullptr;
    const auto found = overrides().find(slot);
    // A stored null counts as found, so replace(slot, nullptr) makes a listed game look not built.
    return found != overrides().end() ? found->second : listed(row->className);
}

int MiniGameRegistry::slotOf(const char* className) {
    const MiniGameInfo* row = MiniGameTable::forClass(className);
    return row && forSlot(row->slot) ? row->slot : 0;
}

GameSceneFactory MiniGameRegistry::replace(int slot, GameSceneFactory factory) {
    if (!MiniGameTable::forSlot(slot)) return nullptr;
    // Read before the overwrite. It may come from the list, and passing it back to replace()
    // restores the old answer.
    GameSceneFactory before = forSlot(slot);
    overrides()[slot] = factory;
    return before;
}

std::vector<std::string> MiniGameRegistry::builtClassNames() {
    std::vector<std::string> names;
    for (const MiniGameInfo& game : MiniGameTable::all()) {
        if (forSlot(game.slot)) names.emplace_back(game.className);
    }
    return names;
}
