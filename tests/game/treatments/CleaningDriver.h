#pragma once
// A finger on a cleaning scene, in the scene layer's own points: every position is turned into
// the window point where the finger lands, so the same moves work on a squeezed or zoomed
// layer. One move per frame.

#include "engine/core/Geometry.h"
#include "engine/testing/Harness.h"

namespace eng {
class Node;
}

class CleaningDriver {
public:
    CleaningDriver(eng::Harness& harness, const eng::Node* layer) : harness_(harness), layer_(layer) {}
    // The layer whose points the finger speaks in (a scene built after the driver).
    void attach(const eng::Node* layer) { layer_ = layer; }

    void down(const eng::Vec2& at, int finger = 0);
    void move(const eng::Vec2& at, int finger = 0);
    void up(const eng::Vec2& at, int finger = 0);
    // Moves from `from` to `to` in `moves` equal steps (one frame each).
    void slide(const eng::Vec2& from, const eng::Vec2& to, int moves, int finger = 0);
    // Small movements left and right of `at` until `done` answers true or `limit` moves.
    template <class Done>
    int rub(const eng::Vec2& at, int limit, Done done) {
        int moves = 0;
        for (; moves < limit && !done(); ++moves) move({at.x + (moves % 2 ? 6.0f : -6.0f), at.y});
        return moves;
    }
    eng::Vec2 onWindow(const eng::Vec2& layerPoint) const;

private:
    eng::Harness& harness_;
    const eng::Node* layer_;
};
