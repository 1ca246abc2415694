/*
 * Turns Box2D's debug callbacks into lines in a DrawNode, scaling metres to points. collect()
 * empties the node and asks the world to draw, which calls back into the Draw methods here;
 * drawWorld() then draws the filled node. The world must have this object set as its debug drawer,
 * or the node stays empty.
 */
#include "kit/PhysicsDebugDraw.h"

#include "engine/render/DrawNode.h"

#include <vector>

namespace physics {
namespace {

// The alpha from Box2D is dropped, so half-transparent shape colours still give full lines.
eng::Color4F outline(const b2Color& c) { return {c.r, c.g, c.b, 1.0f}; }
// Solid shapes are drawn as outlines too: filling the screen-wide walls costs a software
// renderer milliseconds a frame, for pictures that lie under the scene's background anyway.
constexpr eng::Color4F kNoFill{0, 0, 0, 0};

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw(float ptmRatio) : ratio_(ptmRatio) {
    SetFlags(e_shapeBit);
    node_ = eng::DrawNode::create();
    node_->retain();
}

PhysicsDebugDraw::~PhysicsDebugDraw() { node_->release(); }

void PhysicsDebugDraw::collect(b2World& world) {
    // Without this, the outlines of earlier frames would pile up in the node.
    node_->clear();
    world.DebugDraw();
}

void PhysicsDebugDraw::drawWorld(b2World& world, eng::Renderer& renderer, const eng::AffineTransform& toWorld) {
    collect(world);
    node_->draw(renderer, toWorld);
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    std::vector<eng::Vec2> points;
    for (int32 i = 0; i < vertexCount; ++i) points.push_back(toPoints(vertices[i]));
    node_->drawPolygon(points, kNoFill, outline(color));
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    std::vector<eng::Vec2> points;
    for (int32 i = 0; i < vertexCount; ++i) points.push_back(toPoints(vertices[i]));
    node_->drawPolygon(points, kNoFill, outline(color));
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // The radius needs the same scale as the centre: 0.5 m at ratio 32 is 16 points.
    node_->drawCircle(toPoints(center), radius * ratio_, outline(color), false);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
    node_->drawCircle(toPoints(center), radius * ratio_, outline(color), false);
    // The axis has length 1, so this line runs from the centre to the rim and shows the body's
    // rotation.
    node_->drawSegment(toPoints(center), toPoints(center + radius * axis), outline(color));
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    node_->drawSegment(toPoints(p1), toPoints(p2), outline(color));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& xf) {
    constexpr float kAxis = 0.4f;
    node_->drawSegment(toPoints(xf.p), toPoints(xf.p + kAxis * xf.q.GetXAxis()), {1, 0, 0, 1});
    node_->drawSegment(toPoints(xf.p), toPoints(xf.p + kAxis * xf.q.GetYAxis()), {0, 1, 0, 1});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    // Box2D gives the size of a point in screen units, not metres, so ratio_ is left out.
    node_->drawDot(toPoints(p), size * 0.5f, outline(color));
}

}  // namespace physics
