/*
 * Splits opening the chooser into making it and showing it, so that a caller can stop in between.
 */
#include "frame/MiniGameChooserOpener.h"

#include "frame/Navigation.h"

#include "engine/core/Layer.h"
#include "engine/platform/Platform.h"

eng::Layer* MiniGameChooserOpener::build(const char* who) {
    PopupFactory factory = Navigation::screens().miniGameChooser;
    eng::Layer* chooser = factory ? factory() : nullptr;
    if (!chooser) eng::log("%s: the mini-game chooser is not there yet", who);
    return chooser;
}

void MiniGameChooserOpener::layOver(eng::Node& screen, eng::Layer* chooser, const ChooserPlace& place) {
    // Removal comes first because the new chooser takes the same tag, and a removal afterwards
    // could hit the new one.
    screen.removeChildByTag(place.tag);
    PopupEntrance::bringIn(&screen, chooser, place.z, place.tag, place.entrance);
}
