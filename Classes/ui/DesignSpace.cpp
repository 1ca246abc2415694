/*
 * Converts design measures to window ones, asking the director for the size on every call, so
 * nothing is cached and results follow the current window.
 */
#include "ui/DesignSpace.h"

#include "engine/core/Director.h"

eng::Size DesignSpace::window() { return eng::Director::instance().getWinSize(); }

float DesignSpace::scaleX() { return window().width / kWidth; }
float DesignSpace::scaleY() { return window().height / kHeight; }
eng::Vec2 DesignSpace::perAxisScale() {
    const eng::Size win = window();
    return {win.width / kWidth, win.height / kHeight};
}
float DesignSpace::uniformScale() {
    const eng::Size win = window();
    // Averages the two axis factors: a 1536 x 1024 window gives (2 + 1) × 0.5 = 1.5.
    return (win.width / kWidth + win.height / kHeight) * 0.5f;
}

float DesignSpace::x(float designX) { return designX * window().width / kWidth; }
float DesignSpace::y(float designY) { return designY * window().height / kHeight; }
eng::Vec2 DesignSpace::point(const eng::Vec2& design) {
    const eng::Size win = window();
    return {design.x * win.width / kWidth, design.y * win.height / kHeight};
}
