/*
 * Does the matrix arithmetic behind the engine's 2D transforms, plus the length of a vector. The
 * factories change only the fields they need in a default, identity transform; products chain such
 * transforms, and inverted leads points back the other way.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::rotationRadians(float radiansCounterClockwise) {
    const float c = std::cos(radiansCounterClockwise);
    const float s = std::sin(radiansCounterClockwise);
    AffineTransform t;
    t.a = c;
    t.b = s;
    t.c = -s;
    t.d = c;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// The order matters: translation(10, 0) * scaling(2, 2) sends (3, 0) to (16, 0), while the swapped
// product sends it to (26, 0).
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

bool AffineTransform::isInvertible() const {
    const float det = a * d - b * c;
    // tx and ty play no part in the determinant, so they need their own finite check.
    return det != 0.0f && std::isfinite(det) && std::isfinite(tx) && std::isfinite(ty);
}

AffineTransform AffineTransform::inverted() const {
    if (!isInvertible()) {
        // No point of the plane maps back to a single point here. Answering with the identity
        // would make a node scaled to 0 behave as if it still covered the whole window.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    const float det = a * d - b * c;
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone through the inverse matrix: with scale 2 and tx 10 this gives -5, so 16
    // maps back to 8 - 5 = 3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Vec2 AffineTransform::apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, as a rotation or a negative scale can make any of them the
    // outermost.
    const Vec2 corners[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                             apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool AffineTransform::isIdentity() const {
    // Compares exactly, so a transform that is off by a rounding error does not count as the
    // identity.
    return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f;
}

}  // namespace eng
