// Leaving a game brings back the chooser and the screen that opened it with its back key
// working: the hub's chooser, and the settings panel's chooser over a treatment.

#include "support/HubGame.h"

#include "frame/GameGlobals.h"
#include "hub/LevelScreen.h"
#include "app/ScreenOpener.h"
#include "kit/SettingPanel.h"
#include "kit/TreatmentScene.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Scenes = std::vector<std::string>;

struct DesignBoot : HubBoot {
    DesignBoot() { surface = {768, 1024}; }
};

TEST(GameReturn, QuittingAGameFromTheHubLeavesTheHubsBackKeyWorking) {
    HubGame game(DesignBoot{});
    game.playToHub();
    LevelScreen* hub = game.hub();
    game.tapNode(hub->miniGamesButton());
    game.wait(0.6);
    auto* chooser = dynamic_cast<MiniGame_LevelScreen*>(hub->getChildByTag(LevelScreen::kMiniGameChooserTag));
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(2));
    game.wait(0.1);
    ASSERT_EQ(game.scenes(), (Scenes{"LevelScreen", "Matching"}));
    game.harness().tap(384, 512);  // the hint card
    game.wait(4.2);
    game.harness().tap(700, 970);  // pause
    game.wait(0.6);
    game.harness().tap(384, 348);  // quit
    game.wait(0.1);
    ASSERT_EQ(game.scenes(), Scenes{"LevelScreen"});
    EXPECT_EQ(isOpenShopScreen, 0);  // not from the tools shop: left alone
    // The hub's back key closes the chooser, then leaves for the title.
    game.back();
    EXPECT_EQ(hub->getChildByTag(LevelScreen::kMiniGameChooserTag), nullptr);
    EXPECT_EQ(isOpenMiniLevel, 0);
    game.back();
    game.wait(1.5);
    EXPECT_NE(game.title(), nullptr);
}

TEST(GameReturn, BackFromAGameOverThePanelsChooserStepsBackOnePopupAtATime) {
    HubGame game(DesignBoot{});
    game.wait(2.5);
    ASSERT_TRUE(ScreenOpener::open("BrainView"));
    game.wait(2.2);
    auto* treatment = dynamic_cast<TreatmentScene*>(game.harness().runningScene()->mainLayer());
    ASSERT_NE(treatment, nullptr);
    game.tapNode(treatment->settingsButton());
    game.wait(1.1);
    auto* panel = dynamic_cast<SettingPanel*>(treatment->getChildByTag(treatment->info().panelTag));
    ASSERT_NE(panel, nullptr);
    game.tapNode(panel->button(SettingPanel::kMiniGameButton));
    game.wait(1.1);
    auto* chooser = dynamic_cast<MiniGame_LevelScreen*>(panel->getChildByTag(SettingPanel::kChooserTag));
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(2));
    game.wait(0.1);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 2);
    ASSERT_EQ(game.scenes(), (Scenes{"LevelScreen", "BrainView", "Matching"}));

    game.back();  // the game: back to the chooser
    game.wait(0.1);
    EXPECT_EQ(game.scenes(), (Scenes{"LevelScreen", "BrainView"}));
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 1);
    EXPECT_EQ(panel->getChildByTag(SettingPanel::kChooserTag), chooser);
    game.back();  // the chooser goes, the panel stays
    EXPECT_EQ(panel->getChildByTag(SettingPanel::kChooserTag), nullptr);
    EXPECT_EQ(treatment->getChildByTag(treatment->info().panelTag), panel);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 0);
    game.back();  // the panel goes
    EXPECT_EQ(treatment->getChildByTag(treatment->info().panelTag), nullptr);
    EXPECT_EQ(game.scenes(), (Scenes{"LevelScreen", "BrainView"}));
}

}  // namespace
