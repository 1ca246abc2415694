#pragma once
// A treatment scene pushed over a stand-in, as the hub pushes it, with the globals start-up
// leaves on a tablet: the base of the per-scene test fixtures.

#include "PuzzleDriver.h"

#include "frame/GameGlobals.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

template <class Scene>
class TreatmentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, Scene::scene());
        scene = runningLayer<Scene>(harness);
        ASSERT_NE(scene, nullptr);
    }
    // A point of the scene's layer as the window point a finger lands on.
    eng::Vec2 onWindow(const eng::Vec2& layerPoint) const { return scene->convertToWorldSpace(layerPoint); }

    eng::Harness harness;
    Scene* scene = nullptr;
};
