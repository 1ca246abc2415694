/*
 * Hands Navigation one table of factory functions for the game's screens, so code that opens a
 * screen through Navigation needs no include of that screen's class.
 */
#include "app/GameScreens.h"

#include "app/TreatmentRegistry.h"
#include "coins/ShopScreenTools.h"
#include "frame/Navigation.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"
#include "minigames/MiniGame_LevelScreen.h"

void GameScreens::install() {
    Screens screens;
    screens.title = &HelloWorld::scene;
    screens.hub = &LevelScreen::scene;
    screens.miniGameChooser = &MiniGame_LevelScreen::createLayer;
    screens.toolsShop = &ShopScreenTools::createLayer;
    screens.treatment = &TreatmentRegistry::forNumber;
    screens.bag = &TreatmentRegistry::forBag;
    Navigation::install(screens);
}
