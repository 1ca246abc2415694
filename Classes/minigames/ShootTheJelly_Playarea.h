#pragma once
// The jelly-gun mini-game (chooser slot 6). Jellies drift down from the top of the screen; a
// character at the bottom turns with a jelly gun towards the finger and fires balls while the
// finger is down, one at a time in the lower part of the screen. A ball that meets a jelly pops
// it for 2 points; a jelly that comes down to y = 350 ends the game at once. The frame (hint,
// countdown, clock, pause, game over, target 60 in tools-shop mode) is MiniGameFrame.

#include "minigames/MiniGameFrame.h"

#include <vector>

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class ShootTheJelly_Playarea : public MiniGameFrame {
public:
    static ShootTheJelly_Playarea* create();
    static eng::Scene* scene();
    bool init() override;

    void Create_Jelly(float dt);
    void Shoot();
    void characterAction();
    void update(float dt) override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    // --- state, for the scene's tests ------------------------------------------------------
    const std::vector<eng::Sprite*>& jellies() const { return jellies_; }
    const std::vector<eng::Sprite*>& balls() const { return balls_; }
    eng::Layer* character() const { return character_; }
    bool isFiringEveryFrame() const;

    static constexpr int kFirstJellyTag = 10000;
    static constexpr int kFirstBallTag = 1;
    static constexpr float kAimFloor = 311.0f;     // touches below neither aim nor fire
    static constexpr float kFireCeiling = 870.0f;  // touches at or above aim but do not fire
    static constexpr float kOneBallBelow = 612.0f;
    static constexpr float kEarlyEnd = 350.0f;
    static constexpr float kHitCeiling = 900.0f;
    static constexpr int kPointsPerJelly = 2;
    static const eng::Vec2 kParking;

protected:
    ShootTheJelly_Playarea() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    void startPlay() override;
    void onTimeUp() override;

private:
    struct Part {
        eng::Sprite* sprite;
        eng::Vec2 home;
    };
    void addCharacter();
    void aimAt(const eng::Vec2& at);
    void startIdle();
    void restCharacter();
    void shootEveryFrame(float dt);
    void hideJellies();
    void endEarly();

    eng::Layer* character_ = nullptr;
    eng::Sprite* hair_ = nullptr;
    eng::Sprite* leftHand_ = nullptr;
    eng::Sprite* rightHand_ = nullptr;
    eng::Sprite* gun_ = nullptr;
    eng::Sprite* cloth_ = nullptr;
    eng::Sprite* muzzle_ = nullptr;
    eng::Sprite* aimMarker_ = nullptr;
    std::vector<Part> moving_;
    std::vector<eng::Sprite*> jellies_;
    std::vector<eng::Sprite*> balls_;
};
