/*
 * Runs a world step between a snapshot and a check: remember() copies each body's motion state,
 * the world steps, and putBack() restores the bodies that came out with a NaN or infinite value.
 * The snapshot buffer is shared by all calls, so two steps must not overlap, even for different
 * worlds.
 */
#include "kit/FiniteBodies.h"

#include "engine/platform/Platform.h"

#include <cmath>
#include <vector>

namespace {

struct BodyState {
    b2Body* body;
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
    float spin;
};

bool finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// One bad component drops the whole vector: (NaN, 3) becomes (0, 0), not (0, 3).
b2Vec2 finiteOrZero(const b2Vec2& v) { return finite(v) ? v : b2Vec2(0.0f, 0.0f); }
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// Kept between steps so a step allocates nothing once the world has stopped growing.
std::vector<BodyState>& snapshot() {
    static std::vector<BodyState> states;
    return states;
}

void remember(b2World& world, std::vector<BodyState>& states) {
    // Clearing keeps the vector's capacity, which is what lets later steps reuse the memory.
    states.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        states.push_back({body, body->GetPosition(), body->GetAngle(), body->GetLinearVelocity(),
                          body->GetAngularVelocity()});
    }
}

void putBack(const BodyState& before) {
    b2Body* body = before.body;
    const b2Vec2 where = body->GetPosition();
    // Logged before the restore, while the body still holds the bad values.
    eng::log("physics: a body reached a position (%g, %g), angle %g or velocity that is not a number; "
             "it is put back where it was before the step",
             static_cast<double>(where.x), static_cast<double>(where.y), static_cast<double>(body->GetAngle()));
    // Position, angle and both velocities all go back, even if only one of them was bad, so the
    // state stays consistent.
    body->SetTransform(finiteOrZero(before.position), finiteOrZero(before.angle));
    body->SetLinearVelocity(finiteOrZero(before.velocity));
    body->SetAngularVelocity(finiteOrZero(before.spin));
}

}  // namespace

bool FiniteBodies::isFinite(const b2Body& body) {
    return finite(body.GetPosition()) && std::isfinite(body.GetAngle()) && finite(body.GetLinearVelocity()) &&
           std::isfinite(body.GetAngularVelocity());
}

int FiniteBodies::step(b2World& world, float dt, int velocityIterations, int positionIterations) {
    std::vector<BodyState>& states = snapshot();
    remember(world, states);
    world.Step(dt, velocityIterations, positionIterations);
    // No body is made or destroyed inside a step, so the list is in the snapshot's order.
    int putBackCount = 0;
    for (const BodyState& before : states) {
        if (isFinite(*before.body)) continue;
        putBack(before);
        ++putBackCount;
    }
    return putBackCount;
}
