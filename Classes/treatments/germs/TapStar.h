#pragma once
// The one star sprite a germ scene flashes for every kill, miss and sparkle: a bright star
// where a germ dies, a dark star under a finger that hit nothing, a small bright sparkle on a
// tooth that grows back or comes clean. Each flash sets the picture, places the star, sets its
// scale and shrinks it to nothing over 0.3 s with back-in-out easing; a new flash cuts the
// running one off.
//
// The star is a child of the scene layer that made it (the layer keeps it).

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}

namespace germs {

class TapStar {
public:
    static constexpr const char* kKillPicture = "Zuli_GermKilling_star.png";
    static constexpr const char* kMissPicture = "Zuli_Black_Star.png";
    static constexpr float kKillScale = 0.7f;
    static constexpr float kSparkleScale = 0.3f;
    static constexpr float kShrinkSeconds = 0.3f;

    // The star from the kill picture at scale 1, parked at (10000000, window height × 0.5)
    // until its first flash, added to `layer` at `z`.
    void create(eng::Node* layer, int z);

    // Bright star at 0.7 on a dying germ; dark star at 0.7 under the finger; bright at 0.3.
    void killFlash(const eng::Vec2& at);
    void missFlash(const eng::Vec2& at);
    void sparkle(const eng::Vec2& at);

    eng::Sprite* sprite() const { return star_; }

private:
    void flash(const char* picture, const eng::Vec2& at, float scale);

    eng::Sprite* star_ = nullptr;
};

}  // namespace germs
