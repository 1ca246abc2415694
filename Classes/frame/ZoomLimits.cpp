/*
 * Works out the vertical scales a zoom report could lead to and refuses the report at the first
 * one out of range.
 */
#include "frame/ZoomLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

float ZoomLimits::bottomScale(float squeeze, float a) { return std::min(2.0f * squeeze - a, kMaxScaleY); }

bool ZoomLimits::acceptable(int percent, float squeeze, float fixScale, std::string& why) {
    // In double: a clamped INT_MAX report must not overflow or lose its sign on the way.
    const double pixels = static_cast<double>(percent) + 3.0;
    // With squeeze 0.85, percent 60 gives 63 pixels and 0.85 - 0.37 = 0.48, which is refused;
    // percent 70 gives 0.58 and 0.73, which pass.
    const std::array<double, 3> scales =
        pixels < 0 ? std::array<double, 3>{bottomScale(squeeze, static_cast<float>(-pixels / 100.0)),
                                           bottomScale(squeeze, static_cast<float>((3.0 - pixels) / 100.0)), fixScale}
                   : std::array<double, 3>{squeeze - (1.0 - pixels / 100.0), pixels / 100.0, fixScale};
    for (const double scale : scales) {
        // The small tolerance lets a scale that sits exactly on a limit pass despite float
        // rounding.
        if (std::isfinite(scale) && scale >= kMinScaleY - 1e-6 && scale <= kMaxScaleY + 1e-6) continue;
        char text[128];
        std::snprintf(text, sizeof text, "the screen's vertical scale would be %.2f, outside %.1f .. %.1f", scale,
                      static_cast<double>(kMinScaleY), static_cast<double>(kMaxScaleY));
        why = text;
        return false;
    }
    return true;
}
