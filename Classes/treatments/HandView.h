#pragma once
// Treatment 1: five splinters in a hand. When the last one is out, a ring appears on the hand
// and the treatment is done.

#include "treatments/SplinterScene.h"

class HandView : public SplinterScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::HandView;
    static HandView* create();
    static eng::Scene* scene();
    bool init() override;

    void LevelCompletedAnimation(float dt);

    static constexpr int kTwigs = 5;
    eng::Sprite* hand() const { return hand_; }
    eng::Sprite* ring() const { return ring_; }

protected:
    HandView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void onAllTwigsRemoved() override;

    eng::Sprite* hand_ = nullptr;
    eng::Sprite* ring_ = nullptr;
};
