/*
 * Implements Renderer by storing each draw call's arguments instead of drawing. record() walks a
 * node tree between beginFrame() and endFrame(), and the list grows in the order the nodes draw.
 * Each call fills only the fields its kind uses and leaves the rest at their defaults.
 */
#include "engine/testing/FrameRecorder.h"

#include "engine/core/Node.h"

namespace eng {

std::vector<DrawCall> FrameRecorder::record(Node& root) {
    FrameRecorder recorder;
    recorder.beginFrame(Color4B{0, 0, 0, 255});
    // The identity parent transform adds nothing of its own to the recorded positions.
    root.visit(recorder, AffineTransform::identity());
    recorder.endFrame();
    return recorder.calls_;
}

// Starting a frame drops the previous one's calls, so the list never mixes two frames. The clear
// colour is not recorded.
void FrameRecorder::beginFrame(const Color4B&) { calls_.clear(); }

void FrameRecorder::drawQuad(const Texture& texture, const Rect& srcPixels, const Size& quadSize,
                             const AffineTransform& toWorld, const Color4B& color, BlendMode blend, bool flipX,
                             bool flipY) {
    DrawCall call;
    call.kind = DrawCall::Kind::Quad;
    // The renderer is handed the picture it draws, which the recording keeps alive.
    call.texture = const_cast<Texture*>(&texture);
    call.src = srcPixels;
    call.size = quadSize;
    call.toWorld = toWorld;
    call.color = color;
    call.blend = blend;
    call.flipX = flipX;
    call.flipY = flipY;
    calls_.push_back(std::move(call));
}

void FrameRecorder::drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Rect;
    call.size = size;
    call.toWorld = toWorld;
    call.color = color;
    calls_.push_back(std::move(call));
}

void FrameRecorder::drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices, BlendMode blend) {
    DrawCall call;
    call.kind = DrawCall::Kind::Triangles;
    call.texture = const_cast<Texture*>(texture);
    // Copied, since the caller may reuse its vector, as ReplayedDraw does with moved_.
    call.vertices = vertices;
    call.blend = blend;
    calls_.push_back(std::move(call));
}

void FrameRecorder::drawLine(const Vec2& from, const Vec2& to, const Color4B& color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.from = from;
    call.to = to;
    call.color = color;
    calls_.push_back(std::move(call));
}

}  // namespace eng
