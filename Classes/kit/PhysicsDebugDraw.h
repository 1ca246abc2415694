#pragma once
// Box2D's debug drawing on the engine's line drawing: the world's shapes as outlines in a
// DrawNode, at 32 points per metre. A scene attaches it to its world and, in its own drawing
// step, refills the node and draws it (World::DebugDraw calls back into this class).
//
// The DrawNode is retained by this object for its lifetime and is not in the node tree.

#include <box2d/box2d.h>

#include "engine/core/Geometry.h"

namespace eng {
class DrawNode;
class Renderer;
}

namespace physics {

class PhysicsDebugDraw : public b2Draw {
public:
    // Only the shape-drawing flag, as the scenes use it.
    explicit PhysicsDebugDraw(float ptmRatio = 32.0f);
    ~PhysicsDebugDraw() override;
    PhysicsDebugDraw(const PhysicsDebugDraw&) = delete;
    PhysicsDebugDraw& operator=(const PhysicsDebugDraw&) = delete;

    // Clears the node, lets the world draw into it, then draws it with `toWorld`.
    void drawWorld(b2World& world, eng::Renderer& renderer, const eng::AffineTransform& toWorld);
    // Clears the node and collects the world's shapes (what drawWorld draws).
    void collect(b2World& world);
    eng::DrawNode* node() const { return node_; }

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    eng::Vec2 toPoints(const b2Vec2& v) const { return {v.x * ratio_, v.y * ratio_}; }

    float ratio_;
    eng::DrawNode* node_ = nullptr;  // retained
};

}  // namespace physics
