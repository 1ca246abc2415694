// LegPlasterView (two bone pieces turned straight by rubbing to the left) and RedEyeView (three
// eye drops, each fading the redness by a third).

#include "treatments/LegPlasterView.h"
#include "treatments/RedEyeView.h"

#include "PuzzleDriver.h"

#include "frame/GameGlobals.h"
#include "kit/LevelCompleted.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

size_t popupsOn(const eng::Node* scene) {
    size_t n = 0;
    // Counts only direct children of the scene; each cast that succeeds adds one.
    for (eng::Node* child : scene->getChildren()) n += dynamic_cast<LevelCompleted*>(child) != nullptr;
    return n;
}

class LegPlasterViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals are reset before the scene is built, so nothing from an earlier test reaches
        // it.
        resetGameGlobals();
        pushOverStandIn(harness, LegPlasterView::scene());
        leg = runningLayer<LegPlasterView>(harness);
        ASSERT_NE(leg, nullptr);
    }
    eng::Vec2 centreOf(eng::Sprite* piece) {
        // Worked out at each grab, because the bounding box changes as the piece turns.
        const eng::Rect box = piece->boundingBox();
        return leg->convertToWorldSpace({box.midX(), box.midY()});
    }
    // Grabs the piece and rubs `steps` moves to the left (negative: to the right), then lets go.
    void rub(eng::Sprite* piece, int steps, bool letGo = true) {
        eng::Vec2 at = centreOf(piece);
        harness.down(at.x, at.y);
        // One point of movement turns a piece by one degree, so `steps` reads as degrees. With 0
        // steps the loop is skipped and the call is a plain tap.
        const float dx = steps > 0 ? -1.0f : 1.0f;
        for (int k = 0; k < std::abs(steps); ++k) {
            at.x += dx;
            harness.move(at.x, at.y);
        }
        // Keeping the finger down lets a test read the angle before the release makes the piece
        // wiggle or snap.
        if (letGo) harness.up(at.x, at.y);
    }
    eng::Harness harness;
    LegPlasterView* leg = nullptr;
};

TEST_F(LegPlasterViewTest, ReleasingAtTenDegreesWigglesAtNineItSnaps) {
    rub(leg->lowerPiece(), 10);  // 20 -> 10
    EXPECT_FALSE(leg->isStraight(LegPlasterView::Lower));
    harness.step(30);
    EXPECT_FLOAT_EQ(leg->lowerPiece()->getRotation(), 9.0f);  // one degree lower after the wiggle
    rub(leg->lowerPiece(), 0);  // a tap releases it at 9
    EXPECT_TRUE(leg->isStraight(LegPlasterView::Lower));
    harness.step(20);
    EXPECT_FLOAT_EQ(leg->lowerPiece()->getRotation(), 0.0f);
    // Straight, it can no longer be grabbed.
    rub(leg->lowerPiece(), 5, false);
    // The finger is still down here, so None means the touch was refused and not that a grab has
    // already ended.
    EXPECT_EQ(leg->grab(), LegPlasterView::None);
}

TEST_F(LegPlasterViewTest, MovementsStayWithinEachPiecesRange) {
    // 20 + 30 would be 50 but stops at 32. From there 70 to the left would give -38 but stops at
    // -23. Neither rub lets go, so no wiggle shifts the result.
    rub(leg->lowerPiece(), -30, false);  // to the right: turns back, up to 32
    EXPECT_FLOAT_EQ(leg->lowerPiece()->getRotation(), 32.0f);
    rub(leg->lowerPiece(), 70, false);  // to the left: straightens, down to -23
    EXPECT_FLOAT_EQ(leg->lowerPiece()->getRotation(), -23.0f);
}

TEST_F(LegPlasterViewTest, RepeatedWigglesNeverLeaveTheLowerPieceStuck) {
    rub(leg->lowerPiece(), 43);  // 20 -> -23, then the wiggle to -24
    harness.step(30);
    // The first wiggle left the piece at -24. Further ones stop at the lowest wiggle, which must
    // be -25, since five moves back to the right then read -20.
    for (int tap = 0; tap < 3; ++tap) {
        rub(leg->lowerPiece(), 0);
        harness.step(30);
    }
    EXPECT_FLOAT_EQ(leg->lowerPiece()->getRotation(), LegPlasterView::kLowestWiggle);
    rub(leg->lowerPiece(), -5, false);  // it still turns
    EXPECT_FLOAT_EQ(leg->lowerPiece()->getRotation(), -20.0f);
}

// The lower piece is taken twice and the upper once: three grab sounds, but only two falls. The
// waits let each wiggle finish before the next touch.
TEST_F(LegPlasterViewTest, TheFallDownSoundPlaysOnTheFirstGrabOfEachPieceOnly) {
    rub(leg->lowerPiece(), 0);
    harness.step(30);
    rub(leg->lowerPiece(), 0);
    harness.step(30);
    rub(leg->upperPiece(), 0);
    EXPECT_EQ(harness.audio().countPlays("LegXray_fall down.mp3"), 2u);
    EXPECT_EQ(harness.audio().countPlays("other button.mp3"), 3u);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("FirstLEG"));
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("SecondLEG"));
}

