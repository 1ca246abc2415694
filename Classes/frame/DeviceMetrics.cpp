#include "frame/DeviceMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

struct Row {
    float width, height;
    float factor;
    float ratio;
    bool galaxyLog;
};

// Known surfaces, in the order they are tried.
constexpr Row kRows[] = {
    {600, 1024, 120, 0.8f, false},
    {540, 960, 120, 0.8f, false},
    {1080, 1776, 70, 0.8f, false},
    {1080, 1920, 70, 0.8f, true},
    {720, 1280, 90, 0.8f, true},
    {800, 1280, 70, 0.85f, true},
};
constexpr float kOtherFactor = 105;
constexpr float kOtherRatio = 0.85f;

DeviceMetrics metrics(float height, float factor, float ratio, bool galaxyLog) {
    DeviceMetrics m;
    const float offset = height * factor / 1024.0f;  // single precision on purpose
    // Truncates toward zero; an absurd surface is clamped instead of overflowing the int.
    constexpr float kLimit = 1.0e9f;
    m.iplus = std::isfinite(offset) ? static_cast<int>(std::clamp(offset, -kLimit, kLimit)) : 0;
    m.scaleingRatio = ratio;
    m.galaxyLog = galaxyLog;
    return m;
}

}  // namespace

DeviceMetrics DeviceMetrics::forSurface(float width, float height) {
    for (const Row& row : kRows) {
        if (width == row.width && height == row.height)
            return metrics(height, row.factor, row.ratio, row.galaxyLog);
    }
    return metrics(height, kOtherFactor, kOtherRatio, false);
}
