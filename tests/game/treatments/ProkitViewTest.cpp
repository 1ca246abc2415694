// ProkitView: six tools back into their shadows in the doctor's bag.

#include "treatments/ProkitView.h"
#include "treatments/PuzzleSupport.h"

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

// Each test gets its own harness with the bag's scene pushed over a plain one, so leaving the
// treatment has somewhere to return to. `bag` is borrowed from the running scene and must not be
// used once that scene has been popped.
class ProkitViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals come first because the scene is built right after and would otherwise start
        // from values an earlier test left behind. A failed ASSERT here makes gtest skip the test
        // body, so tests can use `bag` without checking it.
        resetGameGlobals();
        pushOverStandIn(harness, ProkitView::scene());
        bag = runningLayer<ProkitView>(harness);
        ASSERT_NE(bag, nullptr);
    }
    eng::Harness harness;
    ProkitView* bag = nullptr;
};

TEST_F(ProkitViewTest, BuildsSixToolsAndFiveWallsAndWaitsFiveSeconds) {
    EXPECT_EQ(physics::bodyCount(*bag->physics()->world()), 11);
    EXPECT_TRUE(harness.audio().effectsPlayed().empty());  // no opening voice or sound
    // 4.9 and then 0.2 more put one check on each side of the five-second mark; the push in SetUp
    // has already run one frame.
    harness.advance(4.9);
    EXPECT_FALSE(bag->physics()->isCollisionEnabled());
    harness.advance(0.2);
    EXPECT_TRUE(bag->physics()->isCollisionEnabled());
}

TEST_F(ProkitViewTest, ToolsComeToRestAboveTheThickFloor) {
    harness.advance(6.0);
    for (int i = 1; i <= ProkitView::kPieces; ++i) {
        EXPECT_GT(pieceOf(bag, i)->getPositionY(), 200.0f) << i;
        EXPECT_LT(pieceOf(bag, i)->getPositionY(), 330.0f) << i;
    }
}

// An offset of exactly 50 still counts, even on both axes at once, while 50.5 on one axis fails
// although the other is 0. The probe is never added to the layer; it is given the outline's layer
// coordinates directly.
TEST_F(ProkitViewTest, MatchSquaresOverlapWithinFiftyPointsOnEachAxis) {
    eng::Sprite* probe = eng::Sprite::create("Zuli_Prokit_Original_1.png");
    const eng::Vec2 o = bag->outline(1)->getPosition();
    struct Case { float dx, dy; bool inside; };
    const Case cases[] = {{0, 0, true}, {50, -50, true}, {-50, 50, true}, {50.5f, 0, false}, {0, -50.5f, false}};
    for (const Case& c : cases) {
        probe->setPosition(o.x + c.dx, o.y + c.dy);
        EXPECT_EQ(puzzles::prokitRectsOverlap(bag->outline(1), probe), c.inside) << c.dx << "," << c.dy;
    }
}

TEST_F(ProkitViewTest, APlacedToolGlidesInAndItsShadowFadesHalfASecondLater) {
    // 5.2 s is past the five seconds after which collision is enabled.
    harness.advance(5.2);
    PuzzleDriver driver(harness, bag);
    eng::Node* tool = pieceOf(bag, 3);
    eng::Vec2 at;
    ASSERT_TRUE(driver.pickPoint(tool, &at));
    harness.down(at.x, at.y);
    const eng::Vec2 goal = driver.toWindow(goalOf(bag, 3));
    // The moves stop as soon as the tool is taken, since the placement ends the drag by itself
    // while the finger is still down.
    for (int i = 1; i <= 30 && !driver.hasLeftTheWorld(tool); ++i) {
        harness.move(at.x + (goal.x - at.x) * i / 30, at.y + (goal.y - at.y) * i / 30);
    }
    // The tool hangs on a joint and can trail the finger, so it gets up to 60 more frames to
    // arrive.
    for (int i = 0; i < 60 && !driver.hasLeftTheWorld(tool); ++i) harness.step();
    ASSERT_TRUE(driver.hasLeftTheWorld(tool));
    EXPECT_FALSE(bag->physics()->drag().isDragging());  // the placement ended the drag
    EXPECT_EQ(harness.audio().countPlays("ProkitView_tool pick.mp3"), 1u);
    EXPECT_GE(harness.audio().countPlays("ProkitView_particle.mp3"), 1u);
    EXPECT_EQ(tool->getZOrder(), 1);
    // 0.45 s falls just short of the half second and 0.45 + 0.3 = 0.75 s lies past it, so the two
    // opacity checks catch the shadow before and after its fade.
    harness.advance(0.45);
    EXPECT_EQ(bag->outline(3)->getOpacity(), 255);  // the shadow waits half a second
    harness.advance(0.3);
    EXPECT_EQ(bag->outline(3)->getOpacity(), 0);
    EXPECT_FLOAT_EQ(tool->getPositionX(), bag->outline(3)->getPositionX());  // glided in 0.5 s
    EXPECT_FLOAT_EQ(tool->getPositionY(), bag->outline(3)->getPositionY());
    EXPECT_FLOAT_EQ(tool->getRotation(), 0.0f);
    // The finger is lifted last, which shows that the placement did not wait for the lift.
    harness.up(goal.x, goal.y);
}

