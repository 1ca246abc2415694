/*
 * Renders the running scene once into an off-screen renderer, saves it as a PNG and can sum up the
 * pixels as statistics. takeScreenshot() lends its own renderer to the Director for one draw, then
 * puts the previous one back. measure() reads the finished picture from that renderer, so it must
 * run while the renderer is alive.
 */
#include "engine/testing/Screenshot.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/sdl/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng {

namespace {

constexpr int kSampleStep = 4;  // pixels between samples, both ways

// Looks at every fourth pixel both ways: 768 x 1024 gives 192 x 256 = 49152 samples.
ScreenshotStats measure(const HeadlessRenderer& renderer, const Size& size) {
    ScreenshotStats stats;
    stats.width = static_cast<int>(size.width);
    stats.height = static_cast<int>(size.height);
    std::unordered_map<int, int> counts;
    double sum = 0.0, sumSquares = 0.0;
    int samples = 0;
    for (int y = 0; y < stats.height; y += kSampleStep) {
        for (int x = 0; x < stats.width; x += kSampleStep) {
            const Color4B c = renderer.pixel(x, y);
            // The top four bits of each channel form a 12-bit key, so near shades count as one:
            // (255, 128, 0) gives 15, 8, 0 and the key 3968.
            ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
            const double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            sum += luma;
            sumSquares += luma * luma;
            ++samples;
        }
    }
    // An empty surface keeps the defaults and avoids dividing by zero.
    if (samples == 0) return stats;
    int commonest = 0;
    for (const auto& entry : counts) commonest = std::max(commonest, entry.second);
    const double mean = sum / samples;
    stats.colours = static_cast<int>(counts.size());
    // The variance is the mean of the squares minus the square of the mean. For a flat picture
    // rounding can make it slightly negative, and the square root would then be NaN.
    stats.lumaSpread = std::sqrt(std::max(0.0, sumSquares / samples - mean * mean));
    stats.dominantShare = static_cast<double>(commonest) / samples;
    return stats;
}

}  // namespace

bool takeScreenshot(const std::string& pngPath, ScreenshotStats* stats) {
    Director& director = Director::instance();
    if (!director.getRunningScene()) {
        log("Screenshot: no running scene");
        return false;
    }
    const Size size = director.getFrameSize();
    std::unique_ptr<HeadlessRenderer> renderer = HeadlessRenderer::create(size);
    if (!renderer) {
        return false;
    }
    Renderer* previous = director.renderer();
    director.setRenderer(renderer.get());
    // Requested before drawing, so that the draw below is the one saved.
    renderer->requestShot(pngPath);
    director.drawScene();
    // The Director holds a plain pointer, so it must be given back before the local renderer is
    // destroyed on return.
    director.setRenderer(previous);
    // Filled in even when saving the PNG fails; the early returns above leave stats untouched.
    if (stats) *stats = measure(*renderer, size);
    return renderer->lastShotSaved();
}

}  // namespace eng
