#pragma once
// The sliding game's board, apart from the scene: 7 rows (0 at the top) by 6 columns (0 at the
// left), twelve obstacles from one of three layouts, the 26 star cells, and where a slide in
// each direction ends. Corner pieces (kinds 1 to 4) are open on two sides, so the cart can stop
// on them; a drum (kind 5) stops it one cell before.

#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace booslide {

constexpr int kRows = 7;
constexpr int kCols = 6;
constexpr int kDrum = 5;

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell& other) const { return row == other.row && col == other.col; }
    bool operator!=(const Cell& other) const { return !(*this == other); }
};

struct Obstacle {
    Cell cell;
    int kind;  // 1..4 corner pieces, 5 a drum
};

enum class Direction { Up, Down, Left, Right };

// The point of a cell: (98 + 115 x col, 840 - 112 x row).
eng::Vec2 pointOf(const Cell& cell);
// The row / column whose point is within 15 points (none: 0).
int rowOf(float y);
int colOf(float x);

// Layouts 1 to 3 (anything else reads as layout 1).
const std::array<Obstacle, 12>& layout(int number);
// The star cells; the ones listed twice are drawn twice as often.
const std::array<Cell, 26>& starCells();

// Which way a swipe goes, from where the finger went down to where it is now: nothing while it
// has moved 70 points or less; up or down while it moved less than 70 across; left or right
// while it moved less than 70 up or down; a wide diagonal counts as right.
std::optional<Direction> swipeDirection(const eng::Vec2& from, const eng::Vec2& to);

class Board {
public:
    explicit Board(int layoutNumber);
    const std::array<Obstacle, 12>& obstacles() const { return *obstacles_; }
    // The kind of the obstacle on a cell (the later one in the list), 0 for none.
    int kindAt(const Cell& cell) const;
    // Where a slide from `from` ends; nothing when the cart cannot leave that way (the board's
    // edge, or a corner piece closed on that side).
    std::optional<Cell> slide(const Cell& from, Direction direction) const;
    // Whether the cart can come to rest on `to` from `from` by slides alone.
    bool canReach(const Cell& from, const Cell& to) const;
    // The fewest slides that bring the cart from `from` to rest on `to` (0 when it is there);
    // nothing when no run of slides does.
    std::optional<int> slidesBetween(const Cell& from, const Cell& to) const;
    std::vector<Cell> reachableFrom(const Cell& from) const;

private:
    const std::array<Obstacle, 12>* obstacles_;
};

}  // namespace booslide
