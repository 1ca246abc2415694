#pragma once
// The title screen's moving scenery: two decorations over the logo, two syringes, two wheels,
// the doctor (eyes and red light blinking) and three tools. build() adds them to the title in
// their order and starts their entrances; startIdle() starts the endless idle wiggles once the
// first decoration has appeared (the title's AnimatedSpriteEffect). Positions in design
// points; the title layer owns every node (the pointers here are non-owning).

#include <array>
#include <functional>

namespace eng {
class Layer;
class Node;
class Sprite;
}  // namespace eng

struct TitleProps {
    eng::Sprite* decoration1 = nullptr;
    eng::Sprite* decoration2 = nullptr;
    eng::Sprite* syringe1 = nullptr;
    eng::Sprite* syringe2 = nullptr;
    eng::Sprite* wheel1 = nullptr;
    eng::Sprite* wheel2 = nullptr;
    eng::Layer* doctor = nullptr;
    eng::Sprite* doctorEyes = nullptr;
    eng::Sprite* doctorLight = nullptr;
    std::array<eng::Sprite*, 3> tools{};

    // `firstAppeared` runs once, when the first decoration has finished growing in.
    void build(eng::Node* title, std::function<void()> firstAppeared);
    // Endless idle animations of the props (tools and syringes draw their pauses at random).
    void startIdle();
};
