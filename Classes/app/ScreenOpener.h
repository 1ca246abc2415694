#pragma once
// Opens a screen by its class name the way the game's own buttons open it, so a tool (the
// runner's --open) or a test can start on any built screen without walking the hub.
//
// A treatment opens over a new clinic hub exactly as its spot does: the hub shows the body area
// that holds the spot, draws its curtains and pushes the treatment 2 s later, and its return
// watcher runs beneath, so the completion popup comes back to the hub. The doctor's bag
// ("ProkitView") opens as the bag button does. Nothing is written that the hub's way in would
// not write, and nothing is marked done.
//
// A mini-game opens as its chooser button does: the title's daily bonus closed as a child
// would close it, the chooser opened on the title, then the game's button pressed, so the
// chooser stays beneath and quitting the game comes back to it. With `shopMode` the chooser
// counts as opened from the tools shop's not-enough-coins popup (`isComeFromToolsShopScreen`
// 1, `isOpenShopScreen` 3, made 4 by the button): the game shows its target and pays 50 coins
// for reaching it. Once the chooser has gone from the title (after the game), both are set
// back to 0, as closing the popup and the shop would.
//
// More kinds of screen plug in as one more row of the opener table in ScreenOpener.cpp.

#include <string>
#include <vector>

class ScreenOpener {
public:
    // Replaces the running screen with what `className` needs beneath it and opens that screen
    // as described above (the scene changes apply on the next frame). False, with nothing
    // changed, when `className` is not a screen that is built.
    static bool open(const std::string& className, bool shopMode = false);
    // Whether `className` is a mini-game that is built (the only screens `shopMode` applies to).
    static bool isGame(const std::string& className);

    // Every class name open() takes, in a stable order: the treatments in spot order, the bag,
    // then any other kind of screen.
    static std::vector<std::string> knownNames();
};
