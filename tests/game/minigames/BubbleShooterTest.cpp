// The balloon shooter's scene: the bow's reload, one pop per arrow, nothing popped above the
// window, balloons rising once a second, and the clock ending play.

#include "MiniGameSupport.h"

#include "minigames/Bubblel_Shooter.h"

#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Given to the harness as the game to start, so it has to match the scene type named beside it
// below.
constexpr int kBalloons = 4;

using PlayingBalloons = PlayingGame<Bubblel_Shooter, kBalloons>;

// The wait of 3.02 s gives four balloons: one at the start and one each at seconds 1, 2 and 3,
// with 0.02 s to get past the last tick.
TEST(BubbleShooter, ABalloonRisesEverySecondFromBelowTheScreen) {
    PlayingBalloons run;
    Bubblel_Shooter* game = run.game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->balloons().size(), 1u);  // the first at once
    const Bubblel_Shooter::Balloon first = game->balloons()[0];  // a copy: the list grows
    // A balloon is two nodes, the picture and a hidden hit box. Their tags pair them up, always
    // the same offset apart.
    EXPECT_EQ(first.balloon->getTag(), first.hitBox->getTag() + Bubblel_Shooter::kBalloonTagOffset);
    EXPECT_EQ(first.hitBox->getTag(), Bubblel_Shooter::kFirstHitBoxTag);
    EXPECT_FALSE(first.hitBox->isVisible());
    EXPECT_GE(first.balloon->getPositionX(), 250);
    EXPECT_LE(first.balloon->getPositionX(), 700);
    run.wait(3.02);
    EXPECT_EQ(game->balloons().size(), 4u);
    // Never hit, a balloon goes on to y = 1200 (7 to 12 s) and stays there.
    run.wait(12.0);
    // 15.02 s have gone by, more than the slowest rise of 12 s, so both nodes must rest at exactly
    // the same height.
    EXPECT_EQ(first.balloon->getPositionY(), 1200);
    EXPECT_EQ(first.hitBox->getPositionY(), 1200);
}

TEST(BubbleShooter, TheHitBoxIsTheBalloonsDrawnSizeThroughItsSquash) {
    PlayingBalloons run;
    Bubblel_Shooter* game = run.game();
    ASSERT_NE(game, nullptr);
    const Bubblel_Shooter::Balloon first = game->balloons()[0];
    ASSERT_GT(first.balloon->getContentSize().width, 0);
    // Starts far above any real height, so the first frame's box replaces it.
    float shortest = 1e9f;
    for (int frame = 0; frame < 60; ++frame) {  // a second: three squashes
        run.harness().step();
        const eng::Rect box = first.hitBox->boundingBox();
        const eng::Rect drawn = first.balloon->boundingBox();
        // Bounding boxes take in the scale, so this checks the squash on both nodes, frame by
        // frame, to within half a point.
        EXPECT_NEAR(box.size.width, drawn.size.width, 0.5f) << frame;
        EXPECT_NEAR(box.size.height, drawn.size.height, 0.5f) << frame;
        shortest = std::min(shortest, box.size.height);
    }
    // The balloon (96 x 180) squashes to 0.9 of its height; the box never grows to its picture's 150.
    EXPECT_LT(shortest, first.balloon->getContentSize().height * 0.92f);
    // A hit box left at its picture's own size would give a ratio of 1 here and fail.
    EXPECT_LT(first.hitBox->boundingBox().size.width, first.hitBox->getContentSize().width * 0.75f);
}

// The waits bracket the reload: 0.3 s after the first shot the bow is still empty, after 0.3 s
// more it is ready. The second tap lands on the other side of the board, so the rotation has to
// change even though no arrow leaves.
TEST(BubbleShooter, TwoTapsWithinTheReloadFireOneArrowAndTheSecondOnlyTurnsTheBow) {
    PlayingBalloons run;
    Bubblel_Shooter* game = run.game();
    ASSERT_NE(game, nullptr);
    run.harness().tap(500, 300);
    ASSERT_EQ(game->arrows().size(), 1u);
    EXPECT_FALSE(game->canShoot());
    EXPECT_FALSE(game->loadedArrow()->isVisible());
    const float firstAim = game->bowLayer()->getRotation();
    run.wait(0.3);
    run.harness().tap(300, 700);
    EXPECT_EQ(game->arrows().size(), 1u);
    EXPECT_NE(game->bowLayer()->getRotation(), firstAim);
    EXPECT_EQ(run.plays("Bow release.mp3"), 1u);
    run.wait(0.3);
    EXPECT_TRUE(game->canShoot());
    EXPECT_TRUE(game->loadedArrow()->isVisible());
    // The same point as the tap that only turned the bow, so the reload alone decides whether an
    // arrow flies.
    run.harness().tap(300, 700);
    EXPECT_EQ(game->arrows().size(), 2u);
    // The arrow flies along the bow's line, turned as the bow was.
    EXPECT_EQ(game->arrows()[1].arrow->getRotation(), game->bowLayer()->getRotation());
}

