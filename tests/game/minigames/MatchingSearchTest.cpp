// The matching game's group search on laid-out heaps: neighbours by the measured gaps, the
// directional flood fill, and the gaps' fallback when the heap had not settled.

#include "minigames/MatchingSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A settled heap: centres 98.5 x 88.4 points apart, as the physics leaves them.
constexpr float kLeft = 87.0f;
constexpr float kBottom = 184.0f;
constexpr float kStepX = 98.5f;
constexpr float kStepY = 88.4f;

const eng::Color3B kRed{255, 0, 0};
const eng::Color3B kGreen{0, 255, 0};
const eng::Color3B kViolet{212, 111, 249};
const eng::Color3B kCyan{0, 255, 255};

eng::Color3B colourOf(char c) {
    switch (c) {
        case 'R': return kRed;
        case 'G': return kGreen;
        case 'V': return kViolet;
        default: return kCyan;
    }
}

// Where a heap cell (from the bottom, from the left) lies, and which piece lies there: the
// names run backwards through the heap, so a piece's name never says where it is.
using Spot = std::pair<int, int>;  // (heap row from the bottom, column)
MatchCell pieceAt(Spot spot) {
    const int index = MatchingSearch::kPieces - 1 - (spot.first * MatchingSearch::kCols + spot.second);
    return MatchingSearch::cellOf(index);
}

// Rows of the picture from the top of the heap down, one letter per piece: R G V C.
MatchingSearch::Pieces heap(const std::vector<std::string>& picture) {
    MatchingSearch::Pieces pieces;
    const int rows = static_cast<int>(picture.size());
    for (int line = 0; line < rows; ++line) {
        const int row = rows - 1 - line;
        for (int col = 0; col < MatchingSearch::kCols; ++col) {
            MatchPiece& piece = pieces[static_cast<size_t>(MatchingSearch::indexOf(pieceAt({row, col})))];
            piece.position = {kLeft + kStepX * col, kBottom + kStepY * row};
            piece.colour = colourOf(picture[static_cast<size_t>(line)][static_cast<size_t>(col)]);
        }
    }
    return pieces;
}

// The spots of a group, to compare sets.
std::set<Spot> spotsOf(const std::vector<MatchCell>& group) {
    std::set<Spot> spots;
    for (const MatchCell& cell : group) {
        const int at = MatchingSearch::kPieces - 1 - MatchingSearch::indexOf(cell);
        spots.insert({at / MatchingSearch::kCols, at % MatchingSearch::kCols});
    }
    return spots;
}

MatchingSearch settledSearch() {
    MatchingSearch search;
    search.setGaps(kStepX + 2, kStepY + 2);
    return search;
}

// A checkerboard of red and green: no piece has a same-coloured side neighbour, but every one
// has same-coloured pieces at its corners.
const std::vector<std::string> kCheckerboard = {"RGRGRGR", "GRGRGRG", "RGRGRGR", "GRGRGRG",
                                                "RGRGRGR", "GRGRGRG", "RGRGRGR", "GRGRGRG"};

std::vector<std::string> checkerboardWith(const std::vector<std::pair<Spot, char>>& changes) {
    std::vector<std::string> picture = kCheckerboard;
    for (const auto& change : changes) {
        const Spot spot = change.first;
        picture[static_cast<size_t>(7 - spot.first)][static_cast<size_t>(spot.second)] = change.second;
    }
    return picture;
}

