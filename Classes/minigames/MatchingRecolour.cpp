/*
 * Decides which pieces to recolour when no group of three is left. The plan first measures the
 * heap, then tries every single recolour, and turns to pairs only when none of those reaches
 * three. Each trial changes a scratch copy of the pieces and measures it with the real group
 * search, run on a quiet copy, so the caller's heap and search stay as they were.
 */
#include "minigames/MatchingRecolour.h"

#include <cstddef>

namespace {

int groupSize(MatchingSearch& search, const MatchingSearch::Pieces& pieces, int index) {
    return static_cast<int>(search.findGroup(pieces, MatchingSearch::cellOf(index)).size());
}

}  // namespace

int MatchingRecolour::largestGroup(const MatchingSearch& search, const MatchingSearch::Pieces& pieces) {
    MatchingSearch probe = search;  // the search keeps its marks between calls
    probe.setLogging(false);
    int largest = 0;
    for (int i = 0; i < MatchingSearch::kPieces; ++i) {
        const int size = groupSize(probe, pieces, i);
        if (size > largest) largest = size;
    }
    return largest;
}

std::vector<Recolour> MatchingRecolour::plan(const MatchingSearch& search, const MatchingSearch::Pieces& pieces,
                                             const std::vector<eng::Color3B>& palette) {
    // planOne relies on this early return: it measures only the recoloured piece's group, which is
    // enough only while no other group has three.
    if (largestGroup(search, pieces) >= kMinimumGroup) return {};
    MatchingSearch probe = search;
    probe.setLogging(false);
    std::vector<Recolour> one = planOne(probe, pieces, palette);
    if (!one.empty()) return one;
    return planTwo(probe, pieces);
}

// With no group of three, any group a single recolour makes holds the recoloured piece, so
// only its own group needs measuring.
std::vector<Recolour> MatchingRecolour::planOne(MatchingSearch& search, const MatchingSearch::Pieces& pieces,
                                                const std::vector<eng::Color3B>& palette) {
    std::vector<Recolour> best;
    // Starting at 2 lets the first group of three in; after that only a strictly larger one
    // replaces it. Sizes 3, 3, 4 keep the first 3, then the 4, so ties go to the lowest index and
    // the earlier palette colour.
    int bestSize = kMinimumGroup - 1;
    MatchingSearch::Pieces trial = pieces;
    for (int i = 0; i < MatchingSearch::kPieces; ++i) {
        MatchPiece& piece = trial[static_cast<std::size_t>(i)];
        const eng::Color3B own = piece.colour;
        for (const eng::Color3B& colour : palette) {
            if (colour == own) continue;
            piece.colour = colour;
            const int size = groupSize(search, trial, i);
            if (size > bestSize) {
                bestSize = size;
                best = {{i, colour}};
            }
        }
        // The colour goes back before the next piece is tried, or the trials would add up and the
        // plan would need more than one recolour.
        piece.colour = own;
    }
    return best;
}

// Two neighbours in a line or an L with a piece take its colour.
std::vector<Recolour> MatchingRecolour::planTwo(MatchingSearch& search, const MatchingSearch::Pieces& pieces) {
    using Finder = MatchCell (MatchingSearch::*)(const MatchingSearch::Pieces&, MatchCell) const;
    // The finders look at positions only, so trial colours cannot change which neighbours they
    // return.
    const Finder finders[] = {&MatchingSearch::Get_Left, &MatchingSearch::Get_Right, &MatchingSearch::Get_Up,
                              &MatchingSearch::Get_Down};
    MatchingSearch::Pieces trial = pieces;
    for (int i = 0; i < MatchingSearch::kPieces; ++i) {
        const MatchCell first = MatchingSearch::cellOf(i);
        const eng::Color3B colour = pieces[static_cast<std::size_t>(i)].colour;
        for (Finder toSecond : finders) {
            const MatchCell second = (search.*toSecond)(pieces, first);
            if (!second.valid()) continue;
            for (Finder toThird : finders) {
                const MatchCell third = (search.*toThird)(pieces, second);
                // Going left and then right can lead back to the first piece, which would leave
                // just two pieces in the line.
                if (!third.valid() || third == first) continue;
                const int b = MatchingSearch::indexOf(second);
                const int c = MatchingSearch::indexOf(third);
                trial[static_cast<std::size_t>(b)].colour = colour;
                trial[static_cast<std::size_t>(c)].colour = colour;
                // Measured rather than assumed, because the fill never turns straight back and so
                // may not reach a third piece found that way.
                const bool joined = groupSize(search, trial, i) >= kMinimumGroup;
                trial[static_cast<std::size_t>(b)].colour = pieces[static_cast<std::size_t>(b)].colour;
                trial[static_cast<std::size_t>(c)].colour = pieces[static_cast<std::size_t>(c)].colour;
                if (joined) return {{b, colour}, {c, colour}};
            }
        }
    }
    return {};
}
