#pragma once
// The node tree's drawing through OpenGL ES 2, into whatever context is current (the Android
// app's GL surface, or an EGL context in the tests). Vertices are kept in design points and
// the shader applies the exact fit, so the design area covers the whole viewport.
//
// Draws are batched: quads, rectangles and triangles that share a texture, a blend mode and a
// sampling go out as one indexed draw call, lines as one line call. A batch ends when one of
// those changes or it is full; the whole frame's vertices and indices go up at the end of the
// frame into two buffers that live as long as the renderer (grown, never made per batch: a
// software rasteriser pays a fresh allocation's page faults on every upload), and the batches
// are drawn from them.
//
// A picture drawn exactly onto whole pixels, one texel a pixel, is sampled nearest: it is the
// same picture as linear sampling gives there, for much less work in a software rasteriser.

#include "engine/core/Renderer.h"
#include "engine/render/gles2/Gles2Program.h"
#include "engine/render/gles2/Gles2TextureStore.h"

#include <GLES2/gl2.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Gles2Renderer : public Renderer {
public:
    // Builds the shader and buffers in the current context for a surface of `pixels`;
    // nullptr (and a log line) when that fails, e.g. with no context current.
    static std::unique_ptr<Gles2Renderer> create(const Size& pixels);
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;
    // Deletes its GL objects in the current context and takes back every picture's copy.
    ~Gles2Renderer() override;

    void beginFrame(const Color4B& clear) override;
    void endFrame() override;
    void drawQuad(const Texture& texture, const Rect& srcPixels, const Size& quadSize,
                  const AffineTransform& toWorld, const Color4B& color, BlendMode blend,
                  bool flipX, bool flipY) override;
    void drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices,
                       BlendMode blend) override;
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color) override;

    // The surface in pixels (the viewport); the design size defaults to the director's.
    void setSurfaceSize(const Size& pixels) { surface_ = pixels; }
    const Size& surfaceSize() const { return surface_; }
    void setDesignSize(const Size& points);

    // Pictures are sampled linearly (smooth when scaled) unless this is turned off: then each
    // pixel takes the nearest texel, as SDL's renderers do by default. Linear sampling costs
    // nothing on a phone's GPU but about a third more frame time in Mesa's llvmpipe.
    void setSmoothScaling(bool smooth) {
        textures_.setSmooth(smooth);
        sampling_.clear();
    }
    bool smoothScaling() const { return textures_.smooth(); }

    // The app asks for its drawing objects anew: either the context was lost and a new one is
    // current (the old GL names are forgotten), or the context lives on (the old names are
    // deleted in it first). Then the shader, the buffers and every picture's texture are made
    // again. False (and a log line) when the shader cannot be built.
    bool recreate();

    // Deletes every picture's texture now, in the current context (which must be this
    // renderer's). A picture's copy belongs to one renderer at a time and another GLES 2
    // renderer would delete it in its own context: where two draw in turn, each gives its
    // textures back before the other draws. The next draw uploads them again.
    void releaseTextures() {
        textures_.releaseAll();
        sampling_.clear();
    }

    // The last frame's pixels, top row first, 4 bytes R, G, B, A per pixel.
    std::vector<uint8_t> readPixels() const;

    struct Stats {
        unsigned drawCalls = 0;  // glDrawElements calls
        unsigned quads = 0;      // quads and rectangles drawn
        unsigned unblendedQuads = 0;  // opaque pictures at full alpha, drawn without blending
        unsigned triangles = 0;  // free triangles drawn
        unsigned lines = 0;
        unsigned nearestQuads = 0;  // pictures drawn one texel a pixel, sampled nearest
    };
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = Stats(); }
    unsigned textureUploads() const { return textures_.uploads(); }
    size_t texturesHeld() const { return textures_.size(); }
    size_t textureBytesHeld() const { return textures_.bytesHeld(); }
    // Textures no larger than `pixels` a side (0: the context's own limit).
    void limitTextureSize(int pixels) { textures_.limitSize(pixels); }

private:
    struct GlVertex {
        float x, y;  // design points
        float u, v;  // 0..1, v = 0 at the picture's top row
        uint8_t r, g, b, a;
    };
    struct BatchKey {
        GLenum primitive = GL_TRIANGLES;
        GLuint texture = 0;
        BlendMode blend = BlendMode::Alpha;
        bool nearest = false;
        bool operator==(const BatchKey& o) const {
            return primitive == o.primitive && texture == o.texture && blend == o.blend && nearest == o.nearest;
        }
    };
    // One draw call's share of the frame's buffers; its indices count from its first vertex.
    struct Batch {
        BatchKey key;
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    explicit Gles2Renderer(const Size& pixels);
    bool buildObjects();
    void forgetObjects();
    void deleteLiveNames();
    void deleteObjects();
    // Makes room for `vertexCount` more vertices under `key`, closing the open batch first if
    // it is of another kind or would overflow 16-bit indices; the index of the first new vertex
    // counted from the open batch's first.
    GLushort prepareBatch(const BatchKey& key, size_t vertexCount);
    void closeBatch();
    void addQuad(const BatchKey& key, const AffineTransform& toWorld, const Size& size, const float uv[4],
                 const Color4B& color);
    // Whether a picture's `src` texels land one on each whole pixel through `toWorld`.
    bool mapsOneToOne(const AffineTransform& toWorld, const Size& quadSize, const Rect& src) const;
    // Uploads the frame's vertices and indices and draws every batch.
    void drawBatches();
    void upload(GLenum target, GLsizeiptr bytes, const void* data, GLsizeiptr& capacity);
    void applySampling(GLuint texture, bool nearest);
    void applyBlend(BlendMode mode);
    bool outsideDesign(const Vec2 corners[4]) const;

    Gles2Program program_;
    Gles2TextureStore textures_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    Size surface_;
    Size design_;
    bool hasDesign_ = false;
    Size frameDesign_;
    std::vector<GlVertex> vertices_;
    std::vector<GLushort> indices_;
    std::vector<Batch> batches_;
    Batch open_;
    bool batchOpen_ = false;
    GLsizeiptr vertexCapacity_ = 0;  // bytes the GL buffers hold
    GLsizeiptr indexCapacity_ = 0;
    std::unordered_map<GLuint, bool> sampling_;  // texture -> sampled nearest now
    bool blendKnown_ = false;
    BlendMode currentBlend_ = BlendMode::Alpha;
    Stats stats_;
};

}  // namespace eng
