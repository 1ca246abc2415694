// HandView and LegViewFork: splinters pulled out of the skin by moving the finger away from
// each twig's home in its pull direction, then flung away.

#include "treatments/HandView.h"
#include "treatments/LegViewFork.h"

#include "PuzzleDriver.h"
#include "TreatmentFixture.h"

#include "frame/GameGlobals.h"
#include "kit/LevelCompleted.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// A finger point 100 points past the twig's home in its pull direction.
eng::Vec2 beyond(const SplinterScene* scene, size_t i) {
    const eng::Vec2 home = scene->home(i);
    const float twigAngle = scene->twig(i)->getRotation();
    // Up for 0, right for 90, left for -80/-90, down for 180: the tables' pairs.
    if (twigAngle == 0.0f) return home + eng::Vec2(0, 100);
    // The exact comparison works because the rotations are whole degrees, which a float holds
    // without rounding. Both -80 and -90 match none of the cases and fall through to the left.
    if (twigAngle == 90.0f) return home + eng::Vec2(100, 0);
    if (twigAngle == 180.0f) return home + eng::Vec2(0, -100);
    return home + eng::Vec2(-100, 0);
}

template <class Scene>
class SplinterTest : public TreatmentFixture<Scene> {
protected:
    using TreatmentFixture<Scene>::harness;
    using TreatmentFixture<Scene>::scene;
    using TreatmentFixture<Scene>::onWindow;
    // Presses where the twig is now, not at its home, so a twig that has already been moved can be
    // grabbed too.
    void grab(size_t i) {
        const eng::Vec2 at = onWindow(scene->twig(i)->getPosition());
        harness.down(at.x, at.y);
    }
    // Sends the same finger point count times. The pull grows with each move event and not with
    // the distance covered, so the tests choose the stretch by the number of moves alone.
    void moves(size_t i, int count) {
        const eng::Vec2 at = onWindow(beyond(scene, i));
        for (int k = 0; k < count; ++k) harness.move(at.x, at.y);
    }
    // Lifts at the same point that moves uses, so the finger does not jump between the last move
    // and the lift.
    void lift(size_t i) {
        const eng::Vec2 at = onWindow(beyond(scene, i));
        harness.up(at.x, at.y);
    }
    // A whole removal: the fourteenth move frees the twig, the fifteenth moves it while loose, and
    // the lift lets it go. The 30 frames afterwards give the fling time to run before the next
    // twig is grabbed.
    void pullOut(size_t i) {
        grab(i);
        moves(i, 15);
        lift(i);
        harness.step(30);
    }
    void pullAllOut() {
        for (size_t i = 0; i < scene->twigCount(); ++i) pullOut(i);
    }
    bool key(const char* name) { return eng::SettingsStore::instance().getBool(name); }
};

using HandViewTest = SplinterTest<HandView>;
using LegViewForkTest = SplinterTest<LegViewFork>;

TEST_F(HandViewTest, BuildsFiveTwigsInTheirSkinsLiftedBy20AndSaysNothing) {
    ASSERT_EQ(scene->twigCount(), 5u);
    EXPECT_FLOAT_EQ(scene->home(0).y, 600.827332f + 20.0f);
    EXPECT_FLOAT_EQ(scene->twig(1)->getRotation(), -80.0f);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(scene->state(i), SplinterScene::InSkin);
        EXPECT_FLOAT_EQ(scene->skin(i)->getScaleY(), 0.0f);
    }
    EXPECT_FALSE(scene->ring()->isVisible());
    EXPECT_TRUE(harness.audio().effectsPlayed().empty());
    EXPECT_TRUE(loggedLine(harness, "IPLUS = 0"));
}

