// RedInjuryView: rub the red scrape away with the cotton, then pull the bandaid up onto it.

#include "treatments/RedInjuryView.h"

#include "app/GameApp.h"

#include "PuzzleDriver.h"

#include "kit/LevelCompleted.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using State = eng::RecordingAudioPlayer::State;
constexpr const char* kCottonLoop = "redinjury_cotton left.mp3";

// Every test starts with the cotton already lying on the shelf. The helpers act only through
// harness finger events, and the tests then read the result from the view, its physics and the
// recorded audio calls.
class RedInjuryViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the scene is built, so the view starts from the same globals
        // whatever an earlier test in the process left in them.
        resetGameGlobals();
        pushOverStandIn(harness, RedInjuryView::scene());
        view = runningLayer<RedInjuryView>(harness);
        ASSERT_NE(view, nullptr);
        harness.advance(2.5);  // the cotton lands on the shelf
    }
    eng::Node* cotton() { return view->getChildByTag(RedInjuryView::kCottonTag); }
    // Looked up by tag on each call instead of being kept, because the node goes away: once the
    // treatment is finished this returns null.
    eng::Node* bandaid() { return view->getChildByTag(RedInjuryView::kBandaidTag); }
    // Puts the finger on the cotton and carries it to `to` (window points) over `moves` frames.
    void carryCottonTo(eng::Vec2 to, int moves = 30) {
        eng::Vec2 from = cotton()->getPosition();
        harness.down(from.x, from.y);
        // A failed ASSERT returns from this helper only, so the finger then never moves and the
        // calling test carries on to its own checks.
        ASSERT_TRUE(view->physics()->drag().isDragging());
        moveFinger(from, to, moves);
    }
    // Counts from 1 because the finger is already at `from`, and ends on `to`. From (230, 300) to
    // (230, 680) in 30 moves, each one climbs about 12.7 points.
    void moveFinger(eng::Vec2 from, eng::Vec2 to, int moves) {
        for (int i = 1; i <= moves; ++i) harness.move(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
    }
    // `moves` small movements back and forth around `at`, the cotton held there.
    void rubAround(eng::Vec2 at, int moves) {
        // Even steps go 6 points left, odd ones 6 right. A call with one move therefore goes left
        // each time: repeated calls around (424, 680) all send (418, 680), and each still counts
        // as a rub.
        for (int i = 0; i < moves; ++i) harness.move(at.x + (i % 2 ? 6.0f : -6.0f), at.y);
    }
    // Goes by the state each started loop has now, not by how often one was started; paused and
    // stopped loops are left out.
    size_t loopsHeard() {
        size_t n = 0;
        for (const auto& call : harness.audio().calls()) {
            if (call.op == "play" && call.file == kCottonLoop && harness.audio().effectState(call.id) == State::Playing) ++n;
        }
        return n;
    }
    void cleanTheScrape() {
        carryCottonTo({424, 680});
        harness.step(20);  // the cotton settles under the finger
        // One rub at a time, so the loop ends as soon as the scrape is clean. At 2 off per rub,
        // 255 comes down to 1 in 127 rubs; the cap of 200 leaves room and keeps a view that never
        // gets clean from hanging the test.
        for (int i = 0; i < 200 && !view->isCleaned(); ++i) rubAround({424, 680}, 1);
        harness.up(424, 680);
        harness.advance(0.2);
    }
    // Null until the view has added the popup among its direct children; deeper nodes are not
    // searched.
    LevelCompleted* popup() {
        for (eng::Node* child : view->getChildren()) {
            if (auto* p = dynamic_cast<LevelCompleted*>(child)) return p;
        }
        return nullptr;
    }

    eng::Harness harness;
    RedInjuryView* view = nullptr;
};

TEST_F(RedInjuryViewTest, BuildsTheWoundTheShelfAndTheCottonThatFallsOntoIt) {
    EXPECT_EQ(physics::bodyCount(*view->physics()->world()), 6);  // five walls and the cotton
    EXPECT_EQ(harness.audio().effectsPlayed().front(), "need to clean it with cotten.mp3");
    EXPECT_FLOAT_EQ(view->scrape()->getPositionY(), 680.70282f);
    EXPECT_FALSE(view->fixedBandaid()->isVisible());
    EXPECT_GE(cotton()->getPositionX(), 384.0f - 1.0f);
    EXPECT_LE(cotton()->getPositionX(), 400.0f + 1.0f);
    // Resting on the shelf, whose top is at 120, once it has stopped bouncing.
    harness.advance(4.0);
    EXPECT_LT(view->physics()->bodyOf(cotton())->GetLinearVelocity().Length(), 0.2f);
    // At rest the cotton's position is 33 points above the shelf top, so about 153, give or take
    // 4.
    EXPECT_NEAR(cotton()->getPositionY(), 120.0f + 33.0f, 4.0f);
    EXPECT_GT(view->scrape()->boundingBox().size.width, 60.0f);
    EXPECT_GT(view->scrape()->boundingBox().size.height, 60.0f);
}

