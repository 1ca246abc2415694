// The sliding game's board: cell points, swipe directions, where slides end against drums and
// corner pieces, and which star cells the cart can get to.

#include "minigames/BooSlideBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using booslide::Board;
using booslide::Cell;
using booslide::Direction;

TEST(BooSlideBoard, CellPointsAndTheirRowsAndColumns) {
    EXPECT_EQ(booslide::pointOf({0, 0}), eng::Vec2(98, 840));
    EXPECT_EQ(booslide::pointOf({6, 5}), eng::Vec2(673, 168));
    EXPECT_EQ(booslide::pointOf({5, 2}), eng::Vec2(328, 280));
    struct Case {
        float value;
        int row, col;
    };
    // Within 15 points of a point reads that row/column; anything else reads 0.
    for (const Case& c : {Case{840, 0, -1}, Case{728 + 15, 1, -1}, Case{168 - 14, 6, -1}, Case{700, 0, -1},
                          Case{213, -1, 1}, Case{673 + 15, -1, 5}, Case{150, -1, 0}}) {
        if (c.row >= 0) {
            EXPECT_EQ(booslide::rowOf(c.value), c.row) << c.value;
        }
        if (c.col >= 0) {
            EXPECT_EQ(booslide::colOf(c.value), c.col) << c.value;
        }
    }
}

TEST(BooSlideBoard, ASwipeCountsOnlyPastSeventyPoints) {
    const eng::Vec2 from(300, 500);
    struct Case {
        eng::Vec2 to;
        std::optional<Direction> direction;
    };
    const Case cases[] = {
        {{300, 570}, std::nullopt},           // exactly 70: not yet
        {{300, 571}, Direction::Up},          {{300, 420}, Direction::Down},
        {{229, 500}, Direction::Left},        {{371, 500}, Direction::Right},
        {{250, 560}, Direction::Up},          // 50 across, 60 up: 78 in all
        {{380, 420}, Direction::Right},       // a wide diagonal (80 and 80) goes right
        {{220, 580}, Direction::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(booslide::swipeDirection(from, c.to), c.direction) << c.to.x << "," << c.to.y;
    }
}

struct SlideCase {
    Cell from;
    Direction direction;
    std::optional<Cell> end;
};

void expectSlides(const Board& board, const std::vector<SlideCase>& cases) {
    for (const SlideCase& c : cases) {
        EXPECT_EQ(board.slide(c.from, c.direction), c.end)
            << "from " << c.from.row << "," << c.from.col << " direction " << static_cast<int>(c.direction);
    }
}

TEST(BooSlideBoard, InTheDrumLayoutTheCartStopsOneCellBeforeADrum) {
    const Board board(3);
    expectSlides(board, {
                            {{5, 2}, Direction::Right, Cell{5, 2}},  // drum (5,3) next door: it stays
                            {{5, 2}, Direction::Up, Cell{3, 2}},     // the nearer of drums (2,2), (1,2)
                            {{5, 2}, Direction::Down, Cell{6, 2}},   // the edge
                            {{5, 2}, Direction::Left, Cell{5, 0}},   // nothing in the way
                            {{3, 0}, Direction::Up, Cell{2, 0}},     // drum (1,0)
                            {{0, 3}, Direction::Right, Cell{0, 5}},
                        });
    // Never onto a drum, from anywhere.
    for (int row = 0; row < booslide::kRows; ++row) {
        for (int col = 0; col < booslide::kCols; ++col) {
            if (board.kindAt({row, col})) continue;
            for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                if (const std::optional<Cell> end = board.slide({row, col}, d)) {
                    EXPECT_EQ(board.kindAt(*end), 0);
                }
            }
        }
    }
}

TEST(BooSlideBoard, CornerPiecesAreEnteredAndLeftByTheirOpenSidesOnly) {
    const Board board(1);
    expectSlides(board, {
                            // Kind 1 at (4,5), open top and left: down does nothing from it; up
                            // reaches kind 2 at (2,5), open at the bottom, and stops on it; left
                            // stops before drum (4,3).
                            {{4, 5}, Direction::Down, std::nullopt},
                            {{4, 5}, Direction::Up, Cell{2, 5}},
                            {{4, 5}, Direction::Left, Cell{4, 4}},
                            {{4, 4}, Direction::Right, Cell{4, 5}},  // in by its open left side
                            // Kind 4 at (5,2), open bottom and right.
                            {{5, 2}, Direction::Up, std::nullopt},
                            {{5, 2}, Direction::Left, std::nullopt},
                            {{5, 2}, Direction::Down, Cell{6, 2}},
                            {{5, 2}, Direction::Right, Cell{5, 5}},
                            {{5, 5}, Direction::Left, Cell{5, 2}},  // in by its open right side
                            {{3, 2}, Direction::Down, Cell{4, 2}},  // its top is closed: one before
                            // Kind 3 at (1,0), open top and right, under kind 4 at (0,0).
                            {{1, 1}, Direction::Left, Cell{1, 0}},
                            {{1, 0}, Direction::Down, std::nullopt},
                            {{1, 0}, Direction::Up, Cell{0, 0}},
                        });
}

