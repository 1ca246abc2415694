#pragma once
// One world step that leaves no body non-finite.
//
// A body Box2D has once given a NaN or infinite position, angle or velocity never recovers: the
// value spreads through its contacts and joints, the broad phase degenerates and every later
// step costs milliseconds instead of microseconds. Whatever made it (a drag target from a
// broken layer transform, a force out of range), the step is undone for that body alone: it
// gets back the state it had before the step, and what of that state was not finite either is
// zero (position and angle at the world origin, still). Each body put back is logged.
//
// Checked on every step in every build: the snapshot is a few floats per body (see
// bench/physics_step_bench.cpp for what it costs).

#include <box2d/box2d.h>

class FiniteBodies {
public:
    // world.Step(dt, velocityIterations, positionIterations), then the check. Returns how many
    // bodies were put back.
    static int step(b2World& world, float dt, int velocityIterations, int positionIterations);
    // Whether the body's position, angle and velocities are all finite numbers.
    static bool isFinite(const b2Body& body);
};
