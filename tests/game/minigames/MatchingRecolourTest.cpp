// The help a settled heap with no group of three gets: the fewest recolours that make one, on
// laid-out heaps (a heap of pairs, a checkerboard, a heap that needs none, a row that needs two).

#include "minigames/MatchingRecolour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Heaps are drawn as rows of letters, which heap() turns into 56 placed and coloured pieces. Each
// case measures the largest group, asks for a plan, applies it to a copy and measures again, so a
// plan is judged by the group it produces and not by which pieces it picks. The search must be
// given gaps that fit the spacing below, or neighbours would not count as touching.
constexpr float kLeft = 87.0f;
constexpr float kBottom = 184.0f;
constexpr float kStepX = 98.5f;
constexpr float kStepY = 88.4f;

const std::vector<eng::Color3B> kPalette = {{255, 0, 0}, {0, 255, 0}, {212, 111, 249}, {0, 255, 255}};

// The letter's place in "RGVC" is its palette index, so V gives entry 2. Any other letter has no
// entry and must not be used.
eng::Color3B colourOf(char c) { return kPalette[std::string("RGVC").find(c)]; }

// Rows from the top of the heap down, one letter per piece (R G V C); a blank is a piece far
// away on its own.
MatchingSearch::Pieces heap(const std::vector<std::string>& picture) {
    MatchingSearch::Pieces pieces;
    int far = 0;
    for (int line = 0; line < 8; ++line) {
        for (int col = 0; col < 7; ++col) {
            const int row = 7 - line;
            MatchPiece& piece = pieces[static_cast<size_t>(row * 7 + col)];
            // Missing lines at the bottom count as blank, so an empty picture scatters every
            // piece. A line that is given must be seven characters long.
            const char letter = line < static_cast<int>(picture.size()) ? picture[static_cast<size_t>(line)][static_cast<size_t>(col)] : ' ';
            if (letter == ' ') {
                // Scattered pieces lie 300 apart in both directions, far beyond the search's gaps
                // of about 100 and 90. The counter must be raised only after the position has used
                // it.
                piece.position = {2000.0f + 300.0f * static_cast<float>(far), 2000.0f + 300.0f * static_cast<float>(far)};
                piece.colour = kPalette[static_cast<size_t>(far++ % 4)];
            } else {
                piece.position = {kLeft + kStepX * static_cast<float>(col), kBottom + kStepY * static_cast<float>(row)};
                piece.colour = colourOf(letter);
            }
        }
    }
    return pieces;
}

MatchingSearch settledSearch() {
    MatchingSearch search;
    search.setGaps(kStepX + 2, kStepY + 2);
    // Two units of slack let direct neighbours touch: 98.5 is within 100.5, while a piece two
    // columns away, at 197, is not.
    return search;
}

// Works on its own copy, so the caller can still compare the plan with the original colours.
MatchingSearch::Pieces applied(MatchingSearch::Pieces pieces, const std::vector<Recolour>& recolours) {
    for (const Recolour& r : recolours) pieces[static_cast<size_t>(r.index)].colour = r.colour;
    return pieces;
}

const std::string kPairsA = "RRGGVVC";
// Set under kPairsA, no column has the same colour in both rows (R over V, G over C, V over R, C
// over G), so alternating them never grows a pair.
const std::string kPairsB = "VVCCRRG";

TEST(MatchingRecolour, AStuckHeapGetsTheFewestRecoloursThatMakeAGroupOfThree) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int largestBefore;
        size_t recolours;
    };
    // One recolour extends a pair to three, or turns a checkerboard piece into the colour of its
    // neighbours. R, G, V in a row needs two, as one change leaves two colours at best. The last
    // heap already has CCC and needs none.
    const Case cases[] = {
        {"a heap of pairs only", {kPairsA, kPairsB, kPairsA, kPairsB, kPairsA, kPairsB, kPairsA, kPairsB}, 2, 1},
        {"a checkerboard of lone pieces",
         {"RGRGRGR", "GRGRGRG", "RGRGRGR", "GRGRGRG", "RGRGRGR", "GRGRGRG", "RGRGRGR", "GRGRGRG"}, 1, 1},
        {"three in a row, each its own colour", {"       ", "       ", "       ", "       ", "       ", "       ",
                                                  "       ", "RGV    "}, 1, 2},
        {"a heap that has a group of three", {kPairsA, kPairsB, kPairsA, kPairsB, kPairsA, kPairsB, kPairsA, "CCCRRGG"}, 3, 0},
    };
    for (const Case& c : cases) {
        const MatchingSearch search = settledSearch();
        const MatchingSearch::Pieces pieces = heap(c.picture);
        EXPECT_EQ(MatchingRecolour::largestGroup(search, pieces), c.largestBefore) << c.name;
        const std::vector<Recolour> plan = MatchingRecolour::plan(search, pieces, kPalette);
        EXPECT_EQ(plan.size(), c.recolours) << c.name;
        EXPECT_GE(MatchingRecolour::largestGroup(search, applied(pieces, plan)), 3) << c.name;
        for (const Recolour& r : plan) {
            EXPECT_NE(r.colour, pieces[static_cast<size_t>(r.index)].colour) << c.name << ": a piece kept its colour";
        }
    }
}

// Search and heap are built afresh for each plan, so equal results can't come from shared state.
TEST(MatchingRecolour, TheSameHeapAlwaysGetsTheSameHelp) {
    const std::vector<std::string> pairs = {kPairsA, kPairsB, kPairsA, kPairsB, kPairsA, kPairsB, kPairsA, kPairsB};
    const std::vector<Recolour> first = MatchingRecolour::plan(settledSearch(), heap(pairs), kPalette);
    const std::vector<Recolour> second = MatchingRecolour::plan(settledSearch(), heap(pairs), kPalette);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].index, second[0].index);
    EXPECT_EQ(first[0].colour, second[0].colour);
}

TEST(MatchingRecolour, PiecesThatTouchNoOtherGetNoHelpThatCannotWork) {
    const MatchingSearch::Pieces scattered = heap({});
    EXPECT_EQ(MatchingRecolour::largestGroup(settledSearch(), scattered), 1);
    // No colour can join pieces that don't touch, so the plan is empty and not a useless partial
    // one.
    EXPECT_TRUE(MatchingRecolour::plan(settledSearch(), scattered, kPalette).empty());
}

}  // namespace
