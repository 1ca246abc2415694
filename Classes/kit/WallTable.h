#pragma once
// The static walls of a physics room as a constant table: each row gives a wall's half extents
// and centre, every number in the unit the scene measures it in (plain points, a multiple of the
// window size, a design length scaled to the window, or a multiple of the visible size).
// PhysicsComponent::addWalls builds the rows in table order (the body list keeps that
// order); the row marked ground becomes the ground body.

namespace walls {

enum class Unit {
    Points,         // as it stands
    Width,          // × W
    Height,         // × H
    DesignX,        // × W / 768
    DesignY,        // × H / 1024
    VisibleWidth,   // × the visible width
    VisibleHeight,  // × the visible height
};

struct Length {
    float value;
    Unit unit;
};

constexpr Length points(float value) { return {value, Unit::Points}; }
constexpr Length ofWidth(float times) { return {times, Unit::Width}; }
constexpr Length ofHeight(float times) { return {times, Unit::Height}; }
constexpr Length designX(float value) { return {value, Unit::DesignX}; }
constexpr Length designY(float value) { return {value, Unit::DesignY}; }
constexpr Length ofVisibleWidth(float times) { return {times, Unit::VisibleWidth}; }
constexpr Length ofVisibleHeight(float times) { return {times, Unit::VisibleHeight}; }

struct Row {
    Length halfWidth;
    Length halfHeight;
    Length x;
    Length y;
    bool ground = false;  // the floor every mouse joint is anchored to
};

constexpr bool kGround = true;

// The side walls most rooms stand between: 10 points either side of the room's left or right
// edge, as tall as the room, on the visible size or on the window.
constexpr Row kVisibleLeft{points(10), ofVisibleHeight(1), points(0), ofVisibleHeight(0.5f)};
constexpr Row kVisibleRight{points(10), ofVisibleHeight(1), ofVisibleWidth(1), ofVisibleHeight(0.5f)};
constexpr Row kWindowLeft{points(10), ofHeight(1), points(0), ofHeight(0.5f)};
constexpr Row kWindowRight{points(10), ofHeight(1), ofWidth(1), ofHeight(0.5f)};
// The ground 100 points below the bottom edge, its top where a zero-height box would lie (a box
// needs some height to stop anything): what falls off the bottom lands out of sight.
constexpr Row kGroundBelowScreen{ofWidth(2), points(1), points(0), points(-101), kGround};

}  // namespace walls
