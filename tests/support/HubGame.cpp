/*
 * Drives the booted game by taps and waiting. Screens are found by casting the running scene's
 * main layer, so title() and hub() also tell which screen is up, and the play helpers check that
 * before they tap.
 */
#include "support/HubGame.h"

#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

HubGame::HubGame(const HubBoot& boot) : BootedGame(boot) { harness().step(); }

HelloWorld* HubGame::title() const {
    eng::Scene* scene = harness().runningScene();
    return scene ? dynamic_cast<HelloWorld*>(scene->mainLayer()) : nullptr;
}

LevelScreen* HubGame::hub() const {
    eng::Scene* scene = harness().runningScene();
    return scene ? dynamic_cast<LevelScreen*>(scene->mainLayer()) : nullptr;
}

eng::Vec2 HubGame::onWindow(const eng::Node* node) {
    // The bounding box is in the parent's coordinates, so the parent does the conversion.
    const eng::Rect box = node->boundingBox();
    const eng::Vec2 centre(box.midX(), box.midY());
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(centre) : centre;
}

void HubGame::tapNode(const eng::Node* node) {
    // A failed ASSERT leaves only this function; the caller carries on.
    ASSERT_NE(node, nullptr);
    const eng::Vec2 at = onWindow(node);
    harness().tap(at.x, at.y);
}

void HubGame::playToHub() {
    wait(2.5);
    ASSERT_NE(title(), nullptr);
    tapNode(title()->playButton());
    // 3.8 s in all; a shorter wait could tap a hub still behind its curtains.
    wait(1.0 + 1.2 + 1.6);  // Transition, the fade, the curtains opening
    ASSERT_NE(hub(), nullptr);
}

void HubGame::walkDoctor() {
    ASSERT_NE(hub(), nullptr);
    tapNode(hub()->doctor().sprite());
    wait(5.1);
}

size_t HubGame::plays(const std::string& file) const { return harness().audio().countPlays(file); }