TEST_F(LegPlasterViewTest, TheBoneIsSetWhenTheSecondPieceSnapsAndThePopupFollows) {
    // The same leftward rub raises the upper piece's angle while it lowers the lower one's, so
    // both head for 0. One snapped piece alone must not play the joint sound.
    rub(leg->upperPiece(), 5);  // -10 -> -5: snaps
    EXPECT_EQ(harness.audio().countPlays("LegXray_bone joint.mp3"), 0u);
    // Quickly, while the upper piece is still turning to 0, the lower one snaps too.
    harness.step(2);
    rub(leg->lowerPiece(), 15);  // 20 -> 5
    EXPECT_EQ(harness.audio().countPlays("LegXray_bone joint.mp3"), 1u);
    EXPECT_FALSE(leg->arrow(0)->isVisible());
    harness.advance(0.6);
    EXPECT_TRUE(leg->plaster()->isVisible());
    EXPECT_TRUE(leg->isFinished());
    EXPECT_FALSE(leg->settingsButton()->isVisible());
    harness.advance(0.5);
    EXPECT_EQ(harness.audio().countPlays("LegXray_kiss.mp3"), 1u);
    EXPECT_EQ(leg->heart()->getOpacity(), 255);
    // The scene already counts as finished about 1.1 s after the snap, yet the key waits for the
    // popup. The last wait brings the total to 3.6 s, past the 3.5 s at which it is due.
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone11"));
    harness.advance(2.5);  // 3 s after the plaster (0.5 s after the snap)
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone11"));
    EXPECT_EQ(popupsOn(leg), 1u);
}

class RedEyeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, RedEyeView::scene());
        eye = runningLayer<RedEyeView>(harness);
        ASSERT_NE(eye, nullptr);
        // Read once, in window coordinates, so each tap lands on the same point whatever the
        // bottle does while it squeezes.
        bottleAt = eye->convertToWorldSpace(eye->bottle()->getPosition());
    }
    void tapBottle() { harness.tap(bottleAt.x, bottleAt.y); }
    eng::Harness harness;
    RedEyeView* eye = nullptr;
    eng::Vec2 bottleAt;
};

TEST_F(RedEyeViewTest, NoDropWhileTheBottleSqueezesAndNoFourthDrop) {
    tapBottle();
    // At 1.0 s the squeeze still blocks a tap, and at 1.6 s it no longer does. The fourth tap also
    // comes after 1.6 s, so only the limit of three can refuse it.
    harness.advance(1.0);
    tapBottle();  // still squeezing
    EXPECT_EQ(eye->dropsGiven(), 1);
    EXPECT_EQ(harness.audio().countPlays("redeyeview_eye drop.mp3"), 1u);
    harness.advance(0.6);
    tapBottle();
    harness.advance(1.6);
    tapBottle();
    harness.advance(1.6);
    tapBottle();
    EXPECT_EQ(eye->dropsGiven(), 3);
}

TEST_F(RedEyeViewTest, EachDropFadesTheRednessByAThirdEvenWhenFadesOverlap) {
    // A third of 255 is 85, which gives 170, 85 and 0. Only the final 0 is checked here, since the
    // earlier fades overlap.
    const int expected[] = {170, 85, 0};
    for (int drop = 0; drop < 3; ++drop) {
        tapBottle();
        harness.advance(1.55);  // the next drop comes before this one's fade
    }
    // Long enough for the last fade to end. A third lost to the overlap would leave some red
    // showing.
    harness.advance(2.1);
    EXPECT_EQ(eye->redLines()->getOpacity(), expected[2]);
    EXPECT_EQ(eye->redTint()->getOpacity(), expected[2]);
}

TEST_F(RedEyeViewTest, AfterTheSecondDropTheRednessIsAt85) {
    tapBottle();
    // Unlike the overlapping case, each fade gets 2.1 s to finish before the next drop, so the
    // values in between can be read exactly.
    harness.advance(2.1);
    EXPECT_EQ(eye->redLines()->getOpacity(), 170);
    tapBottle();
    harness.advance(2.1);
    EXPECT_EQ(eye->redLines()->getOpacity(), 85);
}

TEST_F(RedEyeViewTest, TheThirdDropsTouchEndBlinksTheEyeAndThePopupFollowsTheBlink) {
    for (int drop = 0; drop < 3; ++drop) {
        tapBottle();
        harness.advance(1.6);
    }
    // Input is shut off once the third drop is given, before the blink, so nothing can open the
    // settings while the ending runs.
    EXPECT_FALSE(eye->isTouchEnabled());
    EXPECT_FALSE(eye->settingsButton()->isEnabled());
    harness.advance(3.5);  // 5.1 s after the third drop's touch end
    EXPECT_EQ(harness.audio().countPlays("redeyeview_eye blink.mp3"), 1u);
    EXPECT_TRUE(eye->isFinished());
    // Finished comes before the key: 5.1 s after the third touch the scene is done but nothing is
    // saved. By 6.3 s both the key and the single popup must be there.
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone20"));
    harness.advance(1.2);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone20"));
    EXPECT_EQ(harness.audio().countPlays("redeyeview_complete.mp3"), 1u);
    EXPECT_EQ(popupsOn(eye), 1u);
}

}  // namespace
