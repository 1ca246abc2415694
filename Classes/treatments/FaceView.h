#pragma once
// Treatment 9: an insect crawled into the head; the child shakes it out by tilting the device,
// or pulls it, through the opening at the bottom right.

#include "treatments/CarryScene.h"

class FaceView : public CarryScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::FaceView;
    static FaceView* create();
    static eng::Scene* scene();
    bool init() override;

    b2Body* AddBox(int n, float x, float y, int tag);
    void LevelCOmpleteAnimation(float dt);

    eng::Rect goalZone() const override;
    b2Body* insect() const { return insect_; }

protected:
    FaceView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void takeOut(b2Body* body, eng::Sprite* sprite) override;
    void onAllOut() override;

    b2Body* insect_ = nullptr;
};
