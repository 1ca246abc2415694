// LegSergery: wipe the three cuts with the cotton, then put each numbered bandaid on its outline.

#include "treatments/LegSergery.h"

#include "CleaningDriver.h"
#include "PuzzleDriver.h"

#include "kit/LevelCompleted.h"
#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using State = eng::RecordingAudioPlayer::State;
constexpr const char* kCottonLoop = "noseview_cotton.mp3";

// The helpers follow the order of the treatment: the cotton is carried, each cut is held until
// clean, and only then are there bandaids to carry. Helpers that carry something leave the finger
// down, so the test decides when to let go.
class LegSergeryTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, LegSergery::scene());
        leg = runningLayer<LegSergery>(harness);
        ASSERT_NE(leg, nullptr);
        finger.attach(leg);
        // The cotton is later picked up at its current position, so it should have come to rest
        // before a test touches it.
        harness.advance(2.0);  // the cotton lies on the floor
    }
    eng::Node* cotton() { return leg->getChildByTag(LegSergery::kCottonTag); }
    eng::Node* bandaid(int k) { return leg->getChildByTag(k); }
    eng::Vec2 cut(int k) { return leg->injury(k)->getPosition(); }
    // The cotton picked up and carried to `to`.
    void carryCottonTo(eng::Vec2 to) {
        const eng::Vec2 from = cotton()->getPosition();
        finger.down(from);
        ASSERT_TRUE(leg->physics()->drag().isDragging());
        finger.slide(from, to, 30);
    }
    // The cotton held on cut k until it is clean.
    void holdOn(int k) {
        // Opacity 0 means clean. The limit of 400 frames turns a cut that never fades into a
        // failure instead of an endless loop.
        for (int i = 0; i < 400 && leg->injury(k)->getOpacity() != 0; ++i) harness.step();
        ASSERT_EQ(leg->injury(k)->getOpacity(), 0);
    }
    // All three cuts are wiped in one drag, without lifting the finger between them.
    void cleanAllThree() {
        carryCottonTo(cut(1));
        holdOn(1);
        finger.slide(cut(1), cut(2), 30);
        holdOn(2);
        finger.slide(cut(2), cut(3), 30);
        // The last wait is on the layer's own flag instead of the cut's opacity, because the tests
        // go on from the moment the whole leg counts as clean.
        for (int i = 0; i < 400 && !leg->isCleaned(); ++i) harness.step();
        ASSERT_TRUE(leg->isCleaned());
        finger.up(cut(3));
    }
    // Bandaid k picked up and carried until its centre is over `goal` (held there `hold` frames).
    bool carryBandaid(int k, eng::Vec2 goal, int hold = 20) {
        eng::Vec2 start;
        // False means that no point picked the bandaid up or that the touch began no drag. After
        // true the finger is still down and the caller has to lift it.
        if (!PuzzleDriver(harness, leg).pickPoint(bandaid(k), &start)) return false;
        finger.down(start);
        if (!leg->physics()->drag().isDragging()) return false;
        // The grip is seldom the centre, so its offset is added to the goal: gripped 15 points
        // right of centre, the finger ends 15 points right of `goal`.
        finger.slide(start, goal + (start - bandaid(k)->getPosition()), 40);
        harness.step(hold);
        return true;
    }
    LevelCompleted* popup() {
        for (eng::Node* child : leg->getChildren()) {
            if (auto* p = dynamic_cast<LevelCompleted*>(child)) return p;
        }
        return nullptr;
    }

    // Declared before `finger`, which is constructed from it.
    eng::Harness harness;
    LegSergery* leg = nullptr;
    CleaningDriver finger{harness, nullptr};
};

TEST_F(LegSergeryTest, BuildsTheLegThreeCutsHiddenOutlinesAndTheCotton) {
    EXPECT_EQ(physics::bodyCount(*leg->physics()->world()), 5);  // four walls and the cotton
    EXPECT_EQ(harness.audio().effectsPlayed().front(), "You need some bandaids.mp3");
    for (int k = 1; k <= LegSergery::kInjuries; ++k) {
        EXPECT_FALSE(leg->outline(k)->isVisible()) << k;
        // Each outline lies exactly on its cut, so a cut's position is also the goal for the
        // bandaid with the same number.
        EXPECT_EQ(leg->outline(k)->getPosition(), leg->injury(k)->getPosition()) << k;
    }
    EXPECT_FLOAT_EQ(leg->injury(3)->getPositionY(), 800.526794f);
    harness.advance(3.0);
    EXPECT_LT(cotton()->getPositionY(), 200.0f);  // fallen onto the floor (top at 120)
    EXPECT_FALSE(leg->isCleaned());
}

