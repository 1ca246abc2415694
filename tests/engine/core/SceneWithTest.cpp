// The scene() pattern: a new scene holding a new layer of the screen's class, or nothing.
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Counts successful builds and destructions of two test screens in file-wide counters, to check
// that sceneWith makes a new layer per call and cleans up after a failed one. The screens are made
// through createAutoreleased, and their init decides whether a scene comes out. The fixture resets
// the counters before each test.
int gBuilt = 0;
int gGone = 0;

class Screen : public Layer {
public:
    static Screen* create() { return createAutoreleased<Screen>(); }
    bool init() override {
        if (!Layer::init()) return false;
        ++gBuilt;
        return true;
    }
    ~Screen() override { ++gGone; }
};

// A screen whose build fails (a missing table row, say).
class BrokenScreen : public Layer {
public:
    static BrokenScreen* create() { return createAutoreleased<BrokenScreen>(); }
    // Fails after the base part is set up, so there is a half-built layer to dispose of.
    bool init() override {
        Layer::init();
        return false;
    }
    ~BrokenScreen() override { ++gGone; }
};

class SceneWithTest : public ::testing::Test {
protected:
    // The previous test's harness is already destroyed here, so screens that died with it do not
    // count in this test.
    void SetUp() override { gBuilt = gGone = 0; }
    Harness harness_;
};

TEST_F(SceneWithTest, HoldsOneNewLayerOfTheClassAsItsMainLayer) {
    Scene* scene = sceneWith<Screen>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(gBuilt, 1);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Screen*>(scene->getChildren().front()), nullptr);
    EXPECT_EQ(scene->mainLayer(), scene->getChildren().front());
}

TEST_F(SceneWithTest, EachCallBuildsAFreshScreen) {
    Scene* first = sceneWith<Screen>();
    Scene* second = sceneWith<Screen>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->mainLayer(), second->mainLayer());
    EXPECT_EQ(gBuilt, 2);
}

TEST_F(SceneWithTest, AScreenThatCannotBeBuiltGivesNoSceneAndLeavesNothingBehind) {
    EXPECT_EQ(sceneWith<BrokenScreen>(), nullptr);
    EXPECT_EQ(gGone, 1);  // the half-built layer is released at once
}

TEST_F(SceneWithTest, TheLayerOutlivesThePoolInsideItsRunningScene) {
    harness_.run(sceneWith<Screen>());
    // Several frames give the pool time to drop its references, so the scene's own hold on the
    // layer is what keeps it.
    harness_.step(3);
    ASSERT_EQ(harness_.runningScene()->getChildrenCount(), 1u);
    EXPECT_EQ(gGone, 0);
    EXPECT_EQ(gBuilt, 1);
}

}  // namespace
