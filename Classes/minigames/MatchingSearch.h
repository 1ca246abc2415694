#pragma once
// The matching game's group search over its 56 pieces, apart from the scene so it can be
// tried on laid-out positions: the geometric neighbour search (left, right, up, down by the
// measured gaps between pieces) and the directional flood fill that collects the tapped group.
//
// Pieces are named (row, col), row 0..7, col 0..6, index row * 7 + col, for their whole life;
// where a piece lies is its position (design points), not its name.

#include "engine/core/Geometry.h"

#include <array>
#include <vector>

struct MatchCell {
    int row = -1;
    int col = -1;
    bool valid() const { return row >= 0 && col >= 0; }
    bool operator==(const MatchCell& other) const { return row == other.row && col == other.col; }
};

struct MatchPiece {
    eng::Vec2 position;  // design points
    eng::Color3B colour;
};

class MatchingSearch {
public:
    static constexpr int kRows = 8;
    static constexpr int kCols = 7;
    static constexpr int kPieces = kRows * kCols;
    // A box is 98 x 88 points; neighbours touch side by side, so their centres are that far
    // apart (+2 of slack).
    static constexpr float kBoxWidth = 98.0f;
    static constexpr float kBoxHeight = 88.0f;
    static constexpr float kSlack = 2.0f;
    // How far a measured gap may stray from the box size before it is not trusted.
    static constexpr float kGapTolerance = 5.0f;

    using Pieces = std::array<MatchPiece, kPieces>;

    // Measured distances between pieces (0,0)-(0,1) and (0,0)-(1,0) plus the slack; a measure
    // that is not within the tolerance of the box size (a column's pieces spawn at one spot and
    // may not have settled side by side) gives the box size plus the slack instead.
    static float gapFrom(float measuredDistance, float boxSize);
    void Init_Box_Gap(const Pieces& pieces);
    void setGaps(float gapX, float gapY);
    float gapX() const { return gapX_; }
    float gapY() const { return gapY_; }

    // Neighbour search over all pieces in index order; the last that passes wins; (-1, -1)
    // when none does.
    MatchCell Get_Left(const Pieces& pieces, MatchCell p) const;
    MatchCell Get_Right(const Pieces& pieces, MatchCell p) const;
    MatchCell Get_Up(const Pieces& pieces, MatchCell p) const;
    MatchCell Get_Down(const Pieces& pieces, MatchCell p) const;

    // The tapped piece's group: the fills right, left, up and down from it, then the piece
    // itself if it is not in yet. Clears the marks first; the list lives only in the result.
    std::vector<MatchCell> findGroup(const Pieces& pieces, MatchCell tapped);
    // Whether the fill logs each neighbour it finds (a tap does; a look over the whole heap
    // would flood the log).
    void setLogging(bool on) { logging_ = on; }

    // Directional flood fill (one shape for the four directions), appending to `tapped`.
    void check_left(MatchCell p);
    void check_right(MatchCell p);
    void check_up(MatchCell p);
    void check_down(MatchCell p);
    bool Check_For_Duplicate_Control_Point(MatchCell p) const;

    static int indexOf(MatchCell p) { return p.row * kCols + p.col; }
    static MatchCell cellOf(int index) { return {index / kCols, index % kCols}; }

private:
    enum Direction { kLeft, kRight, kUp, kDown, kDirections };
    MatchCell neighbour(Direction d, MatchCell p) const;
    void fill(Direction d, MatchCell p);
    void clearMarks();

    bool logging_ = true;
    float gapX_ = kBoxWidth + kSlack;
    float gapY_ = kBoxHeight + kSlack;
    // Valid only inside findGroup.
    const Pieces* pieces_ = nullptr;
    std::vector<MatchCell>* tapped_ = nullptr;
    std::array<std::array<bool, kPieces>, kDirections> marks_{};
};
