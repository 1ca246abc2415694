#pragma once
// The one unit convention between the screen and the Box2D world.
//
// Screen: design points of the scene layer, y up, rotation in degrees clockwise.
// World: metres, angles in radians counter-clockwise. 32 points make one metre; there is no
// other scale factor, so on a larger window the world is simply larger.

#include "engine/core/Geometry.h"

#include <box2d/box2d.h>

namespace physics {

constexpr float kPtmRatio = 32.0f;          // points per metre
constexpr float kMetresPerPoint = 0.03125f;  // 1 / 32
constexpr float kDegreesPerRadian = 57.29578f;

// Box2D's step iterations used by every scene.
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 10;

inline b2Vec2 toMetres(const eng::Vec2& points) {
    return b2Vec2(points.x * kMetresPerPoint, points.y * kMetresPerPoint);
}
inline eng::Vec2 toPoints(const b2Vec2& metres) {
    return eng::Vec2(metres.x * kPtmRatio, metres.y * kPtmRatio);
}
// A body's angle (radians, counter-clockwise) as a sprite rotation (degrees, clockwise).
inline float spriteRotation(float bodyAngle) { return -bodyAngle * kDegreesPerRadian; }

}  // namespace physics
