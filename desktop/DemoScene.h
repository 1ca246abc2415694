#pragma once
// The engine demo: a few sprites (one spinning, one bouncing, a tinted row), a greeting in
// each of the game's languages (the device's own marked), an endless particle fountain and a
// button that answers a tap with a sound and a bounce. It draws its own pictures, so it runs
// without the game's art. `wellbo --demo` shows it; benchmarks use it as a reference scene.

#include "engine/core/Layer.h"

namespace eng {
class Scene;
class Label;
}

class DemoScene : public eng::Layer {
public:
    static DemoScene* create();
    static eng::Scene* scene();
    bool init() override;

    void keyBackClicked() override;
    // Times the button was tapped (shown on screen and in the log).
    int taps() const { return taps_; }

    static constexpr int kButtonTag = 40;
    static constexpr int kFountainTag = 50;
    static constexpr int kGreetingTagBase = 100;  // + the language's position in the list

protected:
    DemoScene() = default;

private:
    void addSprites();
    void addGreetings();
    void addFountain();
    void addButton();
    void onButton();

    eng::Label* counter_ = nullptr;  // a child of this layer
    eng::Node* button_ = nullptr;    // a child of the menu
    int taps_ = 0;
};
