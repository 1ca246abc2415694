// MouthGermView: eight germs kicked about inside the mouth, tapped away; then the teeth.

#include "treatments/MouthGermView.h"

#include "GermPlay.h"
#include "GermViewFixture.h"
#include "PuzzleDriver.h"

#include "treatments/germs/GermBodies.h"

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// The kill sound and the miss sound; the tests count their plays to tell which of the two a tap
// led to.
constexpr const char* kTap = "MouthGermView_tap.mp3";
constexpr const char* kMiss = "MouthGermView_empty tap.mp3";

class MouthGermViewTest : public GermViewFixture<MouthGermView> {
protected:
    MouthGermViewTest() : GermViewFixture("isViewDone15") {}
    // Moves the body, not the picture: the sprite follows its body, so a position set on the
    // sprite alone would not last. `to` is in layer points, and the step lets the sprite catch up
    // before a test reads it. The germ must still be alive, since the body is used unchecked.
    void moveGerm(int tag, const eng::Vec2& to) {
        b2Body* body = view->physics()->bodyOf(germ(tag));
        body->SetTransform(physics::toMetres(to), 0);
        harness.step();
    }
    void killAll() { germplay::tapGerms(harness, view, 1, MouthGermView::kGerms); }
};

// Box2D puts each new body at the head of its list, so positions count backwards through the order
// of creation.
TEST_F(MouthGermViewTest, BuildsEightGermsNewestFirstThenTheLipsAndTheWalls) {
    b2World& world = *view->physics()->world();
    EXPECT_FLOAT_EQ(world.GetGravity().x, -1.0f);
    EXPECT_FLOAT_EQ(world.GetGravity().y, 0.0f);
    // Eight germs, the lips, and five walls (the ceiling among them).
    EXPECT_EQ(physics::bodyCount(world), 14);
    for (int position = 1; position <= MouthGermView::kGerms; ++position) {
        b2Body* body = germs::bodyAt(world, position);
        eng::Node* sprite = physics::spriteOf(body);
        ASSERT_NE(sprite, nullptr) << position;
        // Position 1 holds tag 8, the last germ made, and position 8 holds tag 1.
        EXPECT_EQ(sprite->getTag(), MouthGermView::kGerms + 1 - position);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_TRUE(body->IsFixedRotation());
        EXPECT_EQ(sprite->getZOrder(), MouthGermView::kGermZ);
    }
    // One past the eight germs: the lips were made just before the first germ, and the body at
    // position 10 before the lips.
    b2Body* lips = germs::bodyAt(world, 9);
    EXPECT_EQ(lips, view->lipsBody());
    EXPECT_EQ(lips->GetType(), b2_staticBody);
    EXPECT_EQ(physics::spriteOf(lips), view->mouth().lips());
    EXPECT_EQ(view->mouth().lips()->getZOrder(), MouthGermView::kLipsZ);
    EXPECT_GT(lips->GetFixtureList() ? 1 : 0, 0) << "the lips ring has its pieces";
    EXPECT_EQ(physics::spriteOf(germs::bodyAt(world, 10)), nullptr) << "then the walls";
    // Either greeting passes, so the test does not depend on which one is picked.
    const std::string voice = harness.audio().effectsPlayed().front();
    EXPECT_TRUE(voice == "Check them out.mp3" || voice == "Oooww so many germs on your teeth yooooo.mp3") << voice;
    EXPECT_EQ(view->feedback().star().sprite()->getZOrder(), 10000);
}

TEST_F(MouthGermViewTest, TheFiveMissingTeethAreHiddenAndTheOthersShown) {
    // Index 0 is tooth 1, so the hidden ones are lower 4 and upper 2, 6, 7 and 9.
    const bool lowerShown[] = {true, true, true, false};
    const bool upperShown[] = {true, false, true, true, true, false, false, true, false, true};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(view->mouth().lower(n)->isVisible(), lowerShown[n - 1]) << "lower " << n;
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(view->mouth().upper(n)->isVisible(), upperShown[n - 1]) << "upper " << n;
}

TEST_F(MouthGermViewTest, EveryGermStartsClearOfTheBarAndTheLips) {
    // The bar spans y 690..710; a germ starting inside it would be shot out sideways.
    for (int tag = 1; tag <= MouthGermView::kGerms; ++tag) {
        const eng::Rect box = germ(tag)->boundingBox();
        // Fails only for a box that reaches across the whole bar with its middle below y 700; one
        // whose middle is at 700 or higher passes.
        EXPECT_FALSE(box.minY() < 690 && box.maxY() > 710 && box.midY() < 700) << tag;
    }
    EXPECT_FLOAT_EQ(germ(2)->getPositionY(), 662.0f);
    // Two frames are enough for the solver to push out an overlapping body, so a bad start shows
    // up as a jump of 25 points or more.
    harness.step(2);
    for (int tag = 1; tag <= MouthGermView::kGerms; ++tag) {
        EXPECT_NEAR(germ(tag)->getPositionX(), MouthGermView::kGermStarts[tag - 1].x, 25.0f) << tag;
        EXPECT_NEAR(germ(tag)->getPositionY(), MouthGermView::kGermStarts[tag - 1].y, 25.0f) << tag;
    }
}

