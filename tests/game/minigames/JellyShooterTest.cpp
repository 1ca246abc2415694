// The jelly shooter's scene: the aiming and firing bands (311 and 870), one ball at a time below
// 612, pops for 2 points, and the early end when a jelly comes down to 350.

#include "MiniGameSupport.h"

#include "minigames/ShootTheJelly_Playarea.h"

#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

constexpr int kJellies = 6;

using PlayingJellies = PlayingGame<ShootTheJelly_Playarea, kJellies>;

// Each case starts a fresh game, so no ball from an earlier case can hold back a shot. The heights
// come in pairs around the two edges: 310 and 311 at the bottom, 869 and 870 at the top.
TEST(JellyShooter, TouchesBelow311NeitherAimNorFireAndFrom870TheyOnlyAim) {
    struct Case {
        float y;
        bool aims;
        bool fires;
    };
    for (const Case& c : {Case{310, false, false}, Case{311, true, true}, Case{869, true, true}, Case{870, true, false},
                          Case{960, true, false}}) {
        PlayingJellies run;
        ShootTheJelly_Playarea* game = run.game();
        ASSERT_NE(game, nullptr);
        run.harness().tap(100, c.y);
        // Aiming is read as a rotation other than zero, which is why the tap lies well off to one
        // side, at x = 100.
        EXPECT_EQ(game->character()->getRotation() != 0.0f, c.aims) << c.y;
        EXPECT_EQ(game->balls().size(), c.fires ? 1u : 0u) << c.y;
    }
}

TEST(JellyShooter, HoldingTheFingerFiresANewBallOnlyOnceTheLastIsAbove612) {
    PlayingJellies run;
    ShootTheJelly_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.harness().down(384, 700);
    ASSERT_EQ(game->balls().size(), 1u);
    run.harness().move(390, 700);
    EXPECT_TRUE(game->isFiringEveryFrame());
    size_t shots = game->balls().size();
    for (int frame = 0; frame < 120; ++frame) {
        // The last ball's height is taken before the step, because a shot during the step makes
        // back() the new ball.
        const float lastY = game->balls().back()->getPositionY();
        run.harness().step();
        if (game->balls().size() > shots) {
            EXPECT_GE(lastY, ShootTheJelly_Playarea::kOneBallBelow) << "frame " << frame;
            shots = game->balls().size();
        }
    }
    // The count includes the shot from the first touch, so 2 means the held finger fired at least
    // once more.
    EXPECT_GE(shots, 2u);
    EXPECT_LE(shots, 6u);
    run.harness().up(390, 700);
    EXPECT_FALSE(game->isFiringEveryFrame());
}

TEST(JellyShooter, ABallThatMeetsAJellyPopsItForTwoPoints) {
    PlayingJellies run;
    ShootTheJelly_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.wait(1.75);
    ASSERT_EQ(game->jellies().size(), 1u);
    run.harness().tap(384, 700);
    ASSERT_EQ(game->balls().size(), 1u);
    eng::Sprite* jelly = game->jellies()[0];
    eng::Sprite* ball = game->balls()[0];
    // Its own actions would go on moving the jelly away from where the next line puts it, 60 above
    // the ball and slightly to one side, in the path of the shot.
    jelly->stopAllActions();
    jelly->setPosition(ball->getPosition() + eng::Vec2(10, 60));
    run.wait(0.3);
    EXPECT_EQ(game->score(), 2);
    EXPECT_EQ(jelly->getPosition(), ShootTheJelly_Playarea::kParking);
    EXPECT_EQ(ball->getPosition(), ShootTheJelly_Playarea::kParking);
    EXPECT_FALSE(jelly->isVisible());
    // Either sound may play, so the sum checks that exactly one did.
    EXPECT_EQ(run.plays("Monster  kill (1).mp3") + run.plays("Monster  kill (2).mp3"), 1u);
    // The ball was spent: the next tap fires at once.
    run.harness().tap(384, 700);
    // The spent ball stays in balls(), so a second shot makes the size 2.
    EXPECT_EQ(game->balls().size(), 2u);
}

TEST(JellyShooter, AJellyAt350EndsTheGameEarlyAndParkedJelliesNeverCount) {
    for (bool parked : {true, false}) {
        PlayingJellies run;
        ShootTheJelly_Playarea* game = run.game();
        ASSERT_NE(game, nullptr);
        run.wait(1.75);
        ASSERT_EQ(game->jellies().size(), 1u);
        eng::Sprite* jelly = game->jellies()[0];
        jelly->stopAllActions();
        // 350 is the limit itself, so this also checks that reaching it is enough.
        jelly->setPosition(parked ? ShootTheJelly_Playarea::kParking : eng::Vec2(300, 350));
        run.harness().step(2);
        EXPECT_EQ(game->isGameOver(), !parked) << parked;
        if (!parked) {
            // Time left on the clock proves that the jelly ended the game.
            EXPECT_GT(game->timeLeft(), 50) << "before the clock ran out";
            EXPECT_FALSE(jelly->isVisible());
            // Two seconds is longer than the 1.7 between jellies, so another would have appeared
            // if they were still coming.
            run.wait(2.0);
            EXPECT_EQ(game->jellies().size(), 1u) << "no more jellies after the end";
        }
    }
}

TEST(JellyShooter, JelliesComeEvery1Point7SecondsAndHideWhenTheClockEnds) {
    PlayingJellies run;
    ShootTheJelly_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->jellies().empty());
    run.wait(1.75);
    ASSERT_EQ(game->jellies().size(), 1u);
    EXPECT_EQ(game->jellies()[0]->getTag(), ShootTheJelly_Playarea::kFirstJellyTag);
    EXPECT_GE(game->jellies()[0]->getPositionX(), 100);
    EXPECT_LE(game->jellies()[0]->getPositionX(), 700);
    // This makes 3.45 seconds in all: past the second jelly at 3.4 and short of the third at 5.1.
    run.wait(1.7);
    EXPECT_EQ(game->jellies().size(), 2u);
    // Keep them from the early end, then let the clock run out.
    for (int second = 0; second < 62 && !game->isGameOver(); ++second) {
        // Repeated each second because new jellies keep arriving; each is put back at 800 long
        // before it could come down to 350.
        for (eng::Sprite* jelly : game->jellies()) {
            jelly->stopAllActions();
            jelly->setPositionY(800);
        }
        run.wait(1.0);
    }
    ASSERT_TRUE(game->isGameOver());
    EXPECT_EQ(game->timeLeft(), 0);
    for (eng::Sprite* jelly : game->jellies()) EXPECT_FALSE(jelly->isVisible());
}

}  // namespace
