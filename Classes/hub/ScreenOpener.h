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
// More kinds of screen plug in as one more row of the opener table in ScreenOpener.cpp (the
// mini-games: their chooser beneath, as the chooser opens them).

#include <string>
#include <vector>

class ScreenOpener {
public:
    // Replaces the running screen with what `className` needs beneath it and opens that screen
    // as described above (the scene changes apply on the next frame). False, with nothing
    // changed, when `className` is not a screen that is built.
    static bool open(const std::string& className);

    // Every class name open() takes, in a stable order: the treatments in spot order, the bag,
    // then any other kind of screen.
    static std::vector<std::string> knownNames();
};
