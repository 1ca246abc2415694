#pragma once
// The 3-2-1-Go countdown every mini-game shows before its clock starts: a full-screen, fully
// transparent button that swallows every touch, the pulsing "Count_3.png" sprite that flips
// through 3, 2, 1 and "go" (1.2 s per picture), and the spoken count at 0.5, 1.5, 2.5 and 3.5 s.
// The game moves it off screen when its clock starts and never removes it.

#include "engine/core/Layer.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class StartMini : public eng::Layer {
public:
    static StartMini* create();
    static eng::Scene* scene();
    bool init() override;

    // Timer: plays the next spoken count (the fifth call plays nothing).
    void SoundAnimation(float dt);
    // The transparent button's handler: nothing.
    void BlankAction(eng::Node* item);
    void touchesMoved(const eng::TouchList& touches) override;

    eng::Sprite* counter() const { return counter_; }
    int soundsPlayed() const { return calls_; }

    static constexpr int kCounterZ = 10;

protected:
    StartMini() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Sprite* counter_ = nullptr;
    int calls_ = 0;
};
