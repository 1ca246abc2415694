// BrainView: five discs back into the brain's holes.

#include "treatments/BrainView.h"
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

class BrainViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        harness.audio().playBackgroundMusic("MAIN SCREEN_Background .mp3", true);  // as the game starts it
        pushOverStandIn(harness, BrainView::scene());
        brain = runningLayer<BrainView>(harness);
        ASSERT_NE(brain, nullptr);
    }
    eng::Node* disc(int i) { return harness.findByTag(i, brain); }
    // The middle of the band in which a disc is taken by hole i.
    eng::Vec2 goalFor(int i) { return brain->outline(i)->getPosition() - eng::Vec2(20, 20); }
    void settle() { harness.advance(3.2); }
    bool doneKey() { return eng::SettingsStore::instance().getBool("isViewDone4"); }
    LevelCompleted* popup() {
        for (eng::Node* child : brain->getChildren()) {
            if (auto* p = dynamic_cast<LevelCompleted*>(child)) return p;
        }
        return nullptr;
    }

    eng::Harness harness;
    BrainView* brain = nullptr;
};

TEST_F(BrainViewTest, BuildsTheBrainTheDiscsAndFiveWalls) {
    EXPECT_EQ(physics::bodyCount(*brain->physics()->world()), 10);
    EXPECT_EQ(harness.audio().effectsPlayed().front(), "Oh put the pass in the proper plase.mp3");
    EXPECT_EQ(harness.audio().countPlays("BrainView_things drop.mp3"), 1u);
    EXPECT_FLOAT_EQ(brain->outline(3)->getPositionX(), 188.000015f);
    EXPECT_FLOAT_EQ(brain->outline(3)->getPositionY(), 706.0f);
    EXPECT_FLOAT_EQ(brain->settingsButton()->getPositionX(), 67.0f);
    EXPECT_FLOAT_EQ(brain->settingsButton()->getPositionY(), 958.0f);
    b2Vec2 g = brain->physics()->world()->GetGravity();
    EXPECT_FLOAT_EQ(g.y, -10.0f);
    EXPECT_FALSE(brain->physics()->isCollisionEnabled());
    harness.advance(3.0);
    EXPECT_TRUE(brain->physics()->isCollisionEnabled());
}

TEST_F(BrainViewTest, DiscsFallAndComeToRestOnTheFloor) {
    harness.advance(6.0);
    for (int i = 1; i <= BrainView::kPieces; ++i) {
        b2Body* body = brain->physics()->bodyOf(disc(i));
        ASSERT_NE(body, nullptr);
        EXPECT_LT(body->GetLinearVelocity().Length(), 0.5f) << i;
        EXPECT_LT(disc(i)->getPositionY(), 300.0f) << i;  // floor top at 120
        EXPECT_GT(disc(i)->getPositionY(), 120.0f) << i;
    }
}

