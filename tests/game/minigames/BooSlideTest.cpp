// The sliding game's scene: swipes (the 70-point threshold, one slide per touch, none while the
// cart slides), the star (never on the cart, always somewhere the cart can stop, moving on
// after 10 s, scoring 1 when driven over) and the HUD 10 points higher.

#include "MiniGameSupport.h"

#include "minigames/Boo_Slide.h"

#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

namespace {

constexpr int kSliding = 1;
using booslide::Cell;

struct PlayingSlide : PlayingGame<Boo_Slide, kSliding> {
    using PlayingGame::PlayingGame;
    // A swipe by (dx, dy) from the middle of the board, over a few frames, then lifted.
    void swipe(float dx, float dy) {
        harness().drag(384, 500, 384 + dx, 500 + dy, 0.1);
        wait(0.2);
    }
    // The star somewhere the cart never goes in this test.
    void parkStar() { game()->star()->setPosition(100000, 10000000); }
};

TEST(BooSlide, ASwipeOfSeventyPointsOrLessMovesNothing) {
    PlayingSlide run;
    Boo_Slide* game = run.game();
    ASSERT_NE(game, nullptr);
    run.parkStar();
    const Cell before = game->cartCell();
    run.swipe(0, 70);
    run.swipe(-49, -49);  // 69.3 in all
    EXPECT_EQ(game->cartCell(), before);
    EXPECT_EQ(run.plays("sliding.mp3"), 0u);
}

TEST(BooSlide, OneSlidePerTouchAndNoneWhileTheCartSlides) {
    PlayingSlide run;
    Boo_Slide* game = run.game();
    ASSERT_NE(game, nullptr);
    run.parkStar();
    // Down from the start cell reaches row 6 in every layout (nothing below (5,2) but its own
    // piece in layout 1, which is open at the bottom).
    run.harness().down(384, 500);
    run.harness().move(384, 420);  // 80 down: the slide
    run.harness().step();
    EXPECT_TRUE(game->isSliding());
    EXPECT_EQ(game->cartCell(), (Cell{6, 2}));
    run.harness().move(600, 420);  // then far right in the same touch: nothing
    run.harness().step();
    run.harness().up(600, 420);
    run.wait(0.3);
    EXPECT_EQ(game->cartCell(), (Cell{6, 2}));
    EXPECT_EQ(game->cart()->getPosition(), booslide::pointOf({6, 2}));
    EXPECT_EQ(run.plays("sliding.mp3"), 1u);

    // A touch that begins while the cart is still sliding never slides it.
    run.harness().down(384, 500);
    run.harness().move(384, 600);
    run.harness().step();
    ASSERT_TRUE(game->isSliding());
    run.harness().up(384, 600);
    run.harness().down(384, 500);
    run.harness().move(600, 500);
    run.harness().step();
    run.harness().up(600, 500);
    run.wait(0.3);
    EXPECT_EQ(run.plays("sliding.mp3"), 2u);
    EXPECT_EQ(game->cartCell().col, 2) << "the second touch started mid-slide";
}

TEST(BooSlide, TheStarIsNeverOnTheCartAndAlwaysWhereTheCartCanStop) {
    PlayingSlide run;
    Boo_Slide* game = run.game();
    ASSERT_NE(game, nullptr);
    for (const Cell& cartAt : booslide::starCells()) {
        if (!game->board().canReach({5, 2}, cartAt)) continue;
        game->placeCartForTest(cartAt);
        for (int draw = 0; draw < 40; ++draw) {
            game->Generate_Star();
            const eng::Vec2 star = game->star()->getPosition();
            const Cell starCell{booslide::rowOf(star.y), booslide::colOf(star.x)};
            EXPECT_NE(starCell, cartAt);
            EXPECT_TRUE(game->board().canReach(cartAt, starCell)) << starCell.row << "," << starCell.col;
            EXPECT_TRUE(game->star()->isVisible());
        }
    }
}

TEST(BooSlide, EveryStarIsDrawnWithinFourSlidesOfTheCartInEveryLayout) {
    std::set<int> layouts;
    for (uint64_t seed = 1; layouts.size() < 3 && seed < 40; ++seed) {
        GameBoot boot;
        boot.seed = seed;
        PlayingSlide run(boot);
        Boo_Slide* game = run.game();
        ASSERT_NE(game, nullptr);
        if (!layouts.insert(game->layoutNumber()).second) continue;
        // Wherever the cart can stand, every star drawn is a few slides away.
        for (const Cell& cartAt : game->board().reachableFrom({5, 2})) {
            game->placeCartForTest(cartAt);
            for (int draw = 0; draw < 30; ++draw) {
                game->Generate_Star();
                const eng::Vec2 star = game->star()->getPosition();
                const Cell starCell{booslide::rowOf(star.y), booslide::colOf(star.x)};
                const std::optional<int> slides = game->board().slidesBetween(cartAt, starCell);
                ASSERT_TRUE(slides.has_value()) << "layout " << game->layoutNumber();
                EXPECT_GE(*slides, 1);
                EXPECT_LE(*slides, Boo_Slide::kMostSlides)
                    << "layout " << game->layoutNumber() << ": cart at " << cartAt.row << "," << cartAt.col
                    << ", star at " << starCell.row << "," << starCell.col;
            }
        }
    }
    EXPECT_EQ(layouts.size(), 3u);
}

TEST(BooSlide, TheStarMovesOnAfterTenSeconds) {
    PlayingSlide run;
    Boo_Slide* game = run.game();
    ASSERT_NE(game, nullptr);
    game->Generate_Star();
    run.wait(10.5);
    EXPECT_EQ(game->starSeconds(), 10);
    run.wait(1.0);
    EXPECT_EQ(game->starSeconds(), 0) << "drawn again on the 11th second";
}

TEST(BooSlide, DrivingOverTheStarScoresOneAndANewStarFollows) {
    PlayingSlide run;
    Boo_Slide* game = run.game();
    ASSERT_NE(game, nullptr);
    // The cart slides down from (5,2) to (6,2) in every layout: the star waits there.
    game->star()->setPosition(booslide::pointOf({6, 2}));
    run.swipe(0, -100);
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(game->scoreLabel()->getString(), "1");
    bool plusOne = false;
    for (eng::Node* child : game->getChildren()) {
        if (auto* label = dynamic_cast<eng::OutlinedLabel*>(child)) {
            plusOne = plusOne || label->fillLabel()->getString() == "+1";
        }
    }
    EXPECT_TRUE(plusOne);
    // 0.15 s later the next star is out, not on the cart.
    run.wait(0.2);
    EXPECT_TRUE(game->star()->isVisible());
    EXPECT_NE(game->star()->getPosition(), booslide::pointOf({6, 2}));
    run.wait(0.3);
    EXPECT_EQ(game->score(), 1) << "one point per star";
    run.wait(0.6);
    for (eng::Node* child : game->getChildren()) {
        if (auto* label = dynamic_cast<eng::OutlinedLabel*>(child)) {
            EXPECT_NE(label->fillLabel()->getString(), "+1") << "gone once faded, its picture with it";
        }
    }
}

TEST(BooSlide, TheHudAndItsTargetSitTenPointsHigher) {
    GameBoot boot;
    boot.shopMode = true;
    MiniGameRun run(kSliding, boot);
    Boo_Slide* game = run.game<Boo_Slide>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->timeLabel()->getPosition(), eng::Vec2(140, 976));
    EXPECT_EQ(game->pauseIcon()->getPosition(), eng::Vec2(700, 980));
    EXPECT_EQ(game->scoreLabel()->getPosition(), eng::Vec2(500, 956));
    ASSERT_NE(game->targetLabel(), nullptr);
    EXPECT_EQ(game->targetLabel()->getPosition(), eng::Vec2(300, 956));
    EXPECT_EQ(game->targetLabel()->getString(), "15");
}

}  // namespace
