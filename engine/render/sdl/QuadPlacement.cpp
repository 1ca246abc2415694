#include "engine/render/sdl/QuadPlacement.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Relative tolerance for "this edge is axis-aligned" and "these edges are perpendicular".
// Far below a pixel on any surface this game draws to.
constexpr float kTolerance = 1e-4f;

float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

PixelMapping PixelMapping::exactFit(const Size& designPoints, const Size& pixels) {
    PixelMapping m;
    m.scaleX = designPoints.width > 0 ? pixels.width / designPoints.width : 1.0f;
    m.scaleY = designPoints.height > 0 ? pixels.height / designPoints.height : 1.0f;
    m.pixelHeight = pixels.height;
    return m;
}

AffineTransform PixelMapping::transform() const {
    AffineTransform t;
    t.a = scaleX;
    t.b = 0;
    t.c = 0;
    t.d = -scaleY;
    t.tx = 0;
    t.ty = pixelHeight;
    return t;
}

Vec2 PixelQuad::corner(int i) const {
    switch (i) {
        case 0: return origin;
        case 1: return origin + edgeU;
        case 2: return origin + edgeU + edgeV;
        default: return origin + edgeV;
    }
}

bool pointIsRasterisable(const Vec2& p) {
    // SDL 2.26 rasterises software triangles in 16.16 fixed point: keep well inside it.
    constexpr float kRasterLimit = 16384.0f;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kRasterLimit &&
           std::fabs(p.y) <= kRasterLimit;
}

bool quadIsDrawable(const PixelQuad& quad, const Size& targetPixels) {
    float minX = quad.origin.x, maxX = quad.origin.x, minY = quad.origin.y, maxY = quad.origin.y;
    for (int i = 0; i < 4; ++i) {
        const Vec2 c = quad.corner(i);
        if (!pointIsRasterisable(c)) {
            return false;
        }
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return maxX > 0 && maxY > 0 && minX < targetPixels.width && minY < targetPixels.height;
}

PixelQuad placeQuad(const Size& quadSize, const AffineTransform& toWorld, const PixelMapping& mapping,
                    bool flipX, bool flipY) {
    const AffineTransform m = mapping.transform() * toWorld;
    const float w = quadSize.width;
    const float h = quadSize.height;
    // The picture's top-left corner sits at the node's (0, h); its top edge runs along +x,
    // its left edge down along -y.
    PixelQuad q;
    q.origin = m.apply(Vec2(0, h));
    q.edgeU = Vec2(m.a * w, m.b * w);
    q.edgeV = Vec2(-m.c * h, -m.d * h);
    if (flipX) {
        q.origin += q.edgeU;
        q.edgeU = -q.edgeU;
    }
    if (flipY) {
        q.origin += q.edgeV;
        q.edgeV = -q.edgeV;
    }
    return q;
}

QuadKind classifyQuad(const PixelQuad& q, CopyPlacement* out) {
    const float lu = q.edgeU.length();
    const float lv = q.edgeV.length();
    if (lu <= 0 || lv <= 0) {
        return QuadKind::Triangles;  // degenerate: let the triangle path draw nothing
    }
    const bool alignedU = std::fabs(q.edgeU.y) <= kTolerance * lu;
    const bool alignedV = std::fabs(q.edgeV.x) <= kTolerance * lv;
    if (alignedU && alignedV) {
        CopyPlacement p;
        p.flipHorizontal = q.edgeU.x < 0;
        p.flipVertical = q.edgeV.y < 0;
        p.w = std::fabs(q.edgeU.x);
        p.h = std::fabs(q.edgeV.y);
        p.x = p.flipHorizontal ? q.origin.x + q.edgeU.x : q.origin.x;
        p.y = p.flipVertical ? q.origin.y + q.edgeV.y : q.origin.y;
        *out = p;
        return QuadKind::Copy;
    }
    if (std::fabs(q.edgeU.dot(q.edgeV)) > kTolerance * lu * lv) {
        return QuadKind::Triangles;  // sheared
    }
    // A rotated rectangle: the rotation follows the top edge; a left edge on the "wrong" side
    // of it (negative cross product on a y-down grid) means the picture is mirrored vertically.
    CopyPlacement p;
    p.w = lu;
    p.h = lv;
    p.angleDegrees = std::atan2(q.edgeU.y, q.edgeU.x) * 57.29577951308232;
    p.flipVertical = cross(q.edgeU, q.edgeV) < 0;
    const Vec2 centre = q.origin + (q.edgeU + q.edgeV) * 0.5f;
    p.x = centre.x - lu * 0.5f;
    p.y = centre.y - lv * 0.5f;
    *out = p;
    return QuadKind::CopyRotated;
}

}  // namespace eng
