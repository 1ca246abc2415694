/*
 * Collects line segments and polygons in world-independent coordinates and replays them through
 * the renderer each time the node is drawn. The draw calls add to two lists; circles and dots are
 * turned into polygons first, so draw() has just two kinds of shape to handle. Shapes stay in the
 * lists until clear(), so a caller showing moving things clears and adds again. Polygons are drawn
 * before lines, whatever order they were added in.
 */
#include "engine/render/DrawNode.h"

#include "engine/core/Renderer.h"

#include <cmath>

namespace eng {

namespace {

constexpr int kCircleSegments = 32;

// Each channel is clamped to 0..1 before scaling, so the rounded result fits a byte: 0.5 gives
// 127.5 and rounds to 128, while 1.7 gives 255.
Color4B toBytes(const Color4F& c) {
    const auto channel = [](float v) {
        return static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f));
    };
    return Color4B{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The end point is not repeated, because the outline loop in draw() joins the last point to the
// first.
std::vector<Vec2> circlePoints(const Vec2& centre, float radius) {
    std::vector<Vec2> points;
    points.reserve(kCircleSegments);
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a = 6.283185307f * static_cast<float>(i) / kCircleSegments;
        points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return points;
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->init();
    node->autorelease();
    return node;
}

void DrawNode::clear() {
    lines_.clear();
    polygons_.clear();
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, const Color4F& color) {
    lines_.push_back(Line{from, to, color});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, const Color4F& outline) {
    if (vertices.size() < 2) {
        return;
    }
    polygons_.push_back(Polygon{vertices, fill, outline});
}

void DrawNode::drawCircle(const Vec2& center, float radius, const Color4F& color, bool filled) {
    Color4F fill = color;
    // A fill alpha of 0 makes draw() skip the triangles, which leaves the outline alone.
    if (!filled) {
        fill.a = 0;
    }
    drawPolygon(circlePoints(center, radius), fill, color);
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
    drawPolygon(circlePoints(center, radius), color, Color4F{0, 0, 0, 0});
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& toWorld) {
    for (const Polygon& polygon : polygons_) {
        const Color4B fill = toBytes(polygon.fill);
        // Two points are enough for an outline but not for a triangle, so the fill needs its own
        // check.
        if (fill.a > 0 && polygon.points.size() >= 3) {
            // A fan from the first point: the shapes drawn here (bodies, circles) are convex.
            std::vector<Vertex2D> triangles;
            // A fan over n points has n - 2 triangles: a 32-point circle takes 30, or 90 vertices.
            triangles.reserve((polygon.points.size() - 2) * 3);
            const Vec2 first = toWorld.apply(polygon.points[0]);
            for (size_t i = 1; i + 1 < polygon.points.size(); ++i) {
                triangles.push_back(Vertex2D{first, Vec2(), fill});
                triangles.push_back(Vertex2D{toWorld.apply(polygon.points[i]), Vec2(), fill});
                triangles.push_back(Vertex2D{toWorld.apply(polygon.points[i + 1]), Vec2(), fill});
            }
            renderer.drawTriangles(nullptr, triangles, BlendMode::Alpha);
        }
        const Color4B outline = toBytes(polygon.outline);
        if (outline.a > 0) {
            for (size_t i = 0; i < polygon.points.size(); ++i) {
                const Vec2& a = polygon.points[i];
                // The modulo wraps the last point round to the first and so closes the outline.
                const Vec2& b = polygon.points[(i + 1) % polygon.points.size()];
                renderer.drawLine(toWorld.apply(a), toWorld.apply(b), outline);
            }
        }
    }
    for (const Line& line : lines_) {
        renderer.drawLine(toWorld.apply(line.a), toWorld.apply(line.b), toBytes(line.color));
    }
}

}  // namespace eng
