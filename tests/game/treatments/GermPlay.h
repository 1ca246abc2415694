#pragma once
// Plays the germ and tooth brushing scenes the way a child does, through the public touch
// path: taps on germs where they are drawn, strokes over the stains.

#include "engine/core/Node.h"
#include "engine/testing/Harness.h"

class DentClinicView;
class GermsMagniView;

namespace germplay {

// Taps the magnifier's germs in tag order until `killed` of them are dying or gone.
void tapMagnifierGerms(eng::Harness& harness, GermsMagniView* scene, int killed);
// Strokes each of the first `stains` stains `moves` times (back and forth), lifting after each.
void scrubStains(eng::Harness& harness, DentClinicView* scene, int stains, int moves);

}  // namespace germplay

namespace germplay {

// Down and up on `node` where it is drawn now (its position in `layer`).
void tapWhereDrawn(eng::Harness& harness, const eng::Node* layer, const eng::Node* node);
// Taps the germs tagged first..last of a physics germ scene (the ones still there), one
// each, lifting after every tap; returns how many taps found their germ gone afterwards.
int tapGerms(eng::Harness& harness, eng::Node* layer, int first, int last);
// Whether `point` (layer points) lies inside the window.
bool onScreen(const eng::Vec2& point);

}  // namespace germplay

namespace germplay {

// Taps the germs tagged 1..P::kGerms of a physics germ scene where they are drawn, round after
// round, until `left` of them remain (or 20 rounds went by); then 0.3 s pass.
template <class P>
void tapGermsDown(eng::Harness& harness, P* scene, int left) {
    for (int round = 0; round < 20; ++round) {
        int alive = 0;
        for (int tag = 1; tag <= P::kGerms; ++tag) alive += scene->getChildByTag(tag) ? 1 : 0;
        if (alive <= left) break;
        for (int tag = 1; tag <= P::kGerms && alive > left; ++tag) {
            if (!scene->getChildByTag(tag)) continue;
            tapWhereDrawn(harness, scene, scene->getChildByTag(tag));
            if (!scene->getChildByTag(tag)) --alive;
        }
    }
    harness.advance(0.3);
}

}  // namespace germplay
