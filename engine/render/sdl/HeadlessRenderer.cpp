/*
 * Renders frames into a block of memory through SDL's software renderer and gives the result back
 * as a PNG file, packed rows or single pixels. Creation stacks three things, each built on the one
 * before: pixel memory, an SDL surface over it and an SDL renderer drawing into that surface. The
 * readers look straight into the surface, so they show what present() last flushed there. A
 * requested shot is also written in present(), the last step of a frame.
 */
#include "engine/render/sdl/HeadlessRenderer.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

#include <SDL_image.h>

#include <cstring>

namespace eng {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::create(const Size& pixels) {
    const int w = static_cast<int>(pixels.width);
    const int h = static_cast<int>(pixels.height);
    if (w <= 0 || h <= 0) {
        log("Renderer: bad headless surface size %dx%d", w, h);
        return nullptr;
    }
    const int pitch = w * 4;
    auto memory = LargePixelBuffer::allocate(static_cast<size_t>(pitch) * static_cast<size_t>(h));
    SDL_Surface* surface =
        memory ? SDL_CreateRGBSurfaceWithFormatFrom(memory->data(), w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (!surface) {
        log("Renderer: cannot make a %dx%d surface: %s", w, h, memory ? SDL_GetError() : "out of memory");
        return nullptr;
    }
    // The renderer does not take over the surface, so a failure here has to free it by hand; the
    // memory goes with its unique_ptr.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("Renderer: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<HeadlessRenderer>(new HeadlessRenderer(renderer, surface, std::move(memory)));
}

HeadlessRenderer::HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface, std::unique_ptr<LargePixelBuffer> pixels)
    : SdlRenderer(renderer, true), surface_(surface), pixels_(std::move(pixels)) {}

// The base destructor calls releaseRenderer() a second time, which then finds no textures and a
// null renderer.
HeadlessRenderer::~HeadlessRenderer() {
    // The SDL renderer draws into the surface, so it goes first, and the surface before its memory.
    releaseRenderer();
    SDL_FreeSurface(surface_);
}

void HeadlessRenderer::present() {
    SDL_RenderFlush(sdl());
    if (!pendingShot_.empty()) {
        // The path is cleared whether or not the save worked: a failed shot is not tried again and
        // lastShotSaved_ stays false.
        lastShotSaved_ = savePng(pendingShot_);
        pendingShot_.clear();
    }
}

void HeadlessRenderer::drawTree(Node& root, const Color4B& clear) {
    beginFrame(clear);
    root.visit(*this, AffineTransform::identity());
    endFrame();
}

bool HeadlessRenderer::savePng(const std::string& pngPath) const {
    if (IMG_SavePNG(surface_, pngPath.c_str()) != 0) {
        log("Renderer: cannot write \"%s\": %s", pngPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

std::vector<uint8_t> HeadlessRenderer::framePixels() const {
    // Rows are packed without any padding the pitch may hold, so the result is exactly width x
    // height pixels.
    const size_t rowBytes = static_cast<size_t>(surface_->w) * surface_->format->BytesPerPixel;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(surface_->h));
    for (int y = 0; y < surface_->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(surface_->pitch) * static_cast<size_t>(y),
                    rowBytes);
    }
    return pixels;
}

// Outside the surface the answer is transparent black, which a caller cannot tell from a pixel
// that really has that value.
Color4B HeadlessRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return Color4B{0, 0, 0, 0};
    }
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Surface* HeadlessRenderer::directTarget() const {
    // While a texture is the target (a tinted copy being made) SDL draws elsewhere.
    return SDL_GetRenderTarget(sdl()) ? nullptr : surface_;
}

}  // namespace eng
