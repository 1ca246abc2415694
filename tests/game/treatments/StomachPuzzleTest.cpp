// Stomach_Puzzle: four organs into the body, then the heart.

#include "treatments/Stomach_Puzzle.h"

#include "PuzzleDriver.h"

#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

class StomachPuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, Stomach_Puzzle::scene());
        puzzle = runningLayer<Stomach_Puzzle>(harness);
        ASSERT_NE(puzzle, nullptr);
    }
    eng::Sprite* organ(int i) { return static_cast<eng::Sprite*>(pieceOf(puzzle, i)); }
    eng::Harness harness;
    Stomach_Puzzle* puzzle = nullptr;
};

TEST_F(StomachPuzzleTest, FourOrgansDropAtRandomXAndTheFourthShowsTheThirdOrgan) {
    EXPECT_EQ(physics::bodyCount(*puzzle->physics()->world()), 9);
    EXPECT_EQ(harness.audio().countPlays("stomach_Puzzle_liver drop.mp3"), 1u);
    // Pieces 3 and 4 share one picture, so the flip of the outline is what tells their places
    // apart.
    EXPECT_EQ(organ(4)->pictureName(), "Zuli_stomach_kidney_Orig_3.png");
    EXPECT_EQ(organ(3)->pictureName(), "Zuli_stomach_kidney_Orig_3.png");
    EXPECT_TRUE(puzzle->outline(4)->isFlipX());
    EXPECT_FALSE(puzzle->outline(3)->isFlipX());
    const float ys[] = {700, 600, 500, 400};
    const float right[] = {650, 550, 650, 550};
    for (int i = 1; i <= 4; ++i) {
        // Box2D positions are in metres and 32 points make a metre, so p.x * 32 is compared in
        // points: 200 points is 6.25 m.
        b2Vec2 p = puzzle->physics()->bodyOf(organ(i))->GetPosition();
        EXPECT_GE(p.x * 32, 200.0f) << i;
        EXPECT_LE(p.x * 32, right[i - 1]) << i;
        EXPECT_NEAR(p.y * 32, ys[i - 1], 30.0f) << i;  // one frame of falling
    }
    EXPECT_EQ(puzzle->physics()->world()->GetBodyList()->GetFixtureList() != nullptr, true);
}

TEST_F(StomachPuzzleTest, TheHeartBeatsInvisiblyFromTheStart) {
    harness.advance(0.5);
    EXPECT_EQ(puzzle->heart()->getOpacity(), 0);
    // One beat is a second long: down to 0.9 at 0.5 s and back to 1.0 at 1 s, while the opacity
    // stays 0.
    EXPECT_NEAR(puzzle->heart()->getScaleX(), 0.9f, 0.01f);
    harness.advance(0.5);
    EXPECT_NEAR(puzzle->heart()->getScaleX(), 1.0f, 0.01f);
    EXPECT_EQ(puzzle->heart()->getZOrder(), 10);
}

TEST_F(StomachPuzzleTest, TheFourthPieceFitsOnlyTheMirroredOutlineAndIsMirroredThere) {
    harness.advance(3.2);
    PuzzleDriver driver(harness, puzzle);
    // The result says that the drag was carried out, not that the piece fitted; the next two lines
    // show that it stayed loose and the outline stayed open.
    ASSERT_TRUE(driver.dragPieceTo(organ(4), goalOf(puzzle, 3)));
    EXPECT_FALSE(driver.hasLeftTheWorld(organ(4)));
    EXPECT_TRUE(puzzle->outline(3)->isVisible());
    ASSERT_TRUE(placePiece(driver, puzzle, 4));
    EXPECT_TRUE(organ(4)->isFlipX());
    EXPECT_FALSE(puzzle->outline(4)->isVisible());
    EXPECT_FLOAT_EQ(organ(4)->getPositionX(), puzzle->outline(4)->getPositionX());
    EXPECT_EQ(harness.audio().countPlays("stomach_Puzzle_fix.mp3"), 1u);
    EXPECT_GE(harness.audio().countPlays("other button.mp3"), 2u);  // the pick sound, once per drag
    // Outline 4 is already filled, and organ 3 let go over it stays in the world although it has
    // the same picture.
    ASSERT_TRUE(driver.dragPieceTo(organ(3), goalOf(puzzle, 4)));
    EXPECT_FALSE(driver.hasLeftTheWorld(organ(3)));
}

TEST_F(StomachPuzzleTest, TheHeartFadesInOnlyWhenEveryOutlineIsFilled) {
    harness.advance(3.2);
    PuzzleDriver driver(harness, puzzle);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(placePiece(driver, puzzle, i)) << i;
    EXPECT_EQ(puzzle->heart()->getOpacity(), 0);
    EXPECT_FALSE(puzzle->isFinished());
    ASSERT_TRUE(placePiece(driver, puzzle, 4));
    EXPECT_TRUE(puzzle->isFinished());
    EXPECT_EQ(puzzle->heart()->getOpacity(), 255);
    EXPECT_FALSE(puzzle->isTouchEnabled());
    EXPECT_FALSE(puzzle->settingsButton()->isVisible());
    EXPECT_EQ(harness.audio().countPlays("stomach_Puzzle_stomach_Puzzle_heart.mp3"), 1u);
    // The key is not written with the last piece but within the 3 s that follow, so it is checked
    // on both sides of the wait.
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone5"));
    harness.advance(3.0);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone5"));
    harness.tap(384, 512);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
}

TEST_F(StomachPuzzleTest, ASecondFingerEndsTheRunningDragFirst) {
    harness.advance(2.0);
    PuzzleDriver driver(harness, puzzle);
    eng::Vec2 first, second;
    // Both points are found before either finger lands, because the first drag could move the
    // bodies.
    ASSERT_TRUE(driver.pickPoint(organ(1), &first));
    ASSERT_TRUE(driver.pickPoint(organ(2), &second));
    harness.down(first.x, first.y, 0);
    EXPECT_FALSE(puzzle->settingsButton()->isVisible());
    harness.down(second.x, second.y, 1);
    // A drag holds its body with a joint, so a count of 1 means the first joint went before or as
    // the second was made.
    EXPECT_EQ(puzzle->physics()->world()->GetJointCount(), 1);
    EXPECT_EQ(puzzle->physics()->drag().draggedBody(), puzzle->physics()->bodyOf(organ(2)));
    harness.up(second.x, second.y, 1);
    EXPECT_EQ(puzzle->physics()->world()->GetJointCount(), 0);
    EXPECT_TRUE(puzzle->settingsButton()->isVisible());
    // The first finger's late lift has no drag left to end and must leave the count at 0.
    harness.up(first.x, first.y, 0);
    EXPECT_EQ(puzzle->physics()->world()->GetJointCount(), 0);
}

}  // namespace
