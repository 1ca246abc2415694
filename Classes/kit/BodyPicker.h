#pragma once
// Which body a finger picks up: the first body of the world's list that carries a sprite and
// is under the finger.

#include <box2d/box2d.h>

#include "engine/core/Geometry.h"

namespace physics {

enum class PickRule {
    FixtureOrBoundingBox,  // its first fixture contains the touch target, else its sprite's box
    BoundingBox,           // its sprite's bounding box (layer coordinates) contains the touch
    Anywhere,              // the first sprite-carrying body, wherever the touch lands
};

// `touchPoint` in the scene layer's points; the touch target is touchPoint / 32.
b2Body* pickBody(b2World& world, const eng::Vec2& touchPoint, PickRule rule);

}  // namespace physics
