#pragma once
// What the matching game does when its heap has settled with no group of three: the heap
// changes only when a group is cleared, so a heap of pairs and lone pieces would stay stuck for
// the rest of the minute. The planner picks the fewest pieces to recolour so that one group of
// three or more exists: one piece when a recolour can join it to a pair or to two lone pieces
// of one colour (on a full heap of four colours that is always so), else two pieces next to a
// third. Among equal choices it takes the one that makes the largest group, then the first in
// index order, so the same heap always gets the same help.

#include "minigames/MatchingSearch.h"

#include <vector>

struct Recolour {
    int index;           // the piece, row * 7 + col
    eng::Color3B colour; // its new colour
};

class MatchingRecolour {
public:
    static constexpr int kMinimumGroup = 3;

    // The largest group anywhere in the heap.
    static int largestGroup(const MatchingSearch& search, const MatchingSearch::Pieces& pieces);
    // Nothing when a group of three exists already; otherwise the recolours, each colour taken
    // from `palette`. Empty also when no recolour of two pieces can help (a heap of fewer than
    // three touching pieces).
    static std::vector<Recolour> plan(const MatchingSearch& search, const MatchingSearch::Pieces& pieces,
                                      const std::vector<eng::Color3B>& palette);

private:
    static std::vector<Recolour> planOne(MatchingSearch& search, const MatchingSearch::Pieces& pieces,
                                         const std::vector<eng::Color3B>& palette);
    static std::vector<Recolour> planTwo(MatchingSearch& search, const MatchingSearch::Pieces& pieces);
};
