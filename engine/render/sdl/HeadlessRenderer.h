#pragma once
// Draws into a memory surface with SDL's software renderer, only when a picture is asked for
// (a screenshot), and saves it as PNG. Game logic never waits on drawing, so headless runs go
// at update speed.

#include "engine/render/sdl/LargePixelBuffer.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

class HeadlessRenderer : public SdlRenderer {
public:
    // A surface of `pixels`; nullptr (and a log line) if SDL cannot make one.
    static std::unique_ptr<HeadlessRenderer> create(const Size& pixels);
    ~HeadlessRenderer() override;

    bool wantsFrame() const override { return drawAlways_ || !pendingShot_.empty(); }
    // The next frame is drawn and written to `pngPath`.
    void requestShot(const std::string& pngPath) {
        pendingShot_ = pngPath;
        lastShotSaved_ = false;  // until the next present saves it
    }
    bool lastShotSaved() const { return lastShotSaved_; }
    // Draw every frame even without a pending shot (benchmarks).
    void setDrawAlways(bool on) { drawAlways_ = on; }

    // Draws `root` (and its children) as one frame now.
    void drawTree(Node& root, const Color4B& clear = Color4B{0, 0, 0, 255});
    bool savePng(const std::string& pngPath) const;
    // The colour of a pixel of the last frame (origin top left), straight alpha.
    Color4B pixel(int x, int y) const;
    // The last frame's pixels as they lie in the surface, row after row from the top (to
    // compare two frames).
    std::vector<uint8_t> framePixels() const;
    SDL_Surface* surface() const { return surface_; }

protected:
    void present() override;
    SDL_Surface* directTarget() const override;

private:
    HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface, std::unique_ptr<LargePixelBuffer> pixels);
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<LargePixelBuffer> pixels_;  // the surface's memory (the surface does not own it)
    std::string pendingShot_;
    bool lastShotSaved_ = false;
    bool drawAlways_ = false;
};

}  // namespace eng
