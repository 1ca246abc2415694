#pragma once
// Opening the mini-game chooser over a screen, shared by the title, the hub and the settings
// panel. Each caller keeps its own flags between the two steps (they differ per screen); the
// steps themselves are the same everywhere:
//
//   eng::Layer* chooser = MiniGameChooserOpener::build("LevelScreen");
//   if (!chooser) return;                    // logged; nothing changed
//   ...the screen's own flags and press feedback...
//   MiniGameChooserOpener::layOver(*this, chooser, {kMiniGameChooserZ, kMiniGameChooserTag, PopupEntrance::RiseAndGrow});

#include "ui/PopupEntrance.h"

namespace eng {
class Layer;
class Node;
}  // namespace eng

struct ChooserPlace {
    int z;
    int tag;
    PopupEntrance::Kind entrance;
};

class MiniGameChooserOpener {
public:
    // A new chooser from Navigation, or null when the game has none: then "<who>: the mini-game
    // chooser is not there yet" is logged and the caller should change nothing.
    static eng::Layer* build(const char* who);
    // Removes any child of `screen` with the place's tag (a chooser still open) and brings
    // `chooser` in at the place's z and tag.
    static void layOver(eng::Node& screen, eng::Layer* chooser, const ChooserPlace& place);
};