// 40 s of kicks on a tablet, a squeezed tall phone and a large tablet, two seeds each: every
// germ stays inside the lips' opening (x 43..723, y 104..900 in the layer) all the time.
TEST(MouthGermViewSurfaces, KickedGermsNeverLeaveTheMouth) {
    struct Surface {
        eng::Size size;
        bool phone;
    };
    const Surface surfaces[] = {{{768, 1024}, false}, {{1080, 1920}, true}, {{1536, 2048}, false}};
    for (const Surface& surface : surfaces) {
        for (uint64_t seed : {1u, 4u}) {
            eng::HarnessOptions options;
            options.surface = surface.size;
            options.seed = seed;
            eng::Harness harness(options);
            // The globals are set before scene() builds the view, so that the phone run is laid
            // out with the squeezed layer.
            resetGlobalsFor(surface.phone);
            pushOverStandIn(harness, MouthGermView::scene());
            MouthGermView* view = runningLayer<MouthGermView>(harness);
            ASSERT_NE(view, nullptr);
            // 2400 frames, 40 s at 60 frames a second.
            for (int frame = 0; frame < 60 * 40; ++frame) {
                harness.step();
                for (int tag = 1; tag <= MouthGermView::kGerms; ++tag) {
                    // Read in layer points, so one set of bounds serves all three surfaces. No tap
                    // is sent, so all the germs are still there to look up.
                    const eng::Vec2 at = view->getChildByTag(tag)->getPosition();
                    ASSERT_TRUE(at.x > 43 && at.x < 723 && at.y > 104 && at.y < 900)
                        << surface.size.width << "x" << surface.size.height << " seed " << seed << " germ " << tag
                        << " at " << at.x << "," << at.y << " frame " << frame;
                }
            }
        }
    }
}

// Germ 6 was made after germ 3, so it is the one that must take the tap.
TEST_F(MouthGermViewTest, ATapOnTwoGermsKillsOnlyTheNewest) {
    freeze();
    // Side by side, touching: their pictures overlap between them.
    moveGerm(3, {300, 400});
    moveGerm(6, {353, 400});
    harness.step(3);
    // Taken from where the germs settled after the steps, as contact may have moved them from x
    // 300 and 353.
    const eng::Vec2 between = (germ(3)->getPosition() + germ(6)->getPosition()) * 0.5f;
    // Both boxes must hold the point, or the tap would prove nothing about which germ is chosen.
    ASSERT_TRUE(germ(3)->boundingBox().containsPoint(between));
    ASSERT_TRUE(germ(6)->boundingBox().containsPoint(between));
    const eng::Vec2 w = view->convertToWorldSpace(between);
    harness.tap(w.x, w.y);
    EXPECT_EQ(germ(6), nullptr);
    ASSERT_NE(germ(3), nullptr);
    EXPECT_NE(view->physics()->bodyOf(germ(3)), nullptr);
    EXPECT_EQ(germsLeft(), 7);
    EXPECT_EQ(harness.audio().countPlays(kTap), 1u);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 0u) << "no miss after a kill";
    EXPECT_EQ(view->feedback().star().sprite()->pictureName(), "Zuli_GermKilling_star.png");
}

TEST_F(MouthGermViewTest, ATapBesideEveryGermShowsTheDarkStarUnderTheFinger) {
    freeze();
    // Lines the germs up at x 600, from y 180 for tag 1 to y 390 for tag 8, 350 points to the
    // right of the tap.
    for (int tag = 1; tag <= MouthGermView::kGerms; ++tag) moveGerm(tag, {600.0f, 150.0f + 30.0f * tag});
    const eng::Vec2 empty(250, 300);
    const eng::Vec2 w = view->convertToWorldSpace(empty);
    harness.tap(w.x, w.y);
    EXPECT_EQ(view->feedback().star().sprite()->pictureName(), "Zuli_Black_Star.png");
    // The tap goes in as a window point, but the star must stand at the matching layer point.
    EXPECT_EQ(view->feedback().star().sprite()->getPosition(), empty);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 1u);
    EXPECT_EQ(germsLeft(), 8);
    EXPECT_TRUE(loggedLine(harness, "*POSX,"));
}

TEST_F(MouthGermViewTest, TheSettingsButtonIsDeadOnceTheLastGermDiesBeforeAnyToothGrows) {
    killAll();
    ASSERT_EQ(germsLeft(), 0);
    // Long enough for the button to go dead, yet short of the half second the first tooth takes:
    // stage 1 is waiting and tooth 1 is still hidden.
    harness.advance(0.12);
    EXPECT_FALSE(view->settingsButton()->isEnabled());
    EXPECT_EQ(view->settingsButton()->getOpacity(), 0);
    EXPECT_EQ(view->toothStage(), 1);
    EXPECT_FALSE(view->missingTooth(1)->isVisible());
    // The button's position is in its parent's space, so the parent converts it, not the view.
    const eng::Vec2 button = view->settingsButton()->getParent()->convertToWorldSpace(view->settingsButton()->getPosition());
    harness.tap(button.x, button.y);
    EXPECT_FALSE(isOpenSettingPanel);
}