TEST_F(ProkitViewTest, TheSettingsButtonStaysWhileDragging) {
    // Two seconds is before collision is enabled: a tool can already be picked up then.
    harness.advance(2.0);
    eng::Vec2 at;
    ASSERT_TRUE(PuzzleDriver(harness, bag).pickPoint(pieceOf(bag, 2), &at));
    harness.down(at.x, at.y);
    EXPECT_TRUE(bag->physics()->drag().isDragging());
    EXPECT_TRUE(bag->settingsButton()->isVisible());
    harness.up(at.x, at.y);
}

TEST_F(ProkitViewTest, TheSixthToolFinishesAndWritesTheSharedKeyTwo) {
    harness.advance(5.2);
    PuzzleDriver driver(harness, bag);
    for (int i = 1; i <= ProkitView::kPieces; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(placePiece(driver, bag, i));
        // False after tools 1 to 5 and true after the sixth, so finishing early fails as well as
        // not finishing.
        EXPECT_EQ(bag->isFinished(), i == ProkitView::kPieces);
    }
    EXPECT_FALSE(bag->settingsButton()->isVisible());
    // The key is still unset right after the sixth tool; it is written during the three seconds
    // that follow, not by the placement itself.
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone2"));
    harness.advance(3.0);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone2"));
    harness.tap(384, 512);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
}

// A word of praise after a tool that does not finish comes when arc4random() % 6 is 2: about
// once in six placements. Over many seeded runs of the first five tools the rate shows it.
TEST(ProkitViewPraise, ComesOnAverageOnceInSixPlacements) {
    int words = 0, placements = 0;
    // Each seed gets a new harness, so its sound log starts empty and the counts below belong to
    // one run.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        eng::HarnessOptions options;
        options.seed = seed;
        eng::Harness harness(options);
        resetGameGlobals();
        pushOverStandIn(harness, ProkitView::scene());
        ProkitView* bag = runningLayer<ProkitView>(harness);
        harness.advance(5.2);
        PuzzleDriver driver(harness, bag);
        // The sixth tool is left out, so the treatment never finishes and no finishing sound is
        // counted as praise.
        for (int i = 1; i < ProkitView::kPieces; ++i) {
            if (placePiece(driver, bag, i)) ++placements;
        }
        // A retried drag adds another pick sound, but it is subtracted by name too, so retries do
        // not change the number of words.
        words += static_cast<int>(harness.audio().effectsPlayed().size() -
                                  harness.audio().countPlays("ProkitView_tool pick.mp3") -
                                  harness.audio().countPlays("ProkitView_particle.mp3"));
    }
    // 12 seeds times 5 tools; a missed placement would lower the expected 10 and make the limits
    // below meaningless.
    ASSERT_EQ(placements, 60);
    // Besides the pick and particle sounds, only the words are played; 60 / 6 = 10 expected.
    EXPECT_GE(words, 3);
    // With a chance of 1/6 over 60 tries the standard deviation is about 2.9, so 3 to 20 leaves
    // wide room around 10.
    EXPECT_LE(words, 20);
}

}  // namespace