// The cotton falls from where it starts across the first cut: no red goes and no rubbing is
// heard until the child has taken the cotton.
TEST_F(LegSergeryTest, NothingCleansOrSoundsBeforeTheChildTouchesTheCotton) {
    for (int k = 1; k <= LegSergery::kInjuries; ++k) EXPECT_EQ(leg->injury(k)->getOpacity(), 255) << k;
    EXPECT_EQ(harness.audio().countPlays(kCottonLoop), 0u);
    // Put back on the cut without a finger, it still does nothing.
    b2Body* body = leg->physics()->bodyOf(cotton());
    body->SetTransform(physics::toMetres(cut(1)), 0);
    harness.step(5);
    EXPECT_EQ(leg->injury(1)->getOpacity(), 255);
    EXPECT_EQ(harness.audio().countPlays(kCottonLoop), 0u);
    // Once taken, it cleans.
    carryCottonTo(cut(1));
    harness.step(10);
    EXPECT_LT(leg->injury(1)->getOpacity(), 255);
    EXPECT_EQ(harness.audio().countPlays(kCottonLoop), 1u);
}

TEST_F(LegSergeryTest, WipingOneCutKeepsOneSoundRunningAndItStopsWhenTheCottonLeaves) {
    carryCottonTo(cut(2));
    // The value is remembered instead of assumed to be 255; the check below is only that it no
    // longer changes while the cotton rests on cut 2.
    const uint8_t first = leg->injury(1)->getOpacity();  // the cotton may brush it on its way
    // Forgets the start of the loop, made on the way in, so that any play counted below would be a
    // second one.
    harness.audio().clearCalls();
    harness.step(60);
    // Sixty frames must take the cut below 155 without finishing it. At 0 the cut would be clean,
    // and the running sound could no longer be tested.
    EXPECT_LT(leg->injury(2)->getOpacity(), 255 - 100);
    EXPECT_GT(leg->injury(2)->getOpacity(), 0);
    EXPECT_EQ(leg->injury(1)->getOpacity(), first);
    EXPECT_EQ(harness.audio().countPlays(kCottonLoop), 0u);  // started on the way in, never again
    const unsigned id = leg->cottonSound().id();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(harness.audio().effectState(id), State::Playing);
    // Away from every cut: the sound stops in the first frame without cleaning.
    finger.move({650, 300});
    harness.step(10);
    EXPECT_EQ(harness.audio().effectState(id), State::Stopped);
    // Id 0 means that no loop is held, so the next cut can start a new one.
    EXPECT_EQ(leg->cottonSound().id(), 0u);
    finger.up({650, 300});
}

TEST_F(LegSergeryTest, ACleanCutShowsItsOutline) {
    carryCottonTo(cut(3));
    holdOn(3);
    EXPECT_TRUE(leg->outline(3)->isVisible());
    EXPECT_FALSE(leg->outline(1)->isVisible());
    // One clean cut shows only its own outline; the leg counts as cleaned after all three.
    EXPECT_FALSE(leg->isCleaned());
    finger.up(cut(3));
}

TEST_F(LegSergeryTest, AllThreeCleanDropTheBandaidsAndADragTakesBackTheirSound) {
    cleanAllThree();
    EXPECT_EQ(leg->physics()->bodyOf(cotton()), nullptr);
    EXPECT_EQ(leg->cottonSound().id(), 0u);
    for (int k = 1; k <= 3; ++k) ASSERT_NE(bandaid(k), nullptr) << k;
    // Four walls and three bandaids: the cotton has lost its body by now, though its sprite is
    // still in the layer.
    EXPECT_EQ(physics::bodyCount(*leg->physics()->world()), 7);
    EXPECT_FALSE(leg->physics()->isCollisionEnabled());
    // Picked within the first second: "band aid drop.mp3" never plays.
    harness.advance(0.3);
    eng::Vec2 start;
    ASSERT_TRUE(PuzzleDriver(harness, leg).pickPoint(bandaid(1), &start));
    finger.down(start);
    // A press and release without any move is already enough to cancel the sound.
    finger.up(start);
    // This is 2.3 seconds after the bandaids fell, well past the one second at which the sound
    // would have been due.
    harness.advance(2.0);
    EXPECT_EQ(harness.audio().countPlays("band aid drop.mp3"), 0u);
    harness.advance(0.6);
    // The cotton's sprite outlives its body and has left upwards.
    EXPECT_GT(cotton()->getPositionY(), 1200.0f);
}

