/*
 * Draws the running scene once through a temporary HeadlessRenderer put in the director's place,
 * then puts the previous renderer back. The statistics are read from the temporary renderer's
 * pixels, not from the saved PNG, so they are filled in even when saving fails.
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

// Rows from `first`, going by `step`, in which every pixel is nearly black.
int darkRowsFrom(const HeadlessRenderer& renderer, int width, int height, int first, int step) {
    // A pixel of (15, 15, 15) is still dark; (16, 0, 0) ends the count.
    constexpr int kDark = 16;  // every channel below this
    int rows = 0;
    for (int y = first; y >= 0 && y < height; y += step, ++rows) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = renderer.pixel(x, y);
            if (c.r >= kDark || c.g >= kDark || c.b >= kDark) return rows;
        }
    }
    return rows;
}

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
            // Packs the top 4 bits of each channel into one 12-bit key, so near shades count as
            // one colour: (200, 100, 50) gives 12, 6, 3 and the key 3171.
            ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
            const double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            sum += luma;
            sumSquares += luma * luma;
            ++samples;
        }
    }
    // Avoids dividing by zero for an empty picture; the default statistics make looksDrawn()
    // false.
    if (samples == 0) return stats;
    // A wholly dark picture gives its full height for both counts.
    stats.darkRowsAtTop = darkRowsFrom(renderer, stats.width, stats.height, 0, 1);
    stats.darkRowsAtBottom = darkRowsFrom(renderer, stats.width, stats.height, stats.height - 1, -1);
    int commonest = 0;
    for (const auto& entry : counts) commonest = std::max(commonest, entry.second);
    const double mean = sum / samples;
    stats.colours = static_cast<int>(counts.size());
    // Mean of the squares minus the square of the mean. Rounding can take a flat picture slightly
    // below zero, which would make the root NaN.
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
    renderer->requestShot(pngPath);
    director.drawScene();
    // Has to happen before returning: the headless renderer is destroyed with this function, and
    // the director would be left with a dangling pointer.
    director.setRenderer(previous);
    if (stats) *stats = measure(*renderer, size);
    return renderer->lastShotSaved();
}

}  // namespace eng
