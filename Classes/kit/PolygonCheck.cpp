#include "kit/PolygonCheck.h"

#include <cmath>
#include <cstdio>

namespace physics {
namespace {

// Box2D welds points closer than half a linear slop; a polygon that loses a vertex that way
// may end up with fewer than three.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Box2D asserts on an area at or below FLT_EPSILON; keep a margin above it.
constexpr float kMinArea = 1e-5f;
constexpr double kFullTurn = 6.283185307179586;

float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

PolygonVerdict reject(const std::string& reason) { return {false, reason}; }

bool allFinite(const std::vector<b2Vec2>& v) {
    for (const b2Vec2& p : v) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

bool hasWeldedPair(const std::vector<b2Vec2>& v) {
    for (size_t i = 0; i < v.size(); ++i) {
        for (size_t j = i + 1; j < v.size(); ++j) {
            if (b2DistanceSquared(v[i], v[j]) <= kWeldDistance * kWeldDistance) return true;
        }
    }
    return false;
}

float signedArea(const std::vector<b2Vec2>& v) {
    float twice = 0.0f;
    for (size_t i = 0; i < v.size(); ++i) {
        const b2Vec2& a = v[i];
        const b2Vec2& b = v[(i + 1) % v.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Every corner turns the way the winding goes, none is straight.
bool isStrictlyConvex(const std::vector<b2Vec2>& v, float winding) {
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        float turn = cross(v[i], v[(i + 1) % n], v[(i + 2) % n]) * winding;
        if (turn <= 0.0f) return false;
    }
    return true;
}

// A convex outline goes round once; a star with every corner turning the same way goes round
// more often (its exterior angles add up to a multiple of a full turn).
bool goesRoundOnce(const std::vector<b2Vec2>& v) {
    const size_t n = v.size();
    double total = 0.0;
    for (size_t i = 0; i < n; ++i) {
        b2Vec2 e1 = v[(i + 1) % n] - v[i];
        b2Vec2 e2 = v[(i + 2) % n] - v[(i + 1) % n];
        total += std::atan2(b2Cross(e1, e2), b2Dot(e1, e2));
    }
    return std::fabs(std::fabs(total) - kFullTurn) < 0.5;
}

}  // namespace

PolygonVerdict checkPolygon(const std::vector<b2Vec2>& vertices) {
    const size_t n = vertices.size();
    if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) {
        char text[96];
        std::snprintf(text, sizeof text, "%zu vertices (Box2D takes 3 to %d)", n, b2_maxPolygonVertices);
        return reject(text);
    }
    if (!allFinite(vertices)) return reject("a coordinate is not a number");
    if (hasWeldedPair(vertices)) return reject("two vertices lie on top of each other");
    float area = signedArea(vertices);
    if (std::fabs(area) <= kMinArea) return reject("the polygon has no area");
    if (!isStrictlyConvex(vertices, area > 0.0f ? 1.0f : -1.0f)) return reject("the polygon is not convex");
    if (!goesRoundOnce(vertices)) return reject("the polygon crosses itself");
    return {true, {}};
}

}  // namespace physics
