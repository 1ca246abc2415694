#pragma once
// Checks a fixture before Box2D adds it to a body.
//
// Debian's Box2D is built with its assertions on: adding a fixture with density to a dynamic body
// recomputes the body's mass, and the process aborts when the body's rotational inertia about
// its centre comes out zero or negative. A shape file can cause that with a shape far from its
// body's origin (the inertia about the origin and the mass term it loses cancel in floats) or a
// centre that is not a number. massStaysUsable redoes Box2D's sum first, so such a fixture is
// left out with a log line instead.

#include <box2d/box2d.h>

namespace physics {

// True when `body` can take `def` without Box2D's inertia check failing; always true for
// static and kinematic bodies, fixed-rotation bodies and fixtures without density.
bool massStaysUsable(const b2Body& body, const b2FixtureDef& def);

}  // namespace physics