TEST(BooSlideBoard, TheBoardsEdgeStopsNothingFurther) {
    const Board board(3);
    EXPECT_EQ(board.slide({0, 3}, Direction::Up), std::nullopt);
    EXPECT_EQ(board.slide({6, 3}, Direction::Down), std::nullopt);
    EXPECT_EQ(board.slide({3, 0}, Direction::Left), std::nullopt);
    EXPECT_EQ(board.slide({3, 5}, Direction::Right), std::nullopt);
}

TEST(BooSlideBoard, StarCellsTheCartCanNeverStopOnFromItsStart) {
    struct Case {
        int layout;
        int unreachableDraws;
    };
    for (const Case& c : {Case{1, 6}, Case{2, 14}, Case{3, 11}}) {
        const Board board(c.layout);
        int unreachable = 0;
        for (const Cell& cell : booslide::starCells()) unreachable += board.canReach({5, 2}, cell) ? 0 : 1;
        EXPECT_EQ(unreachable, c.unreachableDraws) << "layout " << c.layout;
        // Every cell the search finds is one a slide really ends on, and none is an obstacle
        // the cart could not stand on.
        for (const Cell& cell : board.reachableFrom({5, 2})) EXPECT_NE(board.kindAt(cell), booslide::kDrum);
    }
}

TEST(BooSlideBoard, TheFewestSlidesBetweenTwoCells) {
    struct Case {
        int layout;
        Cell from, to;
        std::optional<int> slides;
    };
    const Case cases[] = {
        {1, {5, 2}, {5, 2}, 0},
        {1, {5, 2}, {6, 2}, 1},              // straight down
        {1, {5, 2}, {6, 4}, 11},             // round the corner pieces
        {2, {5, 2}, {0, 2}, 14},
        {3, {5, 2}, {0, 1}, 4},
        {3, {5, 2}, {0, 3}, std::nullopt},  // no slide ends there
    };
    for (const Case& c : cases) {
        const Board board(c.layout);
        EXPECT_EQ(board.slidesBetween(c.from, c.to), c.slides)
            << "layout " << c.layout << " to " << c.to.row << "," << c.to.col;
        EXPECT_EQ(board.canReach(c.from, c.to), c.slides.has_value());
    }
    // Each cell one slide further than the nearest of the cells a slide leads to from it.
    for (int number = 1; number <= 3; ++number) {
        const Board board(number);
        for (const Cell& cell : board.reachableFrom({5, 2})) {
            const std::optional<int> slides = board.slidesBetween({5, 2}, cell);
            ASSERT_TRUE(slides.has_value());
            if (cell == Cell{5, 2}) continue;
            int nearestBefore = 1000;
            for (const Cell& before : board.reachableFrom({5, 2})) {
                for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                    if (board.slide(before, d) == std::optional<Cell>(cell)) {
                        nearestBefore = std::min(nearestBefore, *board.slidesBetween({5, 2}, before));
                    }
                }
            }
            EXPECT_EQ(*slides, nearestBefore + 1) << "layout " << number;
        }
    }
}

TEST(BooSlideBoard, FromEveryCellTheCartCanStandOnSomeStarCellIsWithinFourSlides) {
    for (int number = 1; number <= 3; ++number) {
        const Board board(number);
        for (const Cell& cart : board.reachableFrom({5, 2})) {
            int nearest = 1000;
            for (const Cell& star : booslide::starCells()) {
                const std::optional<int> slides = board.slidesBetween(cart, star);
                if (star != cart && slides) nearest = std::min(nearest, *slides);
            }
            EXPECT_LE(nearest, 4) << "layout " << number << ", cart at " << cart.row << "," << cart.col;
        }
    }
}

}  // namespace