TEST_F(LegSergeryTest, TheDropSoundPlaysOneSecondAfterTheBandaidsWhenNobodyDrags) {
    cleanAllThree();
    // The two waits lie on either side of one second: nothing at 0.9, one play at 1.1.
    harness.advance(0.9);
    EXPECT_EQ(harness.audio().countPlays("band aid drop.mp3"), 0u);
    harness.advance(0.2);
    EXPECT_EQ(harness.audio().countPlays("band aid drop.mp3"), 1u);
}

TEST_F(LegSergeryTest, NoBandaidSticksInTheFirstFiveSecondsNorOnAnotherOutline) {
    cleanAllThree();
    harness.advance(1.0);
    // Bandaid 1 held on its own outline from 1 s to about 2.5 s: still loose.
    ASSERT_TRUE(carryBandaid(1, leg->outline(1)->getPosition(), 30));
    EXPECT_NE(leg->physics()->bodyOf(bandaid(1)), nullptr);
    EXPECT_FALSE(leg->physics()->isCollisionEnabled());
    // Let go before the wait, so that bandaid 1 is not being dragged when collisions come on.
    finger.up(leg->outline(1)->getPosition());
    harness.advance(3.0);
    ASSERT_TRUE(leg->physics()->isCollisionEnabled());
    // Bandaid 2 over outline 1: stays loose.
    ASSERT_TRUE(carryBandaid(2, leg->outline(1)->getPosition(), 30));
    // The right time is not enough: the number of the outline has to match as well. The drag goes
    // on as if nothing had been touched.
    EXPECT_NE(leg->physics()->bodyOf(bandaid(2)), nullptr);
    EXPECT_TRUE(leg->physics()->drag().isDragging());
    finger.up(leg->outline(1)->getPosition());
}

TEST_F(LegSergeryTest, ThreeBandaidsOnTheirOutlinesFinishTheTreatment) {
    cleanAllThree();
    // Just past the first five seconds, during which no bandaid sticks.
    harness.advance(5.2);
    // Taken out of order to show that the bandaids may be placed in another order than their
    // numbers.
    for (int k : {3, 1, 2}) {
        SCOPED_TRACE(k);
        // A bandaid that has stuck has no body, which ends the tries. The finger lifts after each
        // try, so the next one begins with a new touch.
        for (int attempt = 0; attempt < 3 && leg->physics()->bodyOf(bandaid(k)); ++attempt) {
            ASSERT_TRUE(carryBandaid(k, leg->outline(k)->getPosition(), 5));
            finger.up(leg->outline(k)->getPosition());
        }
        ASSERT_EQ(leg->physics()->bodyOf(bandaid(k)), nullptr);
        EXPECT_EQ(bandaid(k)->getZOrder(), 1);
        // Sticking happens at once, but the bandaid needs this time to move onto the outline and
        // straighten while the outline fades.
        harness.advance(0.8);
        EXPECT_EQ(bandaid(k)->getPosition(), leg->outline(k)->getPosition());
        EXPECT_FLOAT_EQ(bandaid(k)->getRotation(), 0.0f);
        EXPECT_EQ(leg->outline(k)->getOpacity(), 0);
    }
    EXPECT_EQ(harness.audio().countPlays("band aid .mp3"), 3u);
    EXPECT_EQ(harness.audio().countPlays("frog.mp3"), 1u);
    EXPECT_EQ(harness.audio().countPlays("Now you will be ok.mp3"), 1u);
    EXPECT_TRUE(leg->isFinished());
    EXPECT_FALSE(leg->settingsButton()->isVisible());
    EXPECT_TRUE(loggedLine(harness, "4"));  // the walls are all that is left
    EXPECT_EQ(popup(), nullptr);
    // The treatment is finished here but not yet marked as done; the mark is there once the popup
    // is, about 3.1 seconds after the last bandaid stuck.
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone3"));
    harness.advance(2.3);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone3"));
}

TEST_F(LegSergeryTest, ASecondFingerLetsGoOfTheCotton) {
    carryCottonTo({600, 400});
    harness.step(10);
    finger.down({100, 900}, 1);
    EXPECT_FALSE(leg->physics()->drag().isDragging());
    // The drag holds the cotton by a joint in the physics world. One left behind would go on
    // pulling at it after the finger had lost it.
    EXPECT_EQ(leg->physics()->world()->GetJointCount(), 0);
    EXPECT_TRUE(leg->settingsButton()->isVisible());
    harness.advance(0.3);
    // Whatever the drag did to its size, the cotton is back at full scale within 0.3 seconds.
    EXPECT_FLOAT_EQ(cotton()->getScaleX(), 1.0f);
    finger.up({100, 900}, 1);
    finger.up({600, 400});
}

}  // namespace
