#pragma once
// World creation, walls, the per-frame step and the sprite sync every physics scene shares.
//
// Bodies that belong to a sprite carry it as non-owning user data (b2BodyUserData::pointer);
// walls carry none. Scenes find a body's sprite only through spriteOf().

#include "kit/PhysicsUnits.h"

#include <functional>
#include <memory>

namespace eng {
class Node;
}

namespace physics {

// A world with the scene's gravity (m/s²), continuous physics on and sleeping allowed.
std::unique_ptr<b2World> createWorld(const b2Vec2& gravity);

// A static box of half extents (hw, hh) points centred on (x, y) points: friction 10,
// restitution 0.5, density 0, category 1, mask 0xFFFF, the given group. No user data.
b2Body* addWallBody(b2World& world, float halfWidth, float halfHeight, float x, float y,
                    int16 groupIndex = 0);

// One box fixture on `body`: half extents in metres, the given friction and group; restitution
// 0.5, density 0, not a sensor, category 1, mask 0xFFFF.
b2Fixture* addBoxFixture(b2Body* body, float halfWidthMetres, float halfHeightMetres, float friction,
                         int16 groupIndex = 0);

// The sprite a body carries, or nullptr.
eng::Node* spriteOf(const b2Body* body);
void setSprite(b2Body* body, eng::Node* sprite);

// One step of dt seconds (no fixed step, no accumulator), 10 and 10 iterations; no body is
// left non-finite (kit/FiniteBodies.h).
void stepWorld(b2World& world, float dt);

// Moves every sprite-carrying body's sprite after its body: position × 32, rotation
// −angle × 57.29578.
void syncSprites(b2World& world);

// Calls `visit` for every body in the world's list (the body created last first). The next
// body is taken before `visit` runs, so `visit` may destroy the body it was given.
void forEachBody(b2World& world, const std::function<void(b2Body*)>& visit);

// How many bodies the world holds.
int bodyCount(const b2World& world);

// Tilt: gravity = (x × 10, y × 10) from an accelerometer reading in g, unless a drag is in
// progress or tilting is switched off (isAccelometerEnabled != 1). True when applied.
bool applyTiltGravity(b2World& world, double x, double y, bool dragging, int accelerometerEnabled);

}  // namespace physics
