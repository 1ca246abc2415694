#pragma once
// Treatment 8: a toy, chosen at random, steered through a maze in the tummy in zero gravity,
// by tilting the device or dragging it, to the exit below the screen.

#include "treatments/CarryScene.h"

class StomachCarView : public CarryScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::StomachCarView;
    static StomachCarView* create();
    static eng::Scene* scene();
    bool init() override;
    void onExit() override;

    b2Body* AddBox(int index, float x, float y, int tag);
    void SettingAction(eng::Node* sender);
    void LevelCompleteAnimation(float dt);

    eng::Rect goalZone() const override;
    b2Body* toy() const { return toy_; }
    eng::Sprite* maze() const { return maze_; }

protected:
    StomachCarView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void placeSettingsButton();
    void startCarZoom();
    void takeOut(b2Body* body, eng::Sprite* sprite) override;
    void onAllOut() override;

    b2Body* toy_ = nullptr;
    eng::Sprite* maze_ = nullptr;
};