TEST(BubbleShooter, AnArrowPopsOneBalloonAndIsParked) {
    PlayingBalloons run;
    Bubblel_Shooter* game = run.game();
    ASSERT_NE(game, nullptr);
    // One balloon is there from the start; the second comes just after the first second.
    run.wait(1.02);
    ASSERT_GE(game->balloons().size(), 2u);
    run.harness().tap(500, 300);
    ASSERT_EQ(game->arrows().size(), 1u);
    // Two balloons stopped right on the arrow's path.
    const Bubblel_Shooter::Arrow arrow = game->arrows()[0];
    // Only the hit boxes are moved, because the pop is decided between them and the arrow's
    // marker. Their rise is stopped first, or it would carry them off the path.
    for (size_t i = 0; i < 2; ++i) {
        game->balloons()[i].hitBox->stopAllActions();
        game->balloons()[i].hitBox->setPosition(arrow.marker->getPosition());
    }
    // A single frame must settle the hit: with both boxes under the marker, the score goes to 1
    // and not 2.
    run.harness().step();
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(run.plays("balloon pop.mp3"), 1u);
    EXPECT_EQ(arrow.marker->getPosition(), Bubblel_Shooter::kParking);
    EXPECT_FALSE(arrow.arrow->isVisible());
    EXPECT_EQ(game->balloons()[0].balloon->getPosition(), Bubblel_Shooter::kParking);
    EXPECT_NE(game->balloons()[1].hitBox->getPosition(), Bubblel_Shooter::kParking);
    // The second hit box still lies where the arrow was, so a marker left there would score again.
    run.wait(0.5);
    EXPECT_EQ(game->score(), 1) << "the parked arrow pops nothing more";
}

TEST(BubbleShooter, ABalloonAboveTheWindowCannotBePopped) {
    // One height on each side of the limit at 1024. The lower one shows that this setup does pop a
    // balloon, so the 0 at 1030 comes from the height alone.
    for (float y : {1020.0f, 1030.0f}) {
        PlayingBalloons run;
        Bubblel_Shooter* game = run.game();
        ASSERT_NE(game, nullptr);
        run.harness().tap(500, 300);
        ASSERT_EQ(game->arrows().size(), 1u);
        const Bubblel_Shooter::Arrow arrow = game->arrows()[0];
        // Both nodes are stopped so that neither leaves the tested height during the step.
        arrow.marker->stopAllActions();
        arrow.marker->setPosition(400, y);
        game->balloons()[0].hitBox->stopAllActions();
        game->balloons()[0].hitBox->setPosition(400, y);
        run.harness().step();
        EXPECT_EQ(game->score(), y < 1024 ? 1 : 0) << y;
    }
}

TEST(BubbleShooter, TheClockEndsPlayAndThePauseIconReactsOnTouchBegan) {
    PlayingBalloons run;
    Bubblel_Shooter* game = run.game();
    ASSERT_NE(game, nullptr);
    // The finger is still down when the pause layer is checked, so the icon can't be waiting for
    // the release.
    run.harness().down(700, 970);
    EXPECT_TRUE(game->pauseLayer()->isVisible());
    EXPECT_TRUE(game->arrows().empty()) << "a tap on the pause icon shoots nothing";
    run.harness().up(700, 970);
    // Play has to resume before the clock can be run out.
    run.tapNode(game->closeButton());
    run.playOut();
    EXPECT_TRUE(game->isGameOver());
    // Two more seconds would normally add two balloons, so an unchanged count shows that the
    // spawning has stopped.
    const size_t balloons = game->balloons().size();
    run.wait(2.0);
    EXPECT_EQ(game->balloons().size(), balloons) << "nothing rises after game over";
}

}  // namespace