TEST_F(HandViewTest, TheFourteenthMoveSnapsTheSkinAfterTwentyEightPoints) {
    grab(0);
    EXPECT_EQ(scene->state(0), SplinterScene::Grabbed);
    EXPECT_FALSE(scene->settingsButton()->isVisible());
    // Each move stretches the skin by 0.15, so 12 moves give 12 x 0.15 = 1.8 and the thirteenth
    // 1.95, still attached.
    moves(0, 12);
    EXPECT_NEAR(scene->skin(0)->getScaleY(), 1.8f, 1e-4f);
    moves(0, 1);
    EXPECT_NEAR(scene->skin(0)->getScaleY(), 1.95f, 1e-4f);
    EXPECT_FALSE(scene->isFree(0));
    moves(0, 1);
    EXPECT_TRUE(scene->isFree(0));
    // The twig creeps 2 points a move while the skin holds: 14 x 2 = 28 points, far short of the
    // finger, which is 100 points from home.
    EXPECT_FLOAT_EQ(scene->twig(0)->getPositionY(), scene->home(0).y + 28.0f);
    EXPECT_EQ(harness.audio().countPlays("TwigStickHand_tweezer.mp3"), 1u);
    harness.step(12);  // the skin collapses, then is gone
    EXPECT_EQ(scene->skin(0)->getOpacity(), 0);
    // Loose, it follows the finger; more moves never snap it again.
    moves(0, 5);
    EXPECT_EQ(scene->twig(0)->getPosition(), beyond(scene, 0));
    EXPECT_EQ(harness.audio().countPlays("TwigStickHand_tweezer.mp3"), 1u);
    lift(0);
    EXPECT_EQ(scene->state(0), SplinterScene::Removed);
    harness.step(30);
    EXPECT_FLOAT_EQ(scene->twig(0)->getPositionY(), -300.0f);
}

TEST_F(HandViewTest, MovesTowardsHomeDoNotPull) {
    grab(2);  // pulled to the right
    const eng::Vec2 left = onWindow(scene->home(2) - eng::Vec2(50, 0));
    // 20 moves are more than the 14 that free a twig, so only the direction can be what keeps this
    // one in.
    for (int k = 0; k < 20; ++k) harness.move(left.x, left.y);
    EXPECT_FLOAT_EQ(scene->skin(2)->getScaleY(), 0.0f);
    EXPECT_EQ(scene->twig(2)->getPosition(), scene->home(2));
}

TEST_F(HandViewTest, LettingGoEarlySpringsBackAndTheStretchStartsAgain) {
    grab(3);
    moves(3, 6);
    lift(3);
    EXPECT_EQ(scene->state(3), SplinterScene::InSkin);
    EXPECT_TRUE(scene->settingsButton()->isVisible());
    harness.step(15);
    EXPECT_FLOAT_EQ(scene->skin(3)->getScaleY(), 0.0f);
    EXPECT_EQ(scene->twig(3)->getPosition(), scene->home(3));
    grab(3);
    moves(3, 1);
    // One move after the new grab gives 0.15. Had the six earlier moves still counted, it would be
    // 7 x 0.15 = 1.05.
    EXPECT_NEAR(scene->skin(3)->getScaleY(), 0.15f, 1e-5f);
}

TEST_F(HandViewTest, ATapWithoutMovingKeepsTheTwigUntilALaterMovePullsIt) {
    // lift touches the window at the pulled side but sends no move event first, and it is the
    // missing move that leaves the twig grabbed.
    grab(4);
    lift(4);  // no move: still grabbed, the button still hidden
    EXPECT_EQ(scene->state(4), SplinterScene::Grabbed);
    EXPECT_FALSE(scene->settingsButton()->isVisible());
    // A new touch far away, moving right of the twig's home, pulls it.
    harness.down(10, 10);
    moves(4, 3);
    // The twig kept from the first touch takes these moves: 3 x 0.15 = 0.45.
    EXPECT_NEAR(scene->skin(4)->getScaleY(), 0.45f, 1e-5f);
}

TEST_F(HandViewTest, TheLiftThatFreesTheLastTwigFinishesAndThePopupFollowsAfterTwoSeconds) {
    // Stops one short, so twigs 0 to 3 are out and twig 4 is left for the steps below.
    for (size_t i = 0; i + 1 < scene->twigCount(); ++i) pullOut(i);
    EXPECT_FALSE(scene->isFinished());
    grab(4);
    moves(4, 15);
    EXPECT_FALSE(scene->isFinished());  // loose, but still held
    lift(4);
    EXPECT_TRUE(scene->isFinished());
    EXPECT_TRUE(scene->ring()->isVisible());
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_EQ(harness.audio().countPlays("TwigStickHand_ring.mp3"), 1u);
    // 1.9 s and then 0.2 s more bracket the two-second delay: the key is still unset at 1.9 s and
    // set by 2.1 s.
    harness.advance(1.9);
    EXPECT_FALSE(key("isViewDone1"));
    harness.advance(0.2);
    EXPECT_TRUE(key("isViewDone1"));
    bool popup = false;
    for (eng::Node* child : scene->getChildren()) {
        // The popup counts only when it is a child of the scene at z order 100000; one at another
        // height leaves the flag false.
        if (dynamic_cast<LevelCompleted*>(child)) popup = child->getZOrder() == 100000;
    }
    EXPECT_TRUE(popup);
}

