/*
 * Gives the minigame tests two ways to start: a whole game reached by tapping from the title
 * through the chooser, or a bare scene with one empty layer for trying a single part. In a whole
 * run the constructor must reach the game first, then startPlaying gets past the hint card and the
 * countdown, and playOut waits for the end. Both kinds move time through the harness.
 */
#include "MiniGameSupport.h"

#include "frame/GameGlobals.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>

MiniGameRun::MiniGameRun(int slot, const GameBoot& boot) : HubGame(boot) {
    wait(2.5);
    tapNode(title()->miniGamesButton());
    wait(0.6);
    chooser_ = dynamic_cast<MiniGame_LevelScreen*>(title()->getChildByTag(HelloWorld::kMiniGameChooserTag));
    // A constructor cannot use the fatal ASSERT macros, which return a value-less result from a
    // void function, so the failure is recorded and the rest skipped by hand.
    if (!chooser_) {
        ADD_FAILURE() << "no chooser on the title";
        return;
    }
    if (boot.shopMode) {
        // As the not-enough-coins popup leaves it when it opened the chooser.
        NavigationState::chooserOpenedFromShop();
    }
    tapNode(chooser_->gameButton(slot));
    harness().step(2);
}

PartStage::PartStage(int coins) {
    resetGameGlobals();
    eng::Scene* scene = eng::Scene::create();
    layer = eng::Layer::create();
    scene->addChild(layer);
    harness.run(scene);
    eng::SettingsStore::instance().setInt(keys::TotalCoins, coins);
}

// Looked up afresh on each call, so it follows scene changes; null when the running scene's main
// layer is no minigame.
MiniGameFrame* MiniGameRun::frame() const {
    eng::Scene* scene = harness().runningScene();
    return scene ? dynamic_cast<MiniGameFrame*>(scene->mainLayer()) : nullptr;
}

void MiniGameRun::startPlaying() {
    ASSERT_NE(frame(), nullptr);
    if (frame()->hintMenu()->isVisible()) harness().tap(384, 512);
    wait(MiniGameFrame::kCountdownSeconds + 0.05);
    ASSERT_TRUE(frame()->isPlaying());
}

// The loop is bounded at kStartTime + 2 waits of one second, so a game that never ends fails the
// test instead of hanging it.
void MiniGameRun::playOut() {
    ASSERT_NE(frame(), nullptr);
    for (int second = 0; second <= MiniGameFrame::kStartTime + 1 && !frame()->isGameOver(); ++second) wait(1.0);
    ASSERT_TRUE(frame()->isGameOver());
}

// Looks at direct children only; text nested deeper is not found.
std::vector<std::string> labelTexts(const eng::Node* parent) {
    std::vector<std::string> texts;
    for (const eng::Node* child : parent->getChildren()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
