// The zoom-in presentation on the title and the hub, and the build-time steps of later screens.

#include "HubTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/ZoomCallback.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"
#include "kit/ZoomPresentation.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

// The upward shift of the title's top row at full size. Zooming in sets iplus to 0 and returning
// to full size restores it.
constexpr int kIplus = 131;  // 1080 x 1920

// Title at full size, ScaleingRatio 0.8, then a report of 92 (ScalePixels 95).
void zoomTitleTo92(HubGame& game) {
    game.wait(0.5);
    ZoomCallback::ScaleMyView("92");
    // Slightly longer than the 0.5 s zoom step, so callers start from a finished zoom.
    game.wait(0.6);
}

TEST(Zoom, ReportOnTheTitleAnimatesAboutTheTopCentre) {
    HubGame game;
    game.wait(0.5);
    HelloWorld* title = game.title();
    ASSERT_EQ(iplus, kIplus);
    ZoomCallback::ScaleMyView("92");
    game.wait(0.25);
    // Half way through the 0.5 s step.
    EXPECT_GT(title->getScaleY(), 0.75f);
    // Strictly between the start 0.8 and the end 0.75, which shows that the zoom is animated and
    // not set in one go.
    EXPECT_LT(title->getScaleY(), 0.8f);
    game.wait(0.35);
    // The report is raised by 3 to 95, and the missing 5 percent comes off the squeeze: 0.8 - (1 -
    // 0.95) = 0.75. FixScale keeps the plain 92 / 100.
    EXPECT_FLOAT_EQ(title->getScaleY(), 0.75f);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
    EXPECT_EQ(title->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(title->getPositionX(), 0);
    // 13 - 131 = -118, worked out with the iplus from before the zoom, which is 0 afterwards.
    EXPECT_FLOAT_EQ(title->getPositionY(), 13.0f - kIplus);
    EXPECT_FLOAT_EQ(FixScale, 0.92f);
    EXPECT_EQ(isViewScale, 1);
    EXPECT_EQ(iplus, 0);
    EXPECT_FLOAT_EQ(Prev_ScalePixels, 95);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_TRUE(game.loggedContaining("My Scaleing Done 4 0.950000"));
}

TEST(Zoom, ScreensBuiltWhileZoomedTakeTheZoomAtOnce) {
    HubGame game;
    zoomTitleTo92(game);
    // A treatment scene's build step: ScalePixels / 100.
    eng::Layer* scene = eng::Layer::create();
    // This variant takes 95 / 100, whereas the hub and the title below take FixScale, 0.92. The
    // two must not be mixed up.
    ZoomPresentation::ScaleMyView_Init(scene, ZoomVariant::Scene);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.95f);
    EXPECT_EQ(scene->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
    // The hub built afterwards: FixScale, no squeeze of its background.
    game.wait(2.0);
    game.tapNode(game.title()->playButton());
    game.wait(2.5);
    LevelScreen* hub = game.hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FLOAT_EQ(hub->getScaleY(), 0.92f);
    EXPECT_EQ(hub->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
    EXPECT_TRUE(game.loggedContaining("FIXED SCALE LEVEL My Scaleing Done 1 0.920000"));
    // A title built while zoomed (with a report seen) uses FixScale too.
    game.back();
    game.wait(1.5);
    ASSERT_NE(game.title(), nullptr);
    EXPECT_FLOAT_EQ(game.title()->getScaleY(), 0.92f);
    EXPECT_TRUE(game.loggedContaining("CALL INIT"));
}

TEST(Zoom, SecondReportReturnsTheTitleToFullSize) {
    HubGame game;
    zoomTitleTo92(game);
    HelloWorld* title = game.title();
    ZoomCallback::ScaleMyView("92");
    game.wait(1.0 / 60);
    // Back to the squeeze it was built with: scale 1 stretched a phone's title by 1 / 0.8.
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(title->getScaleY(), ScaleingRatio);
    EXPECT_FLOAT_EQ(ScaleingRatio, 0.8f);
    EXPECT_EQ(title->getPosition(), (eng::Vec2{0, 0})) << "not left lowered by the zoom's move";
    EXPECT_EQ(title->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f})) << "squeezed about its centre, as built";
    EXPECT_EQ(isViewScale, 0);
    EXPECT_EQ(iplus, kIplus);
    EXPECT_TRUE(game.loggedContaining("My Scaleing Done 5"));
}

