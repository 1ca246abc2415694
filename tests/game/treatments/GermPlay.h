#pragma once
// Plays the germ and tooth brushing scenes the way a child does, through the public touch
// path: taps on germs where they are drawn, strokes over the stains.

#include "engine/testing/Harness.h"

class DentClinicView;
class GermsMagniView;

namespace germplay {

// Taps the magnifier's germs in tag order until `killed` of them are dying or gone.
void tapMagnifierGerms(eng::Harness& harness, GermsMagniView* scene, int killed);
// Strokes each of the first `stains` stains `moves` times (back and forth), lifting after each.
void scrubStains(eng::Harness& harness, DentClinicView* scene, int stains, int moves);

}  // namespace germplay