// The rubbing loop the pick started and paused at once stays silent through the background:
// resuming gives back only what going to the background paused.
TEST_F(RedInjuryViewTest, TheBackgroundAndBackLeaveThePausedRubbingLoopSilent) {
    // The control: this loop is playing when the app goes to the background, so finding it playing
    // afterwards shows that resuming did work and that the cotton loop was left out of it.
    const unsigned other = harness.audio().playEffect("some other loop.mp3", true);
    carryCottonTo({230, 300});
    ASSERT_EQ(harness.audio().effectState(view->cottonSound().id()), State::Paused);
    GameApp::instance().enterBackground();
    GameApp::instance().enterForeground();
    harness.step();
    EXPECT_EQ(harness.audio().effectState(view->cottonSound().id()), State::Paused);
    EXPECT_EQ(loopsHeard(), 0u);
    EXPECT_EQ(harness.audio().effectState(other), State::Playing);
    harness.up(230, 300);
}

TEST_F(RedInjuryViewTest, RubbingBesideTheInnerAreaFadesNothingAndKeepsTheSoundPaused) {
    // Over the scrape's left rim only: x 289..319 is red but outside the cleaning area. The
    // cotton goes round the area, not across it.
    carryCottonTo({230, 300});
    moveFinger({230, 300}, {230, 680}, 30);
    harness.step(20);
    // If these 40 movements counted, they would take 80 off the opacity and leave 175, so an
    // untouched 255 is a clear answer.
    rubAround({230, 680}, 40);
    EXPECT_EQ(view->scrape()->getOpacity(), 255);
    EXPECT_FALSE(view->isWiping());
    EXPECT_EQ(harness.audio().effectState(view->cottonSound().id()), State::Paused);
    EXPECT_FALSE(view->settingsButton()->isVisible());
    harness.up(230, 680);
    EXPECT_TRUE(view->settingsButton()->isVisible());
}

TEST_F(RedInjuryViewTest, TheRedReachesOneAfter127RubsAndTheBandaidComesTheNextFrame) {
    carryCottonTo({424, 680});
    harness.step(20);
    // Steps of 2 down from 255 stay odd, so the count meets 1 exactly. With 245 here, `left` is
    // 122: 121 rubs bring it to 3 and the last one to 1.
    const uint8_t before = view->scrape()->getOpacity();
    // Every movement over the area takes 2 off; the carrying moves already took some.
    const int left = (before - 1) / 2;
    EXPECT_EQ(before % 2, 1);
    for (int i = 0; i < left - 1; ++i) rubAround({424, 680}, 1);
    EXPECT_EQ(view->scrape()->getOpacity(), 3);
    EXPECT_TRUE(view->isWiping());
    EXPECT_EQ(harness.audio().effectState(view->cottonSound().id()), State::Playing);
    EXPECT_FALSE(view->isCleaned());
    // From here on the record holds only what the last rub sets off, which the counts of played
    // effects below rely on.
    harness.audio().clearCalls();
    rubAround({424, 680}, 1);  // 3 -> 1, and in the same frame's update the scrape is clean
    EXPECT_TRUE(view->isCleaned());
    EXPECT_EQ(view->scrape()->getOpacity(), 0);
    // The finger is still down, as its release comes only at the end of the test, so the view
    // itself has to end the drag and give up the joint.
    EXPECT_FALSE(view->physics()->drag().isDragging());
    EXPECT_EQ(view->physics()->world()->GetJointCount(), 0);
    EXPECT_EQ(view->physics()->bodyOf(cotton()), nullptr);
    ASSERT_NE(bandaid(), nullptr);
    EXPECT_NE(view->physics()->bodyOf(bandaid()), nullptr);
    EXPECT_EQ(harness.audio().countPlays("redinjury_scrap drop.mp3"), 1u);
    EXPECT_EQ(harness.audio().effectState(view->cottonSound().id()), State::Paused);
    const auto played = harness.audio().effectsPlayed();
    // Any one of the three lines will do, so their counts are added up: none spoken, or two at
    // once, would fail.
    const bool askedForTheBandaid = std::count(played.begin(), played.end(), "put the bandaid.mp3") +
                                        std::count(played.begin(), played.end(), "you have Injuries.mp3") +
                                        std::count(played.begin(), played.end(), "Take to madicine in to write plase.mp3") == 1;
    EXPECT_TRUE(askedForTheBandaid);
    harness.advance(0.6);
    EXPECT_GT(cotton()->getPositionY(), 1500.0f);  // flown away
    EXPECT_EQ(harness.audio().countPlays("redinjury_band aid.mp3"), 0u);
    harness.advance(1.5);
    EXPECT_EQ(harness.audio().countPlays("redinjury_band aid.mp3"), 1u);
    harness.up(424, 680);
}

