#pragma once
// Headless pictures of the running scene, for tests and the runner's `shot`: a software
// renderer of the director's surface size draws one frame (fades included) and saves a PNG.

#include <string>

namespace eng {

// What a picture shows, from a grid of samples: enough to tell a drawn screen from a blank,
// cleared or single-colour one.
struct ScreenshotStats {
    int width = 0;
    int height = 0;
    int colours = 0;             // distinct colours at 4 bits per channel
    double lumaSpread = 0.0;     // standard deviation of the luminance, 0..255
    double dominantShare = 1.0;  // share of the samples in the commonest colour
    // Pixel rows at the picture's top and bottom edge that are dark right across (every pixel
    // of the row nearly black): a band the screen left undrawn.
    int darkRowsAtTop = 0;
    int darkRowsAtBottom = 0;
    // A screen with content: several colours, some contrast, no colour covering nearly all.
    bool looksDrawn() const { return colours >= 8 && lumaSpread >= 10.0 && dominantShare < 0.9; }
};

// Draws the running scene once and writes it to `pngPath`; false (and a log line) on failure.
// With `stats`, also measures the picture drawn.
bool takeScreenshot(const std::string& pngPath, ScreenshotStats* stats = nullptr);

}  // namespace eng
