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
// Any other surface: squeeze the layers just enough for the surface's own shape, between the
// design's 3:4 (no squeeze) and 2:1 (0.5, taller than any phone children use: 20:9 is 0.6),
// and lift the top row by what the squeeze takes off above it, so nothing leaves the screen
// and round buttons stay round.
constexpr float kDesignAspect = 0.75f;  // 768 / 1024
constexpr float kMinRatio = 0.5f;
constexpr float kMaxRatio = 1.0f;
constexpr float kTopRowLift = 446.0f;  // design points the top row sits above the layer's centre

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

DeviceMetrics otherSurface(float width, float height) {
    DeviceMetrics m;
    m.scaleingRatio = DeviceMetrics::shapeRatio(width, height);
    m.iplus = static_cast<int>(kTopRowLift * (1.0f / m.scaleingRatio - 1.0f));
    return m;
}

}  // namespace

float DeviceMetrics::shapeRatio(float width, float height) {
    float ratio = width / (kDesignAspect * height);  // single precision on purpose
    if (!std::isfinite(ratio)) ratio = kMaxRatio;
    return std::clamp(ratio, kMinRatio, kMaxRatio);
}

DeviceMetrics DeviceMetrics::forSurface(float width, float height) {
    for (const Row& row : kRows) {
        if (width == row.width && height == row.height)
            return metrics(height, row.factor, row.ratio, row.galaxyLog);
    }
    return otherSurface(width, height);
}
