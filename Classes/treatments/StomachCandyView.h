#pragma once
// Treatment 7: three sweets rolled up the stomach track to its exit at the top left, by
// tilting the device or dragging them. The third one out makes the patient burp.

#include "treatments/CarryScene.h"

#include "engine/core/Ref.h"

namespace eng {
class Animation;
}

class StomachCandyView : public CarryScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::StomachCandyView;
    static StomachCandyView* create();
    static eng::Scene* scene();
    bool init() override;

    b2Body* AddBox(int n, float x, float y, int tag);
    void LevelCompletedAction(float dt);

    eng::Rect goalZone() const override;
    eng::Sprite* track() const { return track_; }
    static constexpr int kSweets = 3;

protected:
    StomachCandyView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void takeOut(b2Body* body, eng::Sprite* sprite) override;
    void onAllOut() override;

    eng::Sprite* track_ = nullptr;
    eng::RefPtr<eng::Animation> finishAnimation_;
};
