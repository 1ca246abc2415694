#pragma once
// The colour-group mini-game (chooser slot 2). Fifty-six characters are poured into a walled
// well and settle under Box2D into a heap of seven columns. Tapping a character finds the group
// of same-coloured characters touching it side by side or one above the other (MatchingSearch);
// a group of three or more scores one point per character, and each of them is lifted to the
// top of the well, recoloured at random and dropped again. A heap that comes to rest with no
// group of three left gets the fewest pieces recoloured that make one (MatchingRecolour), each
// with the pop a new piece shows, so a child is never left tapping a board that cannot move. The frame around the play (hint,
// countdown, 60-second clock, pause, game over, target 400 in tools-shop mode) is
// MiniGameFrame.
//
// The scene owns its physics stage (the kit's PhysicsComponent) and so its world; each body carries its sprite (a child of this layer) as non-owning
// user data. Positions in design points, 32 points per metre.

#include "minigames/MatchingSearch.h"
#include "kit/PhysicsComponent.h"
#include "minigames/MiniGameFrame.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class Matching : public MiniGameFrame {
public:
    static Matching* create();
    static eng::Scene* scene();
    ~Matching() override;
    bool init() override;

    void update(float dt) override;
    // Timer, once, 2 s after the build: the gaps between neighbours once the heap has settled.
    void Init_Box_Gap(float dt);
    // One of the four colours at random.
    static void Set_Color(eng::Sprite* sprite);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    static constexpr int kRows = MatchingSearch::kRows;
    static constexpr int kCols = MatchingSearch::kCols;
    static const eng::Color3B kColours[4];  // red, green, violet, cyan

    eng::Sprite* piece(int row, int col) const { return sprites_[static_cast<size_t>(row * kCols + col)]; }
    b2Body* body(int row, int col) const { return bodies_[static_cast<size_t>(row * kCols + col)]; }
    b2World* world() const { return stage_ ? stage_->world() : nullptr; }
    const MatchingSearch& search() const { return search_; }
    // The pieces as the search sees them: sprite positions and tints.
    MatchingSearch::Pieces pieces() const;
    // Taps a piece the way touch ended does (for the point `at`); returns the group size.
    int tapAt(const eng::Vec2& at);
    // Whether every piece has come to rest (Box2D put them all to sleep).
    bool heapAsleep() const;

protected:
    Matching() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void createWell();
    void spawnPieces();
    int pieceAt(const eng::Vec2& at) const;
    void clearGroup(const std::vector<MatchCell>& group, const eng::Vec2& at, const eng::Color3B& colour);
    // Once per settling of the heap: a heap left with no group of three gets one.
    void watchHeap();
    void recolourStuckHeap();

    // The Box2D stage: the world with the well and the pieces (no dragging here: taps only).
    std::unique_ptr<PhysicsComponent> stage_;
    std::array<b2Body*, MatchingSearch::kPieces> bodies_{};
    std::array<eng::Sprite*, MatchingSearch::kPieces> sprites_{};
    MatchingSearch search_;
    bool gapsMeasured_ = false;
    bool heapLooked_ = false;  // since the heap last came to rest
};
