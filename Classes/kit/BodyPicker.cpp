/*
 * Walks the world's body list and returns the first body that has a sprite and passes the chosen
 * rule, or null. Box2D puts new bodies at the head of that list, so among overlapping bodies the
 * one created last is picked.
 */
#include "kit/BodyPicker.h"

#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"

#include "engine/core/Node.h"

namespace physics {
namespace {

bool isHit(const b2Body* body, const eng::Node* sprite, const eng::Vec2& point, PickRule rule) {
    if (rule == PickRule::Anywhere) return true;
    if (rule == PickRule::FixtureOrBoundingBox) {
        // The head of Box2D's fixture list (the fixture created last).
        const b2Fixture* first = body->GetFixtureList();
        // Box2D tests in metres: a touch at 320 points is tested at 10.
        if (first && first->TestPoint(toMetres(point))) return true;
    }
    return sprite->boundingBoxContains(point);
}

}  // namespace

b2Body* pickBody(b2World& world, const eng::Vec2& touchPoint, PickRule rule) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const eng::Node* sprite = spriteOf(body);
        if (sprite && isHit(body, sprite, touchPoint, rule)) return body;
    }
    return nullptr;
}

}  // namespace physics