TEST_F(RedInjuryViewTest, EveryPickStopsTheOldCottonLoopBeforeStartingANewOne) {
    for (int pick = 0; pick < 6; ++pick) {
        // Read anew for each pick, since the cotton can shift after it is let go.
        eng::Vec2 at = cotton()->getPosition();
        harness.down(at.x, at.y);
        harness.up(at.x, at.y);
        harness.advance(0.3);
    }
    EXPECT_EQ(harness.audio().countPlays(kCottonLoop), 6u);
    size_t live = 0;
    for (const auto& call : harness.audio().calls()) {
        // Counts paused loops too, unlike loopsHeard(), which would give 0 here and so miss old
        // loops left paused.
        if (call.op == "play" && call.file == kCottonLoop && harness.audio().effectState(call.id) != State::Stopped) ++live;
    }
    EXPECT_EQ(live, 1u);  // only the last one, paused
    carryCottonTo({424, 680});
    rubAround({424, 680}, 20);
    EXPECT_EQ(loopsHeard(), 1u);
    harness.up(424, 680);
}

TEST_F(RedInjuryViewTest, ASecondFingerEndsTheRunningDragFirst) {
    carryCottonTo({424, 680});
    harness.step(20);
    rubAround({424, 680}, 4);
    ASSERT_TRUE(view->isWiping());
    // The first finger stays down, so the drag is ended by the new touch and not by a release.
    harness.down(100, 900, 1);  // a second finger on nothing
    EXPECT_FALSE(view->physics()->drag().isDragging());
    EXPECT_EQ(view->physics()->world()->GetJointCount(), 0);
    EXPECT_FALSE(view->isWiping());
    EXPECT_EQ(harness.audio().effectState(view->cottonSound().id()), State::Paused);
    EXPECT_TRUE(view->settingsButton()->isVisible());
    harness.advance(0.3);
    EXPECT_FLOAT_EQ(cotton()->getScaleX(), 1.0f);
    harness.up(100, 900, 1);
    harness.up(424, 680);
}

TEST_F(RedInjuryViewTest, ABandaidFallingOntoTheWoundFromAboveDoesNotStick) {
    cleanTheScrape();
    b2Body* body = view->physics()->bodyOf(bandaid());
    ASSERT_NE(body, nullptr);
    // Lifted over the wound and let fall through the target box.
    body->SetTransform(physics::toMetres({460, 900}), 0.0f);
    body->SetLinearVelocity({0, 0});
    // Box2D does not simulate a sleeping body, and neither moving it nor setting a zero velocity
    // wakes it. Without this call a bandaid that had gone to sleep would hang in the air and the
    // test would show nothing.
    body->SetAwake(true);
    harness.advance(2.0);
    EXPECT_NE(view->physics()->bodyOf(bandaid()), nullptr);
    EXPECT_FALSE(view->fixedBandaid()->isVisible());
    EXPECT_FALSE(view->isFinished());
    EXPECT_LT(bandaid()->getPositionY(), 300.0f);  // down on the shelf
}

TEST_F(RedInjuryViewTest, PullingTheBandaidUpOntoTheWoundFinishesTheTreatment) {
    cleanTheScrape();
    harness.advance(1.5);
    PuzzleDriver driver(harness, view);
    eng::Vec2 start;
    ASSERT_TRUE(driver.pickPoint(bandaid(), &start));
    harness.down(start.x, start.y);
    // The bandaid starts from the shelf, so it reaches the wound from below, unlike in the falling
    // test. The loop stops at the first move that finishes the treatment, with the finger still
    // down.
    for (int i = 1; i <= 40 && !view->isFinished(); ++i) harness.move(start.x + (460 - start.x) * i / 40, start.y + (720 - start.y) * i / 40);
    ASSERT_TRUE(view->isFinished());
    EXPECT_EQ(bandaid(), nullptr);  // its picture is gone
    EXPECT_TRUE(view->fixedBandaid()->isVisible());
    EXPECT_FALSE(view->wound()->isVisible());
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_EQ(harness.audio().countPlays("redinjury_sparrow.mp3"), 1u);
    // The view keeps the sparrow sound in the same handle the cotton loop used, so from the finish
    // on this id is the sparrows'.
    const unsigned sparrows = view->cottonSound().id();
    EXPECT_EQ(harness.audio().effectState(sparrows), State::Playing);
    EXPECT_EQ(loopsHeard(), 0u);
    harness.up(460, 720);
    // Together with the 0.2 s further down this brackets the popup between 2.9 and 3.1 s after the
    // finish. The done flag is not yet set at the first check, and the sparrows have stopped by
    // the second.
    harness.advance(2.9);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone12"));
    harness.advance(0.2);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getZOrder(), 10000000);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone12"));
    EXPECT_EQ(harness.audio().effectState(sparrows), State::Stopped);
}

}  // namespace
