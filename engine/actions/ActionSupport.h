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

// from at t = 0 and exactly `to` at t = 1 (from + (to - from) * t can miss `to` by a unit in
// the last place, and end states should be exact).
inline float lerp(float from, float to, float t) { return from * (1.0f - t) + to * t; }
inline Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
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
