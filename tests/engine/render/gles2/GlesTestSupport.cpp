/*
 * Carries pixels both ways for the tests: painted functions become textures to draw, and drawn
 * surfaces become plain frames in memory to judge. A surface is made context first and renderer
 * second, and a frame is read back through that renderer. Frames are then probed at single pixels,
 * compared channel by channel, or measured for how much differs from a background.
 */
#include "GlesTestSupport.h"

#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace glestest {

eng::Color4B Frame::at(int x, int y) const {
    // Outside the frame the answer is transparent black, so a misplaced probe fails against an
    // opaque colour instead of reading past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return eng::Color4B{0, 0, 0, 0};
    // Four bytes a pixel, row by row: in a frame 64 wide, (20, 3) starts at byte (3 x 64 + 20) x 4
    // = 848.
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return eng::Color4B{p[0], p[1], p[2], p[3]};
}

bool Frame::savePng(const std::string& path) const {
    // The surface borrows the frame's bytes without copying them, so the frame must outlive it,
    // and freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

GlSurface GlSurface::make(int w, int h) {
    GlSurface surface;
    surface.context = eng::EglOffscreen::create(w, h);
    // Without a context the renderer stays null and ready() returns false.
    if (surface.context) {
        surface.renderer = eng::Gles2Renderer::create(eng::Size(static_cast<float>(w), static_cast<float>(h)));
    }
    return surface;
}

Frame GlSurface::read() const {
    Frame frame;
    // Needs a surface that is ready(), as the renderer is used unchecked.
    frame.width = static_cast<int>(renderer->surfaceSize().width);
    frame.height = static_cast<int>(renderer->surfaceSize().height);
    frame.rgba = renderer->readPixels();
    return frame;
}

eng::Texture* makePicture(int w, int h, const std::function<eng::Color4B(int, int)>& paint, const std::string& name) {
    eng::Bitmap pixels(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const eng::Color4B c = paint(x, y);
            pixels.setPixel(x, y, eng::Bitmap::pack(c.r, c.g, c.b, c.a));
        }
    }
    eng::Texture* texture = eng::Texture::fromBitmap(std::move(pixels), name);
    // Takes the caller's reference, so the texture survives a drain of the pool.
    texture->retain();
    return texture;
}

double FrameDifference::worstMean() const { return std::max({mean[0], mean[1], mean[2]}); }

FrameDifference compare(const Frame& a, const Frame& b, int gridColumns, int gridRows) {
    FrameDifference result;
    // Frames that can't be compared, empty ones included, count as wholly different, so a failed
    // read never passes for a match.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size() || a.rgba.empty()) {
        for (double& m : result.mean) m = 255;
        result.worstCell = 255;
        return result;
    }
    double totals[4] = {0, 0, 0, 0};
    std::vector<double> cells(static_cast<size_t>(gridColumns * gridRows), 0.0);
    std::vector<long> cellPixels(cells.size(), 0);
    for (int y = 0; y < a.height; ++y) {
        const int row = std::min(gridRows - 1, y * gridRows / a.height);
        for (int x = 0; x < a.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
            double rgb = 0;
            for (int c = 0; c < 4; ++c) {
                const double d = std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
                totals[c] += d;
                // Alpha enters its own mean but not the cells, just as worstMean() leaves it out.
                if (c < 3) rgb += d;
            }
            const size_t cell = static_cast<size_t>(row * gridColumns + std::min(gridColumns - 1, x * gridColumns / a.width));
            cells[cell] += rgb / 3.0;
            ++cellPixels[cell];
        }
    }
    const double pixels = static_cast<double>(a.width) * a.height;
    for (int c = 0; c < 4; ++c) result.mean[c] = totals[c] / pixels;
    for (size_t i = 0; i < cells.size(); ++i) {
        // A frame smaller than the grid leaves some cells without pixels, and these must not
        // divide by zero.
        const double m = cellPixels[i] ? cells[i] / static_cast<double>(cellPixels[i]) : 0;
        if (m > result.worstCell) {
            result.worstCell = m;
            result.worstCellX = static_cast<int>(i) % gridColumns;
            result.worstCellY = static_cast<int>(i) / gridColumns;
        }
    }
    return result;
}

double inkShare(const Frame& frame, eng::Color4B background, int tolerance) {
    long ink = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!near(frame.at(x, y), background, tolerance)) ++ink;
        }
    }
    return frame.width > 0 ? static_cast<double>(ink) / (static_cast<double>(frame.width) * frame.height) : 0;
}

std::string describe(const eng::Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance) {
    // The channels are widened to int before subtracting, so 10 - 200 gives -190 and does not
    // wrap.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

}  // namespace glestest
