/*
 * Turns finger positions given in a layer's points into window points and passes them to the
 * harness, converting anew on each call.
 */
#include "CleaningDriver.h"

#include "engine/core/Node.h"

eng::Vec2 CleaningDriver::onWindow(const eng::Vec2& layerPoint) const { return layer_->convertToWorldSpace(layerPoint); }

void CleaningDriver::down(const eng::Vec2& at, int finger) {
    const eng::Vec2 w = onWindow(at);
    harness_.down(w.x, w.y, finger);
}

void CleaningDriver::move(const eng::Vec2& at, int finger) {
    const eng::Vec2 w = onWindow(at);
    harness_.move(w.x, w.y, finger);
}

void CleaningDriver::up(const eng::Vec2& at, int finger) {
    const eng::Vec2 w = onWindow(at);
    harness_.up(w.x, w.y, finger);
}

void CleaningDriver::slide(const eng::Vec2& from, const eng::Vec2& to, int moves, int finger) {
    for (int i = 1; i <= moves; ++i) {
        // Counting from 1 skips the start and lands on `to`: four moves give 0.25, 0.5, 0.75 and
        // 1.
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, finger);
    }
}
