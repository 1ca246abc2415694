#pragma once
// Records what one frame of a node tree draws: every quad, rectangle, triangle list and line,
// with its picture, world transform, colour and blend. A stand-in scene made of the calls
// (ReplayedDraw) draws the same picture without the scene's own rules: the scene benchmark's
// reference, and the test that checks that reference against the scene.

#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/render/Texture.h"

#include <vector>

namespace eng {

class Node;

struct DrawCall {
    enum class Kind { Quad, Rect, Triangles, Line };
    Kind kind = Kind::Quad;
    RefPtr<Texture> texture;  // quads always; triangles may have none
    Rect src;                 // quads: the texture's pixels
    Size size;                // quads and rectangles: points
    AffineTransform toWorld;  // quads and rectangles
    Color4B color;            // quads, rectangles and lines
    BlendMode blend = BlendMode::Alpha;
    bool flipX = false;
    bool flipY = false;
    std::vector<Vertex2D> vertices;  // triangles, in window design points
    Vec2 from, to;                   // lines, in window design points
};

class FrameRecorder : public Renderer {
public:
    // What `root` draws as one frame, in drawing order.
    static std::vector<DrawCall> record(Node& root);

    void beginFrame(const Color4B& clear) override;
    void endFrame() override {}
    void drawQuad(const Texture& texture, const Rect& srcPixels, const Size& quadSize, const AffineTransform& toWorld,
                  const Color4B& color, BlendMode blend, bool flipX, bool flipY) override;
    void drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices, BlendMode blend) override;
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color) override;

    const std::vector<DrawCall>& calls() const { return calls_; }

private:
    std::vector<DrawCall> calls_;
};

}  // namespace eng