TEST(Zoom, SecondReportOnTheHubReturnsItToFullSizeWithoutTouchingFixScale) {
    HubGame game;
    game.playToHub();
    LevelScreen* hub = game.hub();
    ZoomCallback::ScaleMyView("80");
    game.wait(0.6);
    EXPECT_FLOAT_EQ(hub->getScaleY(), 0.8f - (1.0f - 0.83f));
    EXPECT_FLOAT_EQ(FixScale, 1.0f);
    ZoomCallback::ScaleMyView("80");
    game.wait(1.0 / 60);
    EXPECT_FLOAT_EQ(hub->getScaleY(), ScaleingRatio);
    EXPECT_EQ(isViewScale, 0);
}

TEST(Zoom, NegativeReportScalesAboutTheBottomCentre) {
    HubGame game;
    game.wait(0.5);
    HelloWorld* title = game.title();
    ZoomCallback::ScaleMyView("-10");
    game.wait(0.6);
    EXPECT_EQ(title->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    // -10 + 3 = -7 gives 0.07, and 2 x 0.8 - 0.07 = 1.53: the layer grows from the bottom edge.
    // isViewScale stays 0, so this does not count as zoomed in.
    EXPECT_FLOAT_EQ(title->getScaleY(), 2 * 0.8f - 0.07f);
    EXPECT_EQ(isViewScale, 0);
    EXPECT_FLOAT_EQ(title->getPositionY(), 0);
    EXPECT_TRUE(game.loggedContaining("My Scaleing Done 3 0.070000"));
}

// On the tablet (no squeeze) 2 x 1 - 0.07 would stretch the title to 1.93: the report still
// scales it about the bottom centre, to the limit.
TEST(Zoom, NegativeReportOnATabletStopsAtTheLimit) {
    HubBoot boot;
    boot.surface = {768, 1024};
    HubGame game(boot);
    game.wait(0.5);
    ASSERT_FLOAT_EQ(ScaleingRatio, 1.0f);
    HelloWorld* title = game.title();
    ZoomCallback::ScaleMyView("-10");
    game.wait(0.6);
    EXPECT_EQ(title->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(title->getScaleY(), 1.6f);
}

// Reports the screens could not show (a strip, a flipped or a black screen, no number) leave
// the title as it is, and a treatment built afterwards takes the last good zoom.
TEST(Zoom, ReportsOutsideTheLimitsLeaveTheScreensAsTheyWere) {
    HubGame game;
    zoomTitleTo92(game);
    HelloWorld* title = game.title();
    for (const char* report : {"0", "1", "2147483647", "-2147483648", "garbage"}) {
        SCOPED_TRACE(report);
        ZoomCallback::ScaleMyView(report);
        game.wait(0.6);
        EXPECT_FLOAT_EQ(title->getScaleY(), 0.75f);
        EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
        EXPECT_EQ(isViewScale, 1);
        EXPECT_TRUE(game.loggedContaining("ignored"));
    }
    eng::Layer* scene = eng::Layer::create();
    ZoomPresentation::ScaleMyView_Init(scene, ZoomVariant::Scene);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.95f);
}

TEST(Zoom, WithoutAReportOnlyTheSqueezeApplies) {
    HubGame game;
    game.playToHub();
    EXPECT_FLOAT_EQ(game.hub()->getScaleY(), 0.8f);
    EXPECT_EQ(isViewScale, 0);
    // The missing log line shows that the 0.8 comes from the build and not from a zoom step.
    EXPECT_FALSE(game.loggedContaining("My Scaleing Done"));
}

TEST(Zoom, DentistVariantZoomsAgainOnEveryReport) {
    HubGame game;
    eng::Layer* dentist = eng::Layer::create();
    // The globals are set by hand because the step is called directly, without a report through
    // ZoomCallback.
    ScaleingRatio = 0.8f;
    iplus = 100;
    for (float pixels : {95.0f, 85.0f}) {
        ScalePixels = pixels;
        // The step clears this flag, so it has to be raised again for the second round.
        IsScaleWithAnimation = true;
        ZoomPresentation::ScaleMyView(dentist, ZoomVariant::Scene);
        // Still 1 after the second round, where the title would have switched back to 0; iplus is
        // left alone too.
        EXPECT_EQ(isViewScale, 1);
        EXPECT_EQ(iplus, 100);
        EXPECT_FALSE(IsScaleWithAnimation);
        EXPECT_EQ(dentist->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
    }
    // Neither 95 nor 85 was recorded as the previous value.
    EXPECT_FLOAT_EQ(Prev_ScalePixels, 100);
}

}  // namespace
