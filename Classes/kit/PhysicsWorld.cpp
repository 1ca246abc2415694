/*
 * Builds Box2D worlds and wall bodies from sizes in points, steps the world and copies the result
 * back to the sprites. A body and its sprite are linked only by the user data pointer, written by
 * setSprite and read by spriteOf, so bodies without one are simulated but move nothing on screen.
 * A frame steps first and syncs afterwards; otherwise sprites would show the previous step's
 * positions.
 */
#include "kit/PhysicsWorld.h"

#include "kit/FiniteBodies.h"

#include "engine/core/Node.h"

namespace physics {

std::unique_ptr<b2World> createWorld(const b2Vec2& gravity) {
    auto world = std::make_unique<b2World>(gravity);
    // Box2D's defaults as well; set explicitly so the scenes do not depend on them.
    world->SetContinuousPhysics(true);
    world->SetAllowSleeping(true);
    return world;
}

b2Body* addWallBody(b2World& world, float halfWidth, float halfHeight, float x, float y,
                    int16 groupIndex) {
    b2BodyDef def;
    def.type = b2_staticBody;
    // Points become metres here: a wall centred at x 320 sits at 10 m.
    def.position.Set(x * kMetresPerPoint, y * kMetresPerPoint);
    def.angle = 0.0f;
    b2Body* body = world.CreateBody(&def);
    addBoxFixture(body, halfWidth * kMetresPerPoint, halfHeight * kMetresPerPoint, 10.0f, groupIndex);
    return body;
}

b2Fixture* addBoxFixture(b2Body* body, float halfWidthMetres, float halfHeightMetres, float friction,
                         int16 groupIndex) {
    b2PolygonShape box;
    box.SetAsBox(halfWidthMetres, halfHeightMetres);
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so pointing at this local box is fine.
    fixture.shape = &box;
    fixture.friction = friction;
    fixture.restitution = 0.5f;
    fixture.density = 0.0f;
    fixture.isSensor = false;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    // Two fixtures sharing a non-zero group ignore the category and mask bits: a positive group
    // always collides, a negative one never does.
    fixture.filter.groupIndex = groupIndex;
    return body->CreateFixture(&fixture);
}

eng::Node* spriteOf(const b2Body* body) {
    if (!body) return nullptr;
    return reinterpret_cast<eng::Node*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void setSprite(b2Body* body, eng::Node* sprite) {
    if (body) body->GetUserData().pointer = reinterpret_cast<uintptr_t>(sprite);
}

void stepWorld(b2World& world, float dt) {
    FiniteBodies::step(world, dt, kVelocityIterations, kPositionIterations);
}

void syncSprites(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        eng::Node* sprite = spriteOf(body);
        if (!sprite) continue;
        // A body at (2, 3) m puts its sprite at (64, 96); a quarter turn counter-clockwise gives a
        // rotation of about -90.
        sprite->setPosition(toPoints(body->GetPosition()));
        sprite->setRotation(spriteRotation(body->GetAngle()));
    }
}

void forEachBody(b2World& world, const std::function<void(b2Body*)>& visit) {
    b2Body* body = world.GetBodyList();
    while (body) {
        b2Body* next = body->GetNext();
        visit(body);
        body = next;
    }
}

int bodyCount(const b2World& world) { return world.GetBodyCount(); }

bool applyTiltGravity(b2World& world, double x, double y, bool dragging, int accelerometerEnabled) {
    if (dragging || accelerometerEnabled != 1) return false;
    const b2Vec2 gravity(static_cast<float>(x * 10.0), static_cast<float>(y * 10.0));
    // An unchanged reading still counts as applied, but skips the waking below so that resting
    // pieces can stay asleep.
    if (gravity == world.GetGravity()) return true;
    world.SetGravity(gravity);
    // A resting body sleeps and would not feel the new pull: tilting must wake the pieces.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    }
    return true;
}

}  // namespace physics
