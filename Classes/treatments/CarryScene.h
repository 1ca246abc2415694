#pragma once
// The carry-to-the-goal treatments' shared game: pieces in a world of static obstacles (a
// track, a maze, a head, a plate), moved by the finger or by tilting the device until one
// touches the scene's goal zone; there it is taken out of the world. When no piece is left the
// treatment is finished, once.
//
// A concrete scene builds its room, obstacles and pieces (addCarryPiece / addObstacle) and
// says, as data and small hooks, where its goal is, what a pick and a release do, how a piece
// leaves and how the treatment ends.

#include "kit/TreatmentScene.h"

#include <vector>

namespace eng {
class Sprite;
}

// What a pick and a release do besides the drag itself.
struct CarryInput {
    bool tilts = true;                 // the accelerometer tilts the world (off while dragging)
    bool gravityOffWhileDragging = false;  // the world floats while a piece is dragged
    bool appreciationOnPick = false;   // 1 in 10 picks says a word of praise
};

class CarryScene : public TreatmentScene {
public:
    void update(float dt) override;
    // A drag still running when the scene goes ends as a release does.
    void onExit() override;

    // The goal zone on this window, in layer points.
    virtual eng::Rect goalZone() const = 0;
    size_t piecesLeft() const { return pieces_.size(); }
    b2Body* piece(size_t i) const { return pieces_[i]; }
    // The scene's own gravity, which a release gives back until the next tilt reading.
    const b2Vec2& restGravity() const { return physics()->settings().gravity; }

protected:
    CarryScene() = default;

    void setCarryInput(const CarryInput& input) { input_ = input; }
    // The first build steps of the scenes that tilt: back key, screen-view hit, touches and the
    // accelerometer on, the background.
    void beginTiltingScene();
    // A piece: `picture` at (x, y) points with uniform scale, `tag`, z 5, and its dynamic body
    // `bodyName` from the carry shape file with linear damping 1 and `gravityScale`.
    b2Body* addCarryPiece(const char* picture, const char* bodyName, float x, float y, int tag, float gravityScale);
    // An obstacle: `picture` scaled per axis at (x, y) points, z 0, with its static body.
    eng::Sprite* addObstacle(const char* picture, const char* bodyName, float x, float y, bool bullet = false);

    // Whether the piece's sprite touches the goal zone (edges count).
    virtual bool reachedGoal(b2Body* piece) const;
    // Takes a piece that reached the goal out: its drag ended, its body destroyed; the scene
    // then does what it does with the sprite.
    virtual void takeOut(b2Body* body, eng::Sprite* sprite) = 0;
    // The last piece is out (called once).
    virtual void onAllOut() = 0;

    // Ends a running drag; the release step (gravity and tilting back, the button shown) runs
    // as it does for every drag that ends.
    void endCarryDrag();

    static constexpr const char* kShapeFile = "LegBandaidViewSergery.plist";

private:
    void piecePicked(b2Body* body) override;
    void pieceReleased() override;

    CarryInput input_;
    std::vector<b2Body*> pieces_;
    bool allOut_ = false;
};
