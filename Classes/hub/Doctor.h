#pragma once
// The hub's doctor: idle bounce, the tap that makes him walk over the next body area's four
// spots, his back-view walk, and his lock while the tools are not bought.
//
// A walk: squash (0.3 s), turn round (FlipCharacter), walk to circles 1..4 and home
// (StartDoctorActionDuringTap), face front again (NormalCharacter). The host's touches are off
// for the 5 s of a walk. Areas cycle 1, 2, 3, 4, 0, 1 ...; every walk from areas 1..4 needs
// "ToolInApp1", without it the tap opens the tools shop over the host instead.
//
// A node of his own: his figure (with its light and lock as children) is his child, and every
// timer of his runs on him, so they pause when his screen is covered and end with it (a
// replaced scene cleans up its children). A host that stops its own timers by hand stops his
// too (unscheduleAllSelectors on the doctor). He reaches the screen only through DoctorHost,
// which must outlive him (the hub is his parent). Pointers to his nodes are non-owning.

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
class Sprite;
}  // namespace eng

class DoctorHost;

class Doctor : public eng::Node {
public:
    // The doctor at his entrance point, ready to be added to `host` (the hub puts him at z 10).
    static Doctor* create(DoctorHost& host);
    // Builds his figure, light and lock and starts his entrance (down to his home point after
    // 1 s) and, 1 s after he enters the screen, his idle bounce.
    bool init() override;

    // Idle bounce in place at his home point.
    void StartDoctorAction();
    // The tap on the doctor.
    void onTap();
    void FlipCharacter();
    void StartDoctorActionDuringTap();
    void NormalCharacter();
    // Per frame: with the tools bought the lock goes away for good.
    void checkToolLock(float dt);

    // Whether `point` (in the host's space) falls on his figure.
    bool contains(const eng::Vec2& point) const;
    eng::Sprite* sprite() const { return doctor_; }
    eng::Sprite* light() const { return light_; }
    eng::Sprite* lock() const { return lock_; }

    static constexpr float kHomeX = 90.556351f;
    static constexpr float kHomeY = 700.0f;
    static constexpr float kTouchLockSeconds = 5.0f;
    static constexpr int kShopTag = 1002;
    static constexpr int kShopZ = 10000000;

protected:
    // Both out of line: the frames hold Animations, a type complete only in the .cpp.
    explicit Doctor(DoctorHost& host);
    ~Doctor() override;

private:
    static bool toolsOwned();
    void buildAnimations();
    void playWalkSounds();

    DoctorHost& host_;
    eng::Sprite* doctor_ = nullptr;
    eng::Sprite* light_ = nullptr;
    eng::Sprite* lock_ = nullptr;
    eng::RefPtr<eng::Animation> lightFrames_;
    eng::RefPtr<eng::Animation> blinkFrames_;
    eng::RefPtr<eng::Animation> walkFrames_;
};
