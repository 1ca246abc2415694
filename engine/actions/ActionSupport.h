#pragma once
// Small helpers shared by the action sources (not part of the public interface).

#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::detail {

// Progress reaches composite actions as a float fraction, so a part boundary that falls on a
// frame can come out a few units of the last place short. Boundaries are met within this
// fraction of the whole duration (a microsecond per second: far below a frame).
constexpr double kBoundarySlack = 1e-6;

// Hands a freshly built action to the autorelease pool, typed.
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// from + (to - from) * t, rounded and kept in 0..255 (eased progress may overshoot).
inline uint8_t lerpChannel(int from, int to, float t) {
    const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

inline Color3B lerpColor(const Color3B& from, const Color3B& to, float t) {
    return {lerpChannel(from.r, to.r, t), lerpChannel(from.g, to.g, t), lerpChannel(from.b, to.b, t)};
}

}  // namespace eng::detail
