#pragma once
// The popups the title and the hub open that belong to other parts of the game: the mini-game
// chooser and the tools shop. Each is a factory that builds the popup layer (autoreleased), or
// null while that popup is not part of the game yet; the screens then log that it is not there
// and change nothing.
//
// To plug a popup in, set its factory in HubPopups.cpp.

namespace eng {
class Layer;
}

using PopupFactory = eng::Layer* (*)();

class HubPopups {
public:
    // Mini-game chooser (tag 9 on the title and the hub).
    static PopupFactory miniGameChooser();
    // Tools shop (tag 1002 on the hub).
    static PopupFactory toolsShop();

    // Tests put stand-ins in place; returns the factory that was there.
    static PopupFactory replaceMiniGameChooser(PopupFactory factory);
    static PopupFactory replaceToolsShop(PopupFactory factory);
};
