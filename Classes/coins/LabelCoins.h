#pragma once
// The coin counter: a panel, a spinning coin and the wallet's total, refreshed every frame so
// any change to "TotalCoins" shows on the next frame. The title adds it at z-order 1000 and
// the hub at the default z-order; both shift the whole layer into place.
//
// Positions in design points. The counter has no touch behaviour: moved touches are only
// logged.

#include "engine/core/Layer.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng

class LabelCoins : public eng::Layer {
public:
    static LabelCoins* create();
    static eng::Scene* scene();
    bool init() override;

    // Timer callback: the label shows the wallet's current total.
    void UpdateCoins(float dt);
    void touchesMoved(const eng::TouchList& touches) override;

    eng::Label* totalLabel() const { return total_; }
    eng::Sprite* coin() const { return coin_; }

    static constexpr int kZOrder = 100000;
    static constexpr float kSpinDegrees = 10.0f;  // every kSpinSeconds
    static constexpr float kSpinSeconds = 0.3f;

protected:
    LabelCoins() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Vec2 lastTouch_;
    eng::Sprite* panel_ = nullptr;  // children of this layer
    eng::Sprite* coin_ = nullptr;
    eng::Label* total_ = nullptr;
};
