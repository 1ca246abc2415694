#pragma once
// The hit test the two shooting games share: every target against every shot, in the order
// they were made. A target that meets a shot pops with it, and both are spent, so one shot
// pops one target and a target pops once. Targets past `topLimit` (off the top of the
// window) can no longer be hit.

#include "engine/core/Geometry.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace shooter {

struct Piece {
    eng::Rect box;  // its bounding box, in the layer
    float y;        // its position's y
    bool live;      // not popped or parked yet
};

// (target index, shot index) for every pop this frame.
std::vector<std::pair<size_t, size_t>> findHits(const std::vector<Piece>& targets, const std::vector<Piece>& shots,
                                                float topLimit);

// The aim, in degrees (clockwise, as node rotations go), from `from` towards `to`: 0 straight
// up, 90 straight right.
float aimDegrees(const eng::Vec2& from, const eng::Vec2& to);

}  // namespace shooter