TEST(MatchingSearch, GroupsOfEveryShapeAreFoundWholeFromEachOfTheirPieces) {
    struct Case {
        const char* name;
        std::vector<Spot> group;  // all cyan over the checkerboard
    };
    const Case cases[] = {
        {"a lone piece", {{3, 3}}},
        {"two side by side", {{0, 2}, {0, 3}}},
        {"three in a row", {{0, 2}, {0, 3}, {0, 4}}},
        {"three in a column", {{2, 6}, {3, 6}, {4, 6}}},
        {"an L", {{4, 1}, {3, 1}, {2, 1}, {2, 2}, {2, 3}}},
        {"an upside-down L", {{5, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 6}}},
        {"a U", {{3, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}}},
        {"an upside-down U", {{7, 3}, {7, 4}, {7, 5}, {6, 3}, {5, 3}, {6, 5}, {5, 5}}},
        {"a ring", {{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 5}, {3, 3}, {3, 4}, {3, 5}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Spot, char>> changes;
        for (const Spot& spot : c.group) changes.emplace_back(spot, 'C');
        const MatchingSearch::Pieces pieces = heap(checkerboardWith(changes));
        const std::set<Spot> expected(c.group.begin(), c.group.end());
        for (const Spot& start : c.group) {
            MatchingSearch search = settledSearch();
            const std::vector<MatchCell> group = search.findGroup(pieces, pieceAt(start));
            EXPECT_EQ(spotsOf(group), expected) << c.name << " from (" << start.first << "," << start.second << ")";
            EXPECT_EQ(group.size(), expected.size()) << c.name << ": a piece listed twice";
        }
    }
}

TEST(MatchingSearch, PiecesTouchingOnlyAtACornerAreNotNeighbours) {
    const MatchingSearch::Pieces pieces = heap(kCheckerboard);
    MatchingSearch search = settledSearch();
    for (const Spot& start : {Spot{0, 0}, Spot{3, 3}, Spot{7, 6}}) {
        EXPECT_EQ(search.findGroup(pieces, pieceAt(start)).size(), 1u) << start.first << "," << start.second;
    }
    // The corner piece of (3, 3) is none of its four neighbours.
    const MatchCell p = pieceAt({3, 3});
    const MatchCell corner = pieceAt({4, 4});
    for (const MatchCell& n : {search.Get_Left(pieces, p), search.Get_Right(pieces, p), search.Get_Up(pieces, p),
                               search.Get_Down(pieces, p)}) {
        EXPECT_FALSE(n == corner);
        EXPECT_TRUE(n.valid());
    }
}

TEST(MatchingSearch, NeighboursFollowWhereThePiecesLieNotTheirNames) {
    const MatchingSearch::Pieces pieces = heap(kCheckerboard);
    MatchingSearch search = settledSearch();
    const MatchCell p = pieceAt({2, 3});
    EXPECT_TRUE(search.Get_Left(pieces, p) == pieceAt({2, 2}));
    EXPECT_TRUE(search.Get_Right(pieces, p) == pieceAt({2, 4}));
    EXPECT_TRUE(search.Get_Up(pieces, p) == pieceAt({3, 3}));
    EXPECT_TRUE(search.Get_Down(pieces, p) == pieceAt({1, 3}));
}

TEST(MatchingSearch, TheEdgesOfTheHeapEndTheirSearchAtNothing) {
    const MatchingSearch::Pieces pieces = heap(kCheckerboard);
    MatchingSearch search = settledSearch();
    const MatchCell none;
    EXPECT_TRUE(search.Get_Left(pieces, pieceAt({4, 0})) == none);
    EXPECT_TRUE(search.Get_Right(pieces, pieceAt({4, 6})) == none);
    EXPECT_TRUE(search.Get_Down(pieces, pieceAt({0, 2})) == none);
    EXPECT_TRUE(search.Get_Up(pieces, pieceAt({7, 2})) == none);
    EXPECT_FALSE(none.valid());
}

TEST(MatchingSearch, AnUnsettledMeasureFallsBackToTheBoxSize) {
    struct Row {
        float measured, box, gap;
    };
    const Row rows[] = {
        {98.5f, 98.0f, 100.5f},  // settled side by side
        {88.4f, 88.0f, 90.4f},   // settled one above the other
        {103.0f, 98.0f, 105.0f}, // within the tolerance
        {104.0f, 98.0f, 100.0f}, // just outside it
        {62.5f, 98.0f, 100.0f},  // the spawn spacing: not settled yet
        {0.0f, 88.0f, 90.0f},    // a column's pieces at one spot
        {176.8f, 88.0f, 90.0f},  // two rows apart
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(MatchingSearch::gapFrom(row.measured, row.box), row.gap) << row.measured;
    }
}

TEST(MatchingSearch, GapsAreMeasuredBetweenTheFirstPiecesWhereverTheyLie) {
    MatchingSearch::Pieces pieces = heap(kCheckerboard);
    // Piece (0,1) beside (0,0) and (1,0) above it, settled.
    pieces[0].position = {300, 300};
    pieces[1].position = {398.5f, 300};
    pieces[7].position = {300, 388.4f};
    MatchingSearch search;
    search.Init_Box_Gap(pieces);
    EXPECT_NEAR(search.gapX(), 100.5f, 1e-3);
    EXPECT_NEAR(search.gapY(), 90.4f, 1e-3);
    // All three still at their one spawn spot: the box sizes stand in.
    pieces[1].position = pieces[0].position;
    pieces[7].position = pieces[0].position;
    search.Init_Box_Gap(pieces);
    EXPECT_FLOAT_EQ(search.gapX(), 100.0f);
    EXPECT_FLOAT_EQ(search.gapY(), 90.0f);
}

}  // namespace