// Disc 3's hole (at x 188.000015) takes it when its centre lies within x 138..198 and y 656..716,
// edges included.
TEST_F(BrainViewTest, TheMatchBandOfDiscThreeIncludesItsEdges) {
    eng::Sprite* probe = eng::Sprite::create("Zuli_Brain_Rotate_Circle_Color_3.png");
    struct Case { float x, y; bool inside; };
    const Case cases[] = {{138.001f, 656, true}, {198, 716, true}, {168, 686, true}, {137.99f, 700, false},
                          {198.01f, 700, false}, {170, 655.99f, false}, {170, 716.01f, false}};
    for (const Case& c : cases) {
        probe->setPosition(c.x, c.y);
        EXPECT_EQ(puzzles::brainRectsOverlap(brain->outline(3), probe), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(BrainViewTest, ADiscHeldOverItsHoleWaitsForTheDelayThenTheDragEnds) {
    eng::Vec2 start;
    ASSERT_TRUE(PuzzleDriver(harness, brain).pickPoint(disc(1), &start));
    harness.down(start.x, start.y);
    eng::Vec2 goal = goalFor(1);
    for (int i = 1; i <= 20; ++i) harness.move(start.x + (goal.x - start.x) * i / 20, start.y + (goal.y - start.y) * i / 20);
    harness.advance(1.5);
    EXPECT_NE(brain->physics()->bodyOf(disc(1)), nullptr);  // still in the world at 1.9 s
    EXPECT_FALSE(brain->settingsButton()->isVisible());
    harness.advance(1.5);
    EXPECT_EQ(brain->physics()->bodyOf(disc(1)), nullptr);
    EXPECT_FALSE(brain->physics()->drag().isDragging());
    EXPECT_EQ(brain->physics()->world()->GetJointCount(), 0);
    EXPECT_TRUE(brain->settingsButton()->isVisible());
    EXPECT_EQ(harness.audio().countPlays("BrainView_4 wheel.mp3"), 1u);
    harness.advance(1.0);
    EXPECT_FLOAT_EQ(disc(1)->getPositionX(), brain->outline(1)->getPositionX());
    EXPECT_FLOAT_EQ(disc(1)->getRotation(), 0.0f);
    EXPECT_EQ(disc(1)->getZOrder(), 1);
    harness.up(goal.x, goal.y);
}

TEST_F(BrainViewTest, ADiscNeverGoesIntoAnotherDiscsHole) {
    settle();
    PuzzleDriver driver(harness, brain);
    ASSERT_TRUE(driver.dragPieceTo(disc(2), goalFor(1)));
    EXPECT_FALSE(driver.hasLeftTheWorld(disc(2)));
    ASSERT_TRUE(driver.dragPieceTo(disc(2), goalFor(2)));
    EXPECT_TRUE(driver.hasLeftTheWorld(disc(2)));
}

TEST_F(BrainViewTest, FiveDiscsInFinishAndTheKeyIsWrittenWhenThePopupShows) {
    settle();
    PuzzleDriver driver(harness, brain);
    for (int i = 1; i <= BrainView::kPieces; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(placePiece(driver, brain, i));
    }
    EXPECT_EQ(physics::bodyCount(*brain->physics()->world()), 5);
    EXPECT_TRUE(brain->isFinished());
    EXPECT_EQ(harness.audio().countPlays("its working.mp3"), 1u);
    EXPECT_FALSE(brain->settingsButton()->isVisible());
    EXPECT_FALSE(doneKey());
    EXPECT_EQ(popup(), nullptr);
    harness.advance(2.0);
    EXPECT_FALSE(doneKey());
    harness.advance(1.2);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(doneKey());
    EXPECT_EQ(popup()->getZOrder(), 10000000);
    harness.tap(384, 512);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
    EXPECT_TRUE(isExitView);
}

// Left with the back key while the completion delay runs: the dying scene writes no key,
// builds no popup and leaves the music alone, however late in the delay the key comes.
TEST_F(BrainViewTest, BackKeyDuringTheCompletionDelayWritesNothingAndKeepsTheMusic) {
    settle();
    PuzzleDriver driver(harness, brain);
    for (int i = 1; i <= BrainView::kPieces; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(placePiece(driver, brain, i));
    }
    ASSERT_TRUE(brain->isFinished());
    // The last drag held the disc for a while after it went in; the 3 s delay is nearly over.
    harness.advance(2.0);
    ASSERT_EQ(popup(), nullptr);
    harness.back();
    harness.advance(2.0);
    EXPECT_EQ(harness.sceneNames().back(), "LevelScreen");
    EXPECT_FALSE(doneKey());
    EXPECT_FALSE(harness.audio().musicPaused());
    EXPECT_EQ(harness.audio().countPlays(LevelCompleted::kJingle), 0u);
}

// The completion popup pauses the music; left with the back key (not by its own tap), the new
// hub it leads to plays the music again.
TEST_F(BrainViewTest, BackKeyOnTheCompletionPopupBringsTheMusicBackInTheHub) {
    settle();
    PuzzleDriver driver(harness, brain);
    for (int i = 1; i <= BrainView::kPieces; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(placePiece(driver, brain, i));
    }
    harness.advance(3.2);
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(harness.audio().musicPaused());
    harness.back();
    harness.advance(1.2);
    EXPECT_EQ(harness.sceneNames().back(), "LevelScreen");
    EXPECT_FALSE(harness.audio().musicPaused());
}

}  // namespace
