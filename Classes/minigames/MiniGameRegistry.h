#pragma once
// Which scene each game slot of the chooser pushes. A factory builds the game's scene
// (autoreleased), like `Matching::scene`; null while that game is not part of the game yet,
// and the chooser then logs that it is not there and pushes nothing.
//
// To plug a game in, put its class name and scene() in the list of MiniGameRegistry.cpp; its
// slot is its row's in MiniGameTable.

#include <string>
#include <vector>

namespace eng {
class Scene;
}

using GameSceneFactory = eng::Scene* (*)();

class MiniGameRegistry {
public:
    // The scene factory of a slot of the table, or null.
    static GameSceneFactory forSlot(int slot);
    // The slot of a game class that is part of the game, or 0.
    static int slotOf(const char* className);
    // The class names of the games that are built, in slot order.
    static std::vector<std::string> builtClassNames();
    // Tests put stand-in scenes in place; returns the factory that was there.
    static GameSceneFactory replace(int slot, GameSceneFactory factory);
};
