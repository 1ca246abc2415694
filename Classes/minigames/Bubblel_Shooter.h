#pragma once
// The bow-and-arrow mini-game (chooser slot 4). Balloons rise from below the screen, one more
// every second, each at its own speed. A bow in the lower left turns towards the finger; a tap
// shoots an arrow along the bow's line, and an arrow that meets a balloon pops it for 1 point.
// The bow reloads 0.6 s after each shot. The frame (hint, countdown, clock, pause, game over,
// target 45 in tools-shop mode) is MiniGameFrame.

#include "minigames/MiniGameFrame.h"

#include <vector>

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class Bubblel_Shooter : public MiniGameFrame {
public:
    static Bubblel_Shooter* create();
    static eng::Scene* scene();
    bool init() override;

    void Create_Baloon(float dt);
    void Shoot();
    void isShootMethod(float dt);
    void update(float dt) override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    // --- state, for the scene's tests ------------------------------------------------------
    struct Balloon {
        eng::Sprite* balloon;
        eng::Sprite* hitBox;
    };
    struct Arrow {
        eng::Sprite* marker;
        eng::Sprite* arrow;
    };
    const std::vector<Balloon>& balloons() const { return balloons_; }
    const std::vector<Arrow>& arrows() const { return arrows_; }
    eng::Layer* bowLayer() const { return bowLayer_; }
    eng::Sprite* bow() const { return bow_; }
    eng::Sprite* loadedArrow() const { return loadedArrow_; }
    bool canShoot() const { return canShoot_; }

    static constexpr int kFirstHitBoxTag = 10000;
    static constexpr int kBalloonTagOffset = 2000;
    static constexpr int kFirstShotTag = 1;
    static constexpr int kArrowTagOffset = 4999;
    static constexpr float kReloadSeconds = 0.6f;
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kTopOfWindow = 1024.0f;
    static const eng::Vec2 kParking;

protected:
    Bubblel_Shooter() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    void startPlay() override;
    bool clockMayEnd() override;

private:
    void aimAt(const eng::Vec2& at);
    void pop(Balloon& balloon, Arrow& arrow);

    eng::Sprite* background_ = nullptr;
    eng::Layer* bowLayer_ = nullptr;
    eng::Sprite* bow_ = nullptr;
    eng::Sprite* loadedArrow_ = nullptr;
    eng::Sprite* tipMarker_ = nullptr;
    eng::Sprite* aimMarker_ = nullptr;
    std::vector<Balloon> balloons_;
    std::vector<Arrow> arrows_;
    bool canShoot_ = true;
};
