/*
 * Tests triangle lists against the target's bounds and an area limit, and rewrites those that
 * fail. safe is the test to run first; append then clips each triangle to the four target edges,
 * cuts the resulting polygon into a fan, and lets split halve the sides until each piece is small
 * enough. New vertices all come from mix, so position, colour and texture coordinate stay in step.
 */
#include "engine/render/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// Four times below the overflow measured on SDL 2.26.5 (twice the area x picture side = 2^29).
constexpr double kAreaTimesSideLimit = 134217728.0;  // 2^27
// Enough halvings for a triangle much larger than any target; a guard against runaway input.
constexpr int kMaxSplitDepth = 12;

// A convex polygon of at most 3 + 4 vertices (a triangle cut by the four edges).
struct Polygon {
    // Clipping a convex polygon by one edge adds at most one vertex, so four passes take a
    // triangle to 7 at most and one slot stays spare.
    std::array<SDL_Vertex, 8> v;
    int count = 0;
};

uint8_t mixByte(uint8_t a, uint8_t b, float t) {
    // Worked in float so that a falling channel gives a negative difference instead of wrapping.
    // With t from 0 to 1 the result stays between a and b: 10 and 20 at 0.5 give 15.
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Vertex mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex out;
    out.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    out.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                     a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    out.color = {mixByte(a.color.r, b.color.r, t), mixByte(a.color.g, b.color.g, t),
                 mixByte(a.color.b, b.color.b, t), mixByte(a.color.a, b.color.a, t)};
    return out;
}

double twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double ux = b.position.x - a.position.x, uy = b.position.y - a.position.y;
    const double vx = c.position.x - a.position.x, vy = c.position.y - a.position.y;
    // The absolute value makes the winding irrelevant. Corners (0,0), (1000,0) and (0,1000) give
    // 1000000.
    return std::fabs(ux * vy - uy * vx);
}

// How far inside one edge of the target: 0 x >= 0, 1 x <= w, 2 y >= 0, 3 y <= h.
float distanceInside(const SDL_Vertex& v, int edge, float width, float height) {
    switch (edge) {
        case 0: return v.position.x;
        case 1: return width - v.position.x;
        case 2: return v.position.y;
        default: return height - v.position.y;
    }
}

// One Sutherland-Hodgman pass against one edge of the target.
Polygon clipEdge(const Polygon& in, int edge, float width, float height) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const SDL_Vertex& a = in.v[static_cast<size_t>(i)];
        const SDL_Vertex& b = in.v[static_cast<size_t>((i + 1) % in.count)];
        const float da = distanceInside(a, edge, width, height);
        const float db = distanceInside(b, edge, width, height);
        // Only a is kept here, since b gets its turn as the next a.
        if (da >= 0) {
            out.v[static_cast<size_t>(out.count++)] = a;
        }
        if ((da >= 0) != (db >= 0)) {
            // The signs differ, so the divisor cannot be zero. Against the left edge, a at x = -10
            // and b at x = 30 give t = -10 / -40 = 0.25, which lands on x = 0.
            out.v[static_cast<size_t>(out.count++)] = mix(a, b, da / (da - db));
        }
    }
    return out;
}

}  // namespace

// The area limit shrinks as the picture grows: side 1024 allows a doubled area of 131072. A side
// below 1 is treated as 1, which avoids dividing by zero.
SoftwareTriangles::SoftwareTriangles(float targetWidth, float targetHeight, int textureSide)
    : width_(targetWidth), height_(targetHeight),
      maxTwiceArea_(kAreaTimesSideLimit / std::max(1, textureSide)) {}

bool SoftwareTriangles::inside(const SDL_Vertex& v) const {
    return v.position.x >= 0 && v.position.x <= width_ && v.position.y >= 0 && v.position.y <= height_;
}

bool SoftwareTriangles::smallEnough(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    return twiceArea(a, b, c) <= maxTwiceArea_;
}

// One failing triangle rejects the whole list. An empty list passes, and one or two leftover
// indices are ignored.
bool SoftwareTriangles::safe(const SDL_Vertex* vertices, const int* indices, int indexCount) const {
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const SDL_Vertex& a = vertices[indices[t]];
        const SDL_Vertex& b = vertices[indices[t + 1]];
        const SDL_Vertex& c = vertices[indices[t + 2]];
        if (!inside(a) || !inside(b) || !inside(c) || !smallEnough(a, b, c)) {
            return false;
        }
    }
    return true;
}

void SoftwareTriangles::split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth,
                              std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) const {
    // Each level quarters the area: with a limit of 131072, a doubled area of 2000000 falls to
    // 500000 and then 125000, giving 16 pieces. At the depth limit a piece is emitted whatever its
    // size.
    if (depth >= kMaxSplitDepth || smallEnough(a, b, c)) {
        const int base = static_cast<int>(outVertices.size());
        outVertices.push_back(a);
        outVertices.push_back(b);
        outVertices.push_back(c);
        // Each piece gets three vertices of its own, and base makes its indices count from the
        // start of outVertices.
        outIndices.insert(outIndices.end(), {base, base + 1, base + 2});
        return;
    }
    // Four halves-of-the-sides triangles cover the parent exactly.
    const SDL_Vertex ab = mix(a, b, 0.5f), bc = mix(b, c, 0.5f), ca = mix(c, a, 0.5f);
    split(a, ab, ca, depth + 1, outVertices, outIndices);
    split(ab, b, bc, depth + 1, outVertices, outIndices);
    split(ca, bc, c, depth + 1, outVertices, outIndices);
    // The middle piece, bounded by the three midpoints; the other three each keep one parent
    // corner.
    split(ab, bc, ca, depth + 1, outVertices, outIndices);
}

void SoftwareTriangles::append(const SDL_Vertex* vertices, const int* indices, int indexCount,
                               std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) const {
    for (int t = 0; t + 2 < indexCount; t += 3) {
        Polygon poly;
        poly.count = 3;
        for (int k = 0; k < 3; ++k) {
            poly.v[static_cast<size_t>(k)] = vertices[indices[t + k]];
        }
        // A triangle wholly outside the target loses all its vertices, which ends the loop early
        // and adds nothing to the output.
        for (int edge = 0; edge < 4 && poly.count > 0; ++edge) {
            poly = clipEdge(poly, edge, width_, height_);
        }
        // The polygon is convex, so a fan from vertex 0 covers it: five vertices give 0-1-2, 0-2-3
        // and 0-3-4. Fewer than three vertices give no triangle.
        for (int k = 1; k + 1 < poly.count; ++k) {
            split(poly.v[0], poly.v[static_cast<size_t>(k)], poly.v[static_cast<size_t>(k + 1)], 0, outVertices,
                  outIndices);
        }
    }
}

}  // namespace eng
