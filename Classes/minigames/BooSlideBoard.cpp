#include "minigames/BooSlideBoard.h"

#include <cmath>
#include <cstdlib>

namespace booslide {

namespace {

constexpr float kLeftX = 98.0f;
constexpr float kColumnStep = 115.0f;
constexpr float kTopY = 840.0f;
constexpr float kRowStep = 112.0f;
constexpr float kCellTolerance = 15.0f;
constexpr float kSwipe = 70.0f;

const std::array<std::array<Obstacle, 12>, 3> kLayouts = {{
    {{{{0, 0}, 4}, {{1, 0}, 3}, {{1, 2}, 2}, {{1, 4}, 4}, {{2, 0}, 5}, {{2, 5}, 2},
      {{3, 3}, 5}, {{3, 4}, 5}, {{4, 3}, 5}, {{4, 5}, 1}, {{5, 2}, 4}, {{6, 0}, 5}}},
    {{{{2, 0}, 4}, {{1, 0}, 3}, {{0, 2}, 2}, {{0, 3}, 4}, {{5, 3}, 5}, {{2, 5}, 2},
      {{3, 3}, 5}, {{3, 4}, 5}, {{4, 3}, 5}, {{4, 5}, 1}, {{2, 2}, 2}, {{6, 1}, 5}}},
    {{{{1, 0}, 5}, {{1, 2}, 5}, {{0, 0}, 5}, {{5, 3}, 5}, {{2, 5}, 5}, {{1, 5}, 5},
      {{6, 0}, 5}, {{3, 5}, 5}, {{4, 3}, 5}, {{4, 5}, 5}, {{2, 2}, 5}, {{6, 1}, 5}}},
}};

const std::array<Cell, 26> kStarCells = {{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 1}, {1, 4}, {1, 4}, {2, 1},
                                          {2, 4}, {2, 4}, {3, 0}, {3, 2}, {3, 2}, {4, 0}, {4, 2}, {4, 4}, {5, 0},
                                          {5, 2}, {5, 2}, {5, 4}, {5, 5}, {6, 2}, {6, 3}, {6, 4}, {6, 5}}};

// What a corner piece does to a slide: which sides it is closed on (the cart standing on it
// cannot leave that way) and which directions stop the cart on it rather than before it.
struct KindRule {
    bool cannotLeaveUp, cannotLeaveDown, cannotLeaveLeft, cannotLeaveRight;
};
constexpr KindRule kKindRules[6] = {
    {false, false, false, false},  // none
    {false, true, false, true},    // 1: open top and left
    {true, false, false, true},    // 2: open bottom and left
    {false, true, true, false},    // 3: open top and right
    {true, false, true, false},    // 4: open bottom and right
    {false, false, false, false},  // drum (the cart is never on it)
};

bool cannotLeave(int kind, Direction direction) {
    const KindRule& rule = kKindRules[kind >= 0 && kind <= 5 ? kind : 0];
    switch (direction) {
        case Direction::Up: return rule.cannotLeaveUp;
        case Direction::Down: return rule.cannotLeaveDown;
        case Direction::Left: return rule.cannotLeaveLeft;
        case Direction::Right: return rule.cannotLeaveRight;
    }
    return false;
}

// A slide onto an obstacle of `kind` in `direction` ends on it (open side) or one cell before.
// Moving the way a corner piece cannot be left means entering it by an open side.
bool stopsOnIt(int kind, Direction direction) { return kind != kDrum && cannotLeave(kind, direction); }

int nearestIndex(float value, float first, float step, int count) {
    for (int i = 0; i < count; ++i) {
        if (std::fabs(value - (first + step * static_cast<float>(i))) <= kCellTolerance) return i;
    }
    return 0;
}

}  // namespace

eng::Vec2 pointOf(const Cell& cell) {
    return {kLeftX + kColumnStep * static_cast<float>(cell.col), kTopY - kRowStep * static_cast<float>(cell.row)};
}

