#pragma once
// The open mouth shared by the germ mouth scene and the tooth brushing scene: the inside of
// the mouth, the tongue, four lower teeth in a short column on the left, ten upper teeth in
// a long arc further right, and the lips framing it all.
//
// Positions are design points, placed at (window width × x / 768, window height × y / 1024);
// every sprite is scaled by window width / 768 and window height / 1024. The sprites are
// children of the layer they were added to.

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}

namespace germs {

class MouthLayout {
public:
    static constexpr int kLowerTeeth = 4;
    static constexpr int kUpperTeeth = 10;
    static const eng::Vec2 kMouth;
    static const eng::Vec2 kTongue;
    static const eng::Vec2 kLips;
    static const eng::Vec2 kLower[kLowerTeeth];
    static const eng::Vec2 kUpper[kUpperTeeth];

    // A design point on this window.
    static eng::Vec2 place(const eng::Vec2& design);

    // Mouth, tongue, lower teeth 1..4, upper teeth 1..10, in that order, all at z 0.
    void addInside(eng::Node* layer);
    // The lips at `z`, over what was added before at the same z.
    void addLips(eng::Node* layer, int z);

    eng::Sprite* mouth() const { return mouth_; }
    eng::Sprite* tongue() const { return tongue_; }
    eng::Sprite* lips() const { return lips_; }
    // n counts from 1, as the teeth are named.
    eng::Sprite* lower(int n) const { return lower_[n - 1]; }
    eng::Sprite* upper(int n) const { return upper_[n - 1]; }

private:
    eng::Sprite* mouth_ = nullptr;
    eng::Sprite* tongue_ = nullptr;
    eng::Sprite* lips_ = nullptr;
    eng::Sprite* lower_[kLowerTeeth] = {};
    eng::Sprite* upper_[kUpperTeeth] = {};
};

}  // namespace germs
