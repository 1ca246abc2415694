// A popup comes in from below the window: rising and growing (title, hub) or rising alone
// (the settings panel's chooser).

#include "ui/PopupEntrance.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks a popup's entrance at three moments: before it moves, a few frames in, and after it has
// ended. Each case gives a window, the kind of entrance, and the height and scale the popup must
// wait at. The test runs a plain scene, hands a fresh popup to bringIn and steps the harness
// through the movement. A separate test covers a missing popup or parent.
struct Case {
    const char* name;
    eng::Size surface;
    bool designSize;
    PopupEntrance::Kind kind;
    float startY;      // where the popup waits before it moves
    float startScale;  // its scale then
};

class PopupEntranceTest : public ::testing::TestWithParam<Case> {};

TEST_P(PopupEntranceTest, StartsBelowTheWindowAndEndsInPlaceAtFullSize) {
    const Case& c = GetParam();
    eng::HarnessOptions options;
    options.surface = c.surface;
    options.designSize = c.designSize;
    eng::Harness harness(options);
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* screen = eng::Layer::create();
    scene->addChild(screen);
    harness.run(scene);
    // One frame runs before the popup is added, so it enters a screen that is already on show.
    harness.step();

    eng::Layer* popup = eng::Layer::create();
    PopupEntrance::bringIn(screen, popup, 1000000, 9, c.kind);
    EXPECT_EQ(screen->getChildByTag(9), popup);
    EXPECT_EQ(popup->getZOrder(), 1000000);
    EXPECT_FLOAT_EQ(popup->getPositionX(), 0.0f);
    // Read before any further frame, so this is the waiting place itself: one window height below,
    // with the popup's top edge at the window's bottom.
    EXPECT_FLOAT_EQ(popup->getPositionY(), c.startY);
    EXPECT_FLOAT_EQ(popup->getScale(), c.startScale);

    harness.step(3);  // a few frames in: moving (back-in-out first dips lower), not there yet
    EXPECT_NE(popup->getPositionY(), c.startY);
    EXPECT_LT(popup->getPositionY(), 0.0f);

    // Together with the 3 frames above this is about 1.15 s, by which time the entrance must be
    // over.
    harness.advance(1.1);
    EXPECT_FLOAT_EQ(popup->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(popup->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(popup->getScaleY(), 1.0f);
    // No action may be left running that could still move or scale the popup.
    EXPECT_EQ(popup->numberOfRunningActions(), 0u);
}

// The start height is minus the window's height: -1024 with the design size on, but -1920 and
// -2048 where it is off and the window is the surface itself. The start scale is 0 for the kind
// that grows and 1 for the one that only rises.
INSTANTIATE_TEST_SUITE_P(Kinds, PopupEntranceTest,
                         ::testing::Values(Case{"RiseAndGrow", {768, 1024}, true, PopupEntrance::RiseAndGrow, -1024, 0},
                                           Case{"Rise", {768, 1024}, true, PopupEntrance::Rise, -1024, 1},
                                           Case{"RiseOnATallWindow", {1080, 1920}, false, PopupEntrance::Rise, -1920, 1},
                                           Case{"GrowOnALargeWindow", {1536, 2048}, false, PopupEntrance::RiseAndGrow, -2048, 0}),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(PopupEntrance, AMissingPopupOrParentAddsNothing) {
    eng::Harness harness;
    eng::Layer* screen = eng::Layer::create();
    PopupEntrance::bringIn(screen, nullptr, 1, 9, PopupEntrance::Rise);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    eng::Layer* popup = eng::Layer::create();
    // Without a parent the popup is neither attached nor moved to its waiting place, so its height
    // stays 0.
    PopupEntrance::bringIn(nullptr, popup, 1, 9, PopupEntrance::Rise);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FLOAT_EQ(popup->getPositionY(), 0.0f);  // left untouched
}

}  // namespace