int rowOf(float y) { return nearestIndex(-y, -kTopY, kRowStep, kRows); }
int colOf(float x) { return nearestIndex(x, kLeftX, kColumnStep, kCols); }

const std::array<Obstacle, 12>& layout(int number) {
    return kLayouts[static_cast<size_t>(number >= 1 && number <= 3 ? number - 1 : 0)];
}

const std::array<Cell, 26>& starCells() { return kStarCells; }

std::optional<Direction> swipeDirection(const eng::Vec2& from, const eng::Vec2& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::hypot(dx, dy) <= kSwipe) return std::nullopt;
    if (dy > 0 && std::fabs(dx) < kSwipe) return Direction::Up;
    if (dy < 0 && std::fabs(dx) < kSwipe) return Direction::Down;
    if (dx < 0 && std::fabs(dy) < kSwipe) return Direction::Left;
    return Direction::Right;
}

Board::Board(int layoutNumber) : obstacles_(&layout(layoutNumber)) {}

int Board::kindAt(const Cell& cell) const {
    int kind = 0;
    for (const Obstacle& obstacle : *obstacles_) {
        if (obstacle.cell == cell) kind = obstacle.kind;
    }
    return kind;
}

std::optional<Cell> Board::slide(const Cell& from, Direction direction) const {
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int step = (direction == Direction::Up || direction == Direction::Left) ? -1 : 1;
    const int position = vertical ? from.row : from.col;
    const int last = step < 0 ? 0 : (vertical ? kRows - 1 : kCols - 1);
    if (position == last || cannotLeave(kindAt(from), direction)) return std::nullopt;

    // The nearest obstacle ahead in the cart's row or column (on ties, the later one listed).
    const Obstacle* nearest = nullptr;
    int nearestDistance = 0;
    for (const Obstacle& obstacle : *obstacles_) {
        const bool inLine = vertical ? obstacle.cell.col == from.col : obstacle.cell.row == from.row;
        const int distance = ((vertical ? obstacle.cell.row : obstacle.cell.col) - position) * step;
        if (!inLine || distance <= 0) continue;
        if (!nearest || distance <= nearestDistance) {
            nearest = &obstacle;
            nearestDistance = distance;
        }
    }
    const int end = !nearest ? last
                             : position + step * (stopsOnIt(nearest->kind, direction) ? nearestDistance
                                                                                      : nearestDistance - 1);
    return vertical ? Cell{end, from.col} : Cell{from.row, end};
}

std::vector<Cell> Board::reachableFrom(const Cell& from) const {
    std::vector<Cell> seen{from};
    for (size_t next = 0; next < seen.size(); ++next) {
        for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const std::optional<Cell> end = slide(seen[next], direction);
            if (!end) continue;
            bool known = false;
            for (const Cell& cell : seen) known = known || cell == *end;
            if (!known) seen.push_back(*end);
        }
    }
    return seen;
}

bool Board::canReach(const Cell& from, const Cell& to) const { return slidesBetween(from, to).has_value(); }

// Breadth first over the slides, so the first time `to` comes up is by the fewest.
std::optional<int> Board::slidesBetween(const Cell& from, const Cell& to) const {
    std::array<int, kRows * kCols> slides;
    slides.fill(-1);
    const auto at = [&slides](const Cell& cell) -> int& {
        return slides[static_cast<size_t>(cell.row * kCols + cell.col)];
    };
    std::vector<Cell> queue{from};
    at(from) = 0;
    for (size_t next = 0; next < queue.size(); ++next) {
        const Cell cell = queue[next];
        if (cell == to) return at(cell);
        for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const std::optional<Cell> end = slide(cell, direction);
            if (!end || at(*end) >= 0) continue;
            at(*end) = at(cell) + 1;
            queue.push_back(*end);
        }
    }
    return std::nullopt;
}

}  // namespace booslide