TEST_F(HandViewTest, ASecondFingerLetsGoOfTheFirstFingersTwigFirst) {
    grab(1);
    moves(1, 4);
    const eng::Vec2 far = onWindow({384, 1000});
    // Finger 0 is never lifted here, so the release of its twig can come only from the second
    // touch.
    harness.down(far.x, far.y, 1);  // the second finger springs twig 2 back
    EXPECT_EQ(scene->state(1), SplinterScene::InSkin);
}

TEST(HandViewLayout, EveryTwigStaysOnTheVisibleSurfaceWithALargeLift) {
    eng::Harness harness;
    resetGameGlobals();
    // Set after the reset, which would otherwise undo them, and before the scene is pushed, so
    // that its layout is built with these values.
    IsIphone = 1;
    ScaleingRatio = 0.8f;
    iplus = 300;
    pushOverStandIn(harness, HandView::scene());
    HandView* hand = runningLayer<HandView>(harness);
    ASSERT_NE(hand, nullptr);
    for (size_t i = 0; i < hand->twigCount(); ++i) {
        const eng::Rect box = hand->twig(i)->boundingBox();
        // The box is in the layer's points, so its top and bottom edges are converted to the
        // window before they are compared with its range of 0 to 1024.
        EXPECT_LE(hand->convertToWorldSpace({box.midX(), box.maxY()}).y, 1024.0f) << i;
        EXPECT_GE(hand->convertToWorldSpace({box.midX(), box.minY()}).y, 0.0f) << i;
    }
}

TEST_F(LegViewForkTest, TheSixthTwigStartsTheNailsAndTheFifthNailWritesTheKey) {
    ASSERT_EQ(scene->twigCount(), 6u);
    // The last pullOut also runs 30 frames after its lift, so half a second of the nail sequence
    // has already passed when the checks begin.
    pullAllOut();
    EXPECT_FALSE(scene->settingsButton()->isEnabled());
    EXPECT_EQ(scene->settingsButton()->getOpacity(), 0);
    EXPECT_TRUE(scene->isTouchEnabled());
    // Taps during the nails do not start them again.
    for (int k = 0; k < 3; ++k) {
        harness.tap(384, 900);
        harness.step(10);
    }
    harness.advance(1.5);  // 2.6 s since the lift
    for (int n = 1; n <= LegViewFork::kNails; ++n) EXPECT_TRUE(scene->nail(n)->isVisible()) << n;
    EXPECT_EQ(scene->nailStage(), 5);
    EXPECT_EQ(harness.audio().countPlays("LegViewFork_nail partical 1.mp3"), 5u);
    EXPECT_TRUE(key("isViewDone16"));
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isFinished());
    // Five more seconds would show a second popup or a sixth nail sound if the taps had started
    // another sequence.
    harness.advance(5.0);
    size_t popups = 0;
    // Each comparison adds 0 or 1, so this counts the popups instead of only finding one.
    for (eng::Node* child : scene->getChildren()) popups += dynamic_cast<LevelCompleted*>(child) != nullptr;
    EXPECT_EQ(popups, 1u);
    EXPECT_EQ(harness.audio().countPlays("LegViewFork_nail partical 1.mp3"), 5u);
}

TEST_F(LegViewForkTest, TheLastTwigIsPulledDownwards) {
    grab(5);
    // 14 moves are exactly enough to free the twig, and one fewer would leave it in the skin. They
    // count only if beyond has chosen the twig's own pull side from its rotation.
    moves(5, 14);
    EXPECT_TRUE(scene->isFree(5));
    EXPECT_EQ(harness.audio().countPlays("LegViewFork_nail remove.mp3"), 1u);
}

}  // namespace
