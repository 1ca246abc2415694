#pragma once
// The node tree's drawing through SDL2's renderer, shared by the window and the headless
// backends. Each quad goes out through the cheapest call that draws it exactly: a plain copy
// when it is axis-aligned, a rotated copy for rotation and per-axis scale, triangles only for
// sheared quads. Triangle draws of the same texture and blend are merged into one call, and
// with geometry batching on (hardware backends, where one big triangle call is cheaper than
// many copies) every quad joins the batch.

#include "engine/core/Renderer.h"
#include "engine/render/sdl/QuadPlacement.h"
#include "engine/render/sdl/SdlCallLog.h"

#include <SDL.h>

#include <vector>

namespace eng {

class SdlRenderer : public Renderer {
public:
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void beginFrame(const Color4B& clear) override;
    void endFrame() override;
    void drawQuad(const Texture& texture, const Rect& srcPixels, const Size& quadSize,
                  const AffineTransform& toWorld, const Color4B& color, BlendMode blend,
                  bool flipX, bool flipY) override;
    void drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices,
                       BlendMode blend) override;
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color) override;

    // The design size mapped over the surface; until set, the director's window size.
    void setDesignSize(const Size& points);
    Size pixelSize() const;
    SDL_Renderer* sdl() const { return renderer_; }
    const char* backendName() const;

    // Every quad through one merged triangle call per texture (cheap on hardware backends).
    void setGeometryBatching(bool on) { batchAll_ = on; }
    bool geometryBatching() const { return batchAll_; }
    // Tinted copies and rotated copies go out as copies of a picture made once per colour
    // instead of through SDL's modulating blitter (several times slower in the software
    // renderer, the only one where this is on by default).
    void setPretinting(bool on) { pretint_ = on; }
    bool pretinting() const { return pretint_; }
    // Records every SDL call of the following frames (nullptr stops recording).
    void setCallLog(SdlCallLog* log) { log_ = log; }

    struct Stats {
        unsigned copies = 0, rotatedCopies = 0, triangleCalls = 0, quadsInTriangles = 0, fills = 0, lines = 0;
        unsigned pretintedCopies = 0;  // copies drawn from a picture's copy in their colour
        unsigned shadedTriangles = 0;  // plain-colour triangles filled in place
    };
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = Stats(); }

    // The backend texture of a picture, uploaded (in the renderer's format) on first use.
    SDL_Texture* nativeFor(const Texture& texture);

protected:
    SdlRenderer(SDL_Renderer* renderer, bool owned);
    void flushBatch();
    virtual void present() = 0;
    // The surface SDL draws into right now, when the backend may write its pixels itself (a
    // software renderer drawing into memory); nullptr otherwise.
    virtual SDL_Surface* directTarget() const { return nullptr; }
    // Takes back every uploaded picture and destroys the SDL renderer (idempotent).
    void releaseRenderer();

private:
    struct Native;
    static void destroyNative(void* native);
    // The picture's copy in colour `c` (made on first use), or nullptr when it cannot be had.
    SDL_Texture* tintedCopy(Native& native, const SDL_Color& c);
    void issue(const SdlCall& call);
    void addToBatch(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int count,
                    const int* indices, int indexCount);
    void addQuadToBatch(SDL_Texture* texture, SDL_BlendMode blend, const PixelQuad& quad,
                        const SDL_FRect& uv, const SDL_Color& color);
    SDL_BlendMode sdlBlend(BlendMode mode) const;
    // Plain-colour triangles blended straight into the target's pixels; false when there is
    // no surface to write.
    bool fillInPlace(const std::vector<SDL_Vertex>& vertices);

    SDL_Renderer* renderer_ = nullptr;
    bool owned_ = false;
    PixelMapping mapping_;
    Size designSize_;
    bool hasDesignSize_ = false;
    bool batchAll_ = false;
    bool software_ = false;  // SDL's software rasteriser needs its triangles made safe
    bool pretint_ = false;
    SdlCallLog* log_ = nullptr;
    SdlCall batch_;
    Stats stats_;
    SDL_BlendMode premultiplied_ = SDL_BLENDMODE_BLEND;
    std::vector<Native*> natives_;
};

}  // namespace eng
