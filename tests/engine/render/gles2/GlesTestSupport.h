#pragma once
// Shared pieces of the OpenGL ES 2 tests: an offscreen context with the backend over it,
// pictures made in memory, and comparisons of two frames.

#include "engine/core/Geometry.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/render/gles2/egl/EglOffscreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Texture;
}

namespace glestest {

// An RGBA frame, top row first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    eng::Color4B at(int x, int y) const;
    bool savePng(const std::string& path) const;
};

// A context of `w` x `h` pixels with the backend drawing into it.
struct GlSurface {
    std::unique_ptr<eng::EglOffscreen> context;
    std::unique_ptr<eng::Gles2Renderer> renderer;

    static GlSurface make(int w, int h);
    bool ready() const { return context && renderer; }
    Frame read() const;
};

// A picture of w x h pixels whose colour comes from `paint(x, y)` (x, y from the top left),
// retained for the caller (release it when done).
eng::Texture* makePicture(int w, int h, const std::function<eng::Color4B(int, int)>& paint,
                          const std::string& name = "made in memory");

// Per-channel differences between two frames of one size.
struct FrameDifference {
    double mean[4] = {0, 0, 0, 0};  // mean absolute difference of R, G, B, A over the frame
    // The worst cell of a grid laid over the frame: its mean difference over R, G, B.
    double worstCell = 0;
    int worstCellX = 0, worstCellY = 0;
    double worstMean() const;
};
FrameDifference compare(const Frame& a, const Frame& b, int gridColumns = 8, int gridRows = 8);

// The share of pixels (0..1) that differ from `background` by more than `tolerance` in a channel.
double inkShare(const Frame& frame, eng::Color4B background, int tolerance = 8);

std::string describe(const eng::Color4B& c);
bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance = 3);

}  // namespace glestest
