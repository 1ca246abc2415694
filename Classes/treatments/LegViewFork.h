#pragma once
// Treatment 16: six splinters in a foot. When the last one is out, five toenails are painted on
// one after another (one every 0.5 s); the fifth marks the treatment done and the popup follows.

#include "treatments/SplinterScene.h"

class LegViewFork : public SplinterScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::LegViewFork;
    static LegViewFork* create();
    static eng::Scene* scene();
    bool init() override;

    void NailAnimation(float dt);
    void LevelCompleteAnimation(float dt);

    static constexpr int kTwigs = 6;
    static constexpr int kNails = 5;
    eng::Sprite* nail(int n) const { return nails_[n - 1]; }
    int nailStage() const { return nailStage_; }

protected:
    LegViewFork() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void onAllTwigsRemoved() override;

    eng::Sprite* nails_[kNails] = {};
    int nailStage_ = 0;
    bool nailsStarted_ = false;
};
