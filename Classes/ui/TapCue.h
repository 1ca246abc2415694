#pragma once
// A cue that says "tap here" to a child who cannot read: a hand pointing at a spot, nodding
// gently towards it, with a ring spreading from under its fingertip. It only shows; it takes no
// touch, so the button beneath it still gets the tap.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace eng {
class Sprite;
}

class TapCue : public eng::Node {
public:
    // The fingertip sits on the cue's position.
    static TapCue* create();
    bool init() override;

    eng::Sprite* hand() const { return hand_; }
    eng::Sprite* ring() const { return ring_; }

    static constexpr const char* kHand = "Complete_TapHand.png";
    static constexpr const char* kRing = "Complete_TapRing.png";

protected:
    TapCue() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Sprite* hand_ = nullptr;
    eng::Sprite* ring_ = nullptr;
};
