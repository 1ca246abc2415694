#include "app/GameScreens.h"

#include "frame/Navigation.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"
#include "minigames/MiniGame_LevelScreen.h"

void GameScreens::install() {
    Screens screens;
    screens.title = &HelloWorld::scene;
    screens.hub = &LevelScreen::scene;
    screens.miniGameChooser = &MiniGame_LevelScreen::createLayer;
    // Set this to the tools shop's create() once it exists.
    screens.toolsShop = nullptr;
    Navigation::install(screens);
}
