#pragma once
// The hub's doctor: idle bounce, the tap that makes him walk over the next body area's four
// spots, his back-view walk, and his lock while the tools are not bought.
//
// A walk: squash (0.3 s), turn round (FlipCharacter), walk to circles 1..4 and home
// (StartDoctorActionDuringTap), face front again (NormalCharacter). Touches on the hub are off
// for the 5 s of a walk. Areas cycle 1, 2, 3, 4, 0, 1 ...; every walk from areas 1..4 needs
// "ToolInApp1", without it the tap opens the tools shop instead.
//
// Timers run on the hub layer (the doctor's own actions are stopped during a walk). The hub
// owns every node; the pointers here are non-owning.

#include "engine/core/Geometry.h"

namespace eng {
class Animation;
class Sprite;
}  // namespace eng

class LevelScreen;

class Doctor {
public:
    explicit Doctor(LevelScreen& hub) : hub_(hub) {}
    ~Doctor();
    Doctor(const Doctor&) = delete;
    Doctor& operator=(const Doctor&) = delete;

    // Adds the doctor, his light and his lock to the hub and starts his entrance.
    void build();
    // Idle bounce in place at his home point.
    void StartDoctorAction();
    // The tap on the doctor.
    void onTap();
    void FlipCharacter();
    void StartDoctorActionDuringTap();
    void NormalCharacter();
    // Per frame: with the tools bought the lock goes away for good.
    void checkToolLock();

    bool contains(const eng::Vec2& point) const;
    eng::Sprite* sprite() const { return doctor_; }
    eng::Sprite* light() const { return light_; }
    eng::Sprite* lock() const { return lock_; }

    static constexpr float kHomeX = 90.556351f;
    static constexpr float kHomeY = 700.0f;
    static constexpr float kTouchLockSeconds = 5.0f;
    static constexpr int kShopTag = 1002;

private:
    static bool toolsOwned();
    void buildAnimations();
    void playWalkSounds();

    LevelScreen& hub_;
    eng::Sprite* doctor_ = nullptr;
    eng::Sprite* light_ = nullptr;
    eng::Sprite* lock_ = nullptr;
    eng::Animation* lightFrames_ = nullptr;  // retained
    eng::Animation* blinkFrames_ = nullptr;  // retained
    eng::Animation* walkFrames_ = nullptr;   // retained
};
