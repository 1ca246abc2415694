#pragma once
// Design points and the window. Every screen is laid out on a 768 x 1024 portrait design and
// scaled to the window here: a design coordinate x becomes x × W / 768, a design y becomes
// y × H / 1024; pictures are scaled per axis (W / 768, H / 1024) or uniformly
// ((W / 768 + H / 1024) × 0.5). With the exact-fit design size the window is 768 x 1024 and
// every factor is 1.
//
// Floats: x × W / 768 (`x()`) and (W / 768) × x (`scaleX() * x`) round differently on some
// windows, and screens use both; each caller keeps the order it was laid out with.

#include "engine/core/Geometry.h"

class DesignSpace {
public:
    static constexpr float kWidth = 768.0f;
    static constexpr float kHeight = 1024.0f;

    // The window every screen lays itself out on (the director's window size).
    static eng::Size window();

    // W / 768 and H / 1024.
    static float scaleX();
    static float scaleY();
    static eng::Vec2 perAxisScale();
    // (W / 768 + H / 1024) × 0.5: one scale for both axes.
    static float uniformScale();

    // A design coordinate or length on the window: x × W / 768, y × H / 1024.
    static float x(float designX);
    static float y(float designY);
    static eng::Vec2 point(const eng::Vec2& design);
};