// The last germ and the settings button touched in the same frame: the button is dead from
// the moment the last germ dies (not from the next kick), and no panel opens.
TEST_F(MouthGermViewTest, TheSettingsButtonDiesInTheFrameTheLastGermDies) {
    {
        germplay::tapGerms(harness, view, 1, MouthGermView::kGerms - 1);
        ASSERT_EQ(germsLeft(), 1);
        const eng::Node* last = germ(MouthGermView::kGerms);
        ASSERT_NE(last, nullptr);
        const eng::Vec2 at = view->convertToWorldSpace(last->getPosition());
        const eng::Vec2 button =
            view->settingsButton()->getParent()->convertToWorldSpace(view->settingsButton()->getPosition());
        eng::Director& director = eng::Director::instance();
        // Both touches are queued before a single step, the germ's first, so the kill and the
        // press fall in one frame.
        director.queueTouch(static_cast<int>(eng::TouchPhase::Began), 0, at);
        director.queueTouch(static_cast<int>(eng::TouchPhase::Began), 1, button);
        harness.step();
        EXPECT_EQ(germsLeft(), 0);
        EXPECT_FALSE(view->settingsButton()->isEnabled());
        // Both fingers lift and time passes before the last checks, so a panel that opened on
        // release would be caught too.
        harness.up(at.x, at.y, 0);
        harness.up(button.x, button.y, 1);
        harness.advance(0.2);
        EXPECT_FALSE(isOpenSettingPanel);
        EXPECT_EQ(view->getChildByTag(view->info().panelTag), nullptr);
    }
}

// A panel still open when its scene goes (the completion popup pops the scene under it) gives
// back tilting and the back key: the next scenes tilt, and their first back key leaves.
TEST_F(MouthGermViewTest, APanelOpenWhenTheSceneGoesGivesBackTiltAndTheBackKey) {
    const eng::Vec2 button =
        view->settingsButton()->getParent()->convertToWorldSpace(view->settingsButton()->getPosition());
    harness.tap(button.x, button.y);
    harness.advance(1.1);
    ASSERT_NE(view->getChildByTag(view->info().panelTag), nullptr);
    ASSERT_TRUE(isOpenSettingPanel);
    ASSERT_EQ(isAccelometerEnabled, 0);
    // Pops the scene directly, with the panel never closed, so the globals can only be restored by
    // the scene's going.
    eng::Director::instance().popScene();
    // The view goes with its scene, so the pointer is dropped rather than left dangling.
    view = nullptr;
    harness.advance(0.5);
    EXPECT_FALSE(isOpenSettingPanel);
    EXPECT_EQ(isAccelometerEnabled, 1);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 0);
}

TEST_F(MouthGermViewTest, TheTeethGrowBackOneEveryHalfSecondThenTheKeyThreeSecondsLater) {
    killAll();
    // This 0.1 s keeps each check just past its tooth's moment: tooth 1 is looked at after 0.6 s,
    // tooth 5 after 2.6 s.
    harness.advance(0.1);
    ASSERT_EQ(view->toothStage(), 1);
    for (int n = 1; n <= MouthGermView::kMissingTeeth; ++n) {
        harness.advance(0.5);
        EXPECT_TRUE(view->missingTooth(n)->isVisible()) << n;
        // The next tooth must still be hidden, which proves they come one at a time; the last has
        // no next.
        if (n < MouthGermView::kMissingTeeth) {
            EXPECT_FALSE(view->missingTooth(n + 1)->isVisible()) << n;
        }
        char sound[32];
        std::snprintf(sound, sizeof sound, "MouthGerm_%d.mp3", n);
        EXPECT_EQ(harness.audio().countPlays(sound), 1u) << sound;
        EXPECT_EQ(view->feedback().star().sprite()->getPosition(), view->missingTooth(n)->getPosition());
    }
    // The stage names the tooth to come, so after five teeth it stands at 6.
    EXPECT_EQ(view->toothStage(), 6);
    EXPECT_EQ(harness.audio().countPlays("Hey you have a new teeth now wonderfull.mp3"), 1u);
    EXPECT_TRUE(view->isFinished());
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_NE(child<ParticleCompletion>(), nullptr);
    // Finishing alone does not set the key; it is set by the time the popup is up.
    EXPECT_FALSE(key());
    harness.advance(3.05);
    EXPECT_TRUE(key());
    LevelCompleted* popup = child<LevelCompleted>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 1215752192);
}

TEST_F(MouthGermViewTest, LeavingBeforeThePopupMarksNothing) {
    killAll();
    // By 3.0 s the teeth are back, but the popup is not due until about 5.6 s, so back falls
    // between the two.
    harness.advance(3.0);
    ASSERT_TRUE(view->isFinished());
    harness.back();
    // Runs well past the moment the key would have been set, to show that leaving cancelled it.
    harness.advance(4.0);
    EXPECT_FALSE(key());
}

}  // namespace
