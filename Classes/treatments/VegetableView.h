#pragma once
// Treatment 6: eight vegetables on a plate, each dragged into the patient's mouth (no tilting).
// A vegetable is eaten when it touches the mouth while not spinning clockwise; when all eight
// are eaten the mouth chews happily.

#include "treatments/CarryScene.h"

#include "engine/core/Ref.h"

namespace eng {
class Animation;
}

class VegetableView : public CarryScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::VegetableView;
    static VegetableView* create();
    static eng::Scene* scene();
    bool init() override;

    b2Body* AddBox(int index, float x, float y, int tag);
    void LevelCompletedAnimation(float dt);

    eng::Rect goalZone() const override;
    eng::Sprite* mouth() const { return mouth_; }
    static constexpr int kVegetables = 8;
    // Spinning clockwise faster than this (rad/s, negative) keeps a vegetable out of the
    // mouth; a dragged piece that only turns by rounding noise is eaten.
    static constexpr float kClockwiseSpin = -0.1f;

protected:
    VegetableView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    bool reachedGoal(b2Body* piece) const override;
    void takeOut(b2Body* body, eng::Sprite* sprite) override;
    void onAllOut() override;

    eng::Sprite* mouth_ = nullptr;
    eng::RefPtr<eng::Animation> chew_;
};
