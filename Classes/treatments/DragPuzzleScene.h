#pragma once
// The skeleton the four drag-into-place puzzles share: a row of outlines, pieces matched to them
// by tag only, and the per-frame test that hands a piece close enough to its own outline to the
// scene to put in. Each puzzle gives its differences as a PuzzleRules row and builds its room,
// pictures and pieces in its own order; it says how a piece goes in (place) and when it is done.

#include "kit/TreatmentScene.h"

#include <vector>

namespace eng {
class Sprite;
}

// How a piece is matched with its outline (the rectangles of treatments/PuzzleSupport.h).
enum class PuzzleMatch {
    CornerSquares,  // brain and organs: puzzles::brainRectsOverlap
    CentreSquares,  // doctor's bag: puzzles::prokitRectsOverlap
    PieceSquare,    // ear: puzzles::earSquareContains
};

struct PuzzleRules {
    int pieces;
    int firstTag;  // piece and outline n carry tag firstTag - 1 + n
    PuzzleMatch match;
    bool onePlacementPerFrame;  // the frame's test stops at its first placement
};

// The picture and body name of a kind of piece (both formed with the piece's index) and the
// shape file its bodies come from.
struct PieceArt {
    const char* picture;
    const char* bodyName;
    const char* shapeFile;
};

class DragPuzzleScene : public TreatmentScene {
public:
    // Steps the world and moves the sprites, then, while the collision flag is set and the
    // puzzle is not finished, tries every piece that has a sprite against outlines 1 to n in
    // order; the first that fits takes it.
    void update(float dt) override;

    eng::Sprite* outline(int i) const { return outlines_[static_cast<size_t>(i - 1)]; }
    // Whether outline i already holds its piece.
    bool isFilled(int i) const { return filled_[static_cast<size_t>(i - 1)]; }

protected:
    DragPuzzleScene() = default;

    // initPhysicsTreatment plus room for the rules' outlines. False when the rows are missing.
    bool initDragPuzzle(TreatmentKind kind, const PuzzleRules& rules);
    void setOutline(int i, eng::Sprite* outline) { outlines_[static_cast<size_t>(i - 1)] = outline; }
    // Outline i from the picture `pattern` formed with i, scale per axis, at design point
    // at[i - 1], z 0, for every i.
    void addOutlines(const char* pattern, const eng::Vec2* at);

    // A piece sprite from `art` with `index` (scale per axis, at (x, y) points, `tag`, z 5) and
    // its dynamic body, which carries the sprite and counts as a piece.
    b2Body* addArtPiece(const PieceArt& art, int index, float x, float y, int tag);
    // Runs on `piece`, together, a move to `to` and a turn back to 0 degrees over `seconds`.
    static void glideInto(eng::Node* piece, const eng::Vec2& to, float seconds);

    // Puts the piece of `body` into outline i: it fits, and the outline is already marked filled.
    virtual void place(b2Body* body, int i) = 0;

private:
    bool fits(const b2Body* body, int i) const;

    const PuzzleRules* rules_ = nullptr;
    std::vector<eng::Sprite*> outlines_;
    std::vector<bool> filled_;
};
