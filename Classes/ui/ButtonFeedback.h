#pragma once
// How a button answers a press: "other button.mp3" and a short bounce (down to 0.8 of its
// resting scale and back). The sound's name stands here only: every screen and popup of the
// clinic asks here, so a press sounds and moves the same everywhere. Buttons whose bounce has
// another shape (a slower card, a quicker spring-back) pass their own `Bounce`.

namespace eng {
class Action;
class Node;
}  // namespace eng

struct Bounce {
    float downSeconds;  // to the bottom of the bounce
    float squeeze;      // the scale at the bottom, as a share of the resting scale
    float upSeconds;    // back to the resting scale
};

class ButtonFeedback {
public:
    static constexpr const char* kSound = "other button.mp3";
    // The bounce most buttons make: 0.8 and back to 1, 0.2 s each way.
    static constexpr Bounce kBounce{0.2f, 0.8f, 0.2f};

    // Plays the button sound once (not looping).
    static void playSound();
    // The bounce as a new action: scale to squeeze x rest, then back to rest.
    static eng::Action* bounceAction(const Bounce& shape = kBounce, float rest = 1.0f);
    // Runs the bounce on `button`; nothing when it is null.
    static void bounce(eng::Node* button, const Bounce& shape = kBounce, float rest = 1.0f);
    // The whole answer to a press: the sound, then the bounce on `button`.
    static void press(eng::Node* button, const Bounce& shape = kBounce, float rest = 1.0f);
};
