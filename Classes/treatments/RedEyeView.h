#pragma once
// Treatment 20: a red, sore eye. Each tap on the eye-drop bottle gives one drop (the bottle
// squeezes for 1.5 s, during which taps give nothing); 2 s after each drop the redness fades
// by a third. After the third drop the eye blinks clear and the treatment is done.

#include "kit/TreatmentScene.h"

#include "engine/core/Ref.h"

namespace eng {
class Animation;
}

class RedEyeView : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::RedEyeView;
    static RedEyeView* create();
    static eng::Scene* scene();
    bool init() override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    void LowOpacity(float dt);
    void EyeBlinkSound(float dt);
    void LevelCompleteAnimation();

    static constexpr int kDrops = 3;
    static constexpr int kFadePerDrop = 85;
    int dropsGiven() const { return dropsGiven_; }
    eng::Sprite* bottle() const { return bottle_; }
    eng::Sprite* redTint() const { return redTint_; }
    eng::Sprite* redLines() const { return redLines_; }
    eng::Sprite* blink() const { return blink_; }

protected:
    RedEyeView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addEye();
    void giveDrop();
    void startBlink();

    eng::Sprite* bottle_ = nullptr;
    eng::Sprite* redTint_ = nullptr;
    eng::Sprite* redLines_ = nullptr;
    eng::Sprite* blink_ = nullptr;
    eng::RefPtr<eng::Animation> blinkAnimation_;
    int dropsGiven_ = 0;
    bool blinking_ = false;
};
