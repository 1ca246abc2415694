#pragma once
// Treatment 10: a smiling germ brought down the heart-shaped track to the bottom, by tilting
// the device or dragging it. Out, it joins its two friends, who hop for joy.

#include "treatments/CarryScene.h"

class Stomach_HeartView : public CarryScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::Stomach_HeartView;
    static Stomach_HeartView* create();
    static eng::Scene* scene();
    bool init() override;

    b2Body* AddBox(int n, float x, float y, int tag);
    void LevelCompleteAnimation(float dt);

    eng::Rect goalZone() const override;
    b2Body* germ() const { return germ_; }
    eng::Sprite* smile(int i) const { return i == 2 ? smile2_ : smile4_; }

protected:
    Stomach_HeartView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void takeOut(b2Body* body, eng::Sprite* sprite) override;
    void onAllOut() override;

    b2Body* germ_ = nullptr;
    eng::Sprite* smile2_ = nullptr;
    eng::Sprite* smile4_ = nullptr;
};
