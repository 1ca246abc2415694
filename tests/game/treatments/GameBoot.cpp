#include "GameBoot.h"

#include "frame/GameApp.h"
#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

GameBoot::GameBoot(const std::vector<std::pair<std::string, bool>>& bools, eng::Size surface) {
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions options;
    options.surface = surface;
    options.designSize = false;  // GameApp fixes it
    harness_ = std::make_unique<eng::Harness>(options);
    java_ = RecordingJavaBridge::install();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const auto& entry : bools) store.setBool(entry.first, entry.second);
    // Today's daily bonus already seen, so its popup does not cover the title.
    store.setBool(keyWithNumber(keys::isRewardsOpenToday, 10), true);
    store.flush();
    GameApp::instance().start();
    harness_->step();
}

GameBoot::~GameBoot() {
    harness_.reset();
    JavaBridge::setInstance(nullptr);
    GameApp::instance().resetForNewProcess();
}

LevelScreen* GameBoot::hub() const {
    eng::Scene* scene = harness_->runningScene();
    return scene ? dynamic_cast<LevelScreen*>(scene->mainLayer()) : nullptr;
}

void GameBoot::tapNode(const eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Rect box = node->boundingBox();
    eng::Vec2 at(box.midX(), box.midY());
    if (node->getParent()) at = node->getParent()->convertToWorldSpace(at);
    harness_->tap(at.x, at.y);
}

void GameBoot::playToHub() {
    harness_->advance(2.5);
    eng::Scene* scene = harness_->runningScene();
    auto* title = scene ? dynamic_cast<HelloWorld*>(scene->mainLayer()) : nullptr;
    ASSERT_NE(title, nullptr);
    tapNode(title->playButton());
    harness_->advance(1.0 + 1.2 + 1.6);  // the title's transition, the fade, the curtains
    ASSERT_NE(hub(), nullptr);
}

void GameBoot::walkDoctor() {
    ASSERT_NE(hub(), nullptr);
    tapNode(hub()->doctor().sprite());
    harness_->advance(5.1);
}

bool GameBoot::tapSpot(int number) {
    const TreatmentSpots::Area& area = TreatmentSpots::area(SelectedLevel);
    for (int k = 0; k < TreatmentSpots::kCircles; ++k) {
        if (area[static_cast<size_t>(k)].number != number) continue;
        tapNode(hub()->spots().circle(k));
        return true;
    }
    return false;
}
