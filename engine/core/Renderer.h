#pragma once
// What the node tree draws through (nodes and the director know only this interface; the
// backends live in render/). Backends: the SDL window, the headless surface, and
// recording/counting stand-ins for tests. Coordinates passed in are window design points
// (origin lower left); the backend maps them to its pixels.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

class Texture;

enum class BlendMode { Alpha, Additive, PremultipliedAlpha, Multiply, None };

struct Vertex2D {
    Vec2 position;   // window design points
    Vec2 texCoord;   // 0..1
    Color4B color;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Whether this frame should be drawn at all (the headless backend draws only on request).
    virtual bool wantsFrame() const { return true; }
    virtual void beginFrame(const Color4B& clear) = 0;
    virtual void endFrame() = 0;

    // A textured rectangle of `quadSize` points (the source rectangle `srcPixels` of the
    // texture, measured in the texture's points: its pixels over its pixelsPerPoint), mapped
    // to the window by `toWorld`; the colour multiplies the picture.
    virtual void drawQuad(const Texture& texture, const Rect& srcPixels, const Size& quadSize,
                          const AffineTransform& toWorld, const Color4B& color, BlendMode blend,
                          bool flipX, bool flipY) = 0;
    // A filled rectangle in node space.
    virtual void drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) = 0;
    // Triangles (texture may be null for plain colour).
    virtual void drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices,
                               BlendMode blend) = 0;
    // Debug lines in window design points.
    virtual void drawLine(const Vec2& from, const Vec2& to, const Color4B& color) = 0;
};

}  // namespace eng
