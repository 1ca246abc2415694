#pragma once
// Immediate debug drawing of lines, polygons and circles (the physics debug renderer).
// Shapes are collected between clear() calls and drawn with the node.

#include "engine/core/Node.h"

#include <vector>

namespace eng {

class DrawNode : public Node {
public:
    static DrawNode* create();
    void clear();
    void drawSegment(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, const Color4F& outline);
    void drawCircle(const Vec2& center, float radius, const Color4F& color, bool filled = false);
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    size_t shapeCount() const { return lines_.size() + polygons_.size(); }

protected:
    DrawNode() = default;
    struct Line { Vec2 a, b; Color4F color; };
    struct Polygon { std::vector<Vec2> points; Color4F fill; Color4F outline; };
    std::vector<Line> lines_;
    std::vector<Polygon> polygons_;
};

}  // namespace eng
