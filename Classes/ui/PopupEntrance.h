#pragma once
// How a popup comes onto a screen: added below the window and moved up into place. The title
// and the hub bring their choosers in rising and growing at once; the settings panel lets the
// mini-game chooser rise alone, slower.

namespace eng {
class Node;
}

class PopupEntrance {
public:
    enum Kind {
        // From (0, -window height) at scale 0: up to (0, 0) in 0.3 s with back-in-out easing
        // while growing to 1 in 0.5 s.
        RiseAndGrow,
        // From (0, -window height): up to (0, 0) in 1 s with back-out easing.
        Rise,
    };

    // Places `popup` below the window, adds it to `parent` at `z` with `tag` and starts its
    // way in. Nothing when either is null.
    static void bringIn(eng::Node* parent, eng::Node* popup, int z, int tag, Kind kind);
};
