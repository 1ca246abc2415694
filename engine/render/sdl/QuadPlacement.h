#pragma once
// Works out how a textured rectangle lands on the pixel grid, and which SDL call can draw it
// exactly: a plain copy (axis-aligned, maybe mirrored), a rotated copy (rotation and a scale
// per axis, no shear) or triangles (anything else, e.g. a rotated child of a non-uniformly
// scaled parent).

#include "engine/core/Geometry.h"

namespace eng {

// Design points (origin lower left, y up) to surface pixels (origin top left, y down), each
// axis scaled on its own (exact fit).
struct PixelMapping {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float pixelHeight = 0.0f;

    static PixelMapping exactFit(const Size& designPoints, const Size& pixels);
    Vec2 toPixels(const Vec2& designPoint) const {
        return {designPoint.x * scaleX, pixelHeight - designPoint.y * scaleY};
    }
    // The design-to-pixel map as an affine transform.
    AffineTransform transform() const;
};

enum class QuadKind { Copy, CopyRotated, Triangles };

// A quad in pixels: `origin` is where the picture's top-left corner lands, `edgeU` runs along
// the picture's top edge (left to right), `edgeV` down its left edge (top to bottom).
struct PixelQuad {
    Vec2 origin;
    Vec2 edgeU;
    Vec2 edgeV;

    // The four corners: top-left, top-right, bottom-right, bottom-left of the picture.
    Vec2 corner(int i) const;
};

// What SDL_RenderCopy(Ex)F needs: the destination rectangle before rotation, the rotation
// about its centre in degrees clockwise on screen, and the mirror flags.
struct CopyPlacement {
    float x = 0, y = 0, w = 0, h = 0;
    double angleDegrees = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
};

// Builds the pixel quad of a `quadSize` rectangle in node space under `toWorld` (node to
// design points), with the picture mirrored on request.
PixelQuad placeQuad(const Size& quadSize, const AffineTransform& toWorld, const PixelMapping& mapping,
                    bool flipX, bool flipY);

// The cheapest exact way to draw the quad; fills `placement` for the two copy kinds.
QuadKind classifyQuad(const PixelQuad& quad, CopyPlacement* placement);

// Whether the quad can be sent to SDL at all: false when it lies wholly outside the target
// (nothing to draw) or reaches so far out that SDL's software rasteriser would overflow its
// fixed-point arithmetic (it crashes on such triangles), or has a coordinate that is not finite.
bool quadIsDrawable(const PixelQuad& quad, const Size& targetPixels);
// The same limit for one vertex of free triangles, in target pixels.
bool pointIsRasterisable(const Vec2& pixel);

}  // namespace eng
