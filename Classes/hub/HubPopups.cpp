/*
 * Keeps each popup's factory in a file-local pointer that is read at call time, so a replacement
 * affects the next popup built, and the returned old pointer lets the caller restore it.
 */
#include "hub/HubPopups.h"

#include "minigames/MiniGame_LevelScreen.h"

#include <utility>

namespace {

// Set these to the popups' create() functions once they exist.
PopupFactory gMiniGameChooser = &MiniGame_LevelScreen::createLayer;
PopupFactory gToolsShop = nullptr;

}  // namespace

PopupFactory HubPopups::miniGameChooser() { return gMiniGameChooser; }
PopupFactory HubPopups::toolsShop() { return gToolsShop; }

PopupFactory HubPopups::replaceMiniGameChooser(PopupFactory factory) {
    return std::exchange(gMiniGameChooser, factory);
}

PopupFactory HubPopups::replaceToolsShop(PopupFactory factory) { return std::exchange(gToolsShop, factory); }
