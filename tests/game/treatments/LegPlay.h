#pragma once
// Plays the leg with the cuts the way a child does, through a CleaningDriver finger: the
// cotton wiped over each cut in turn, then each bandaid carried onto its outline.

#include "CleaningDriver.h"

#include "engine/core/Geometry.h"
#include "engine/testing/Harness.h"

#include <functional>

class LegSergery;

namespace legplay {

// With the finger down on the cotton at `at`, slides it over cuts 1..kInjuries in turn and
// waits (up to 400 frames) for each to fade; `afterCut(k)` runs once cut k is done. Returns
// where the finger is; it stays down.
eng::Vec2 wipeCuts(eng::Harness& harness, CleaningDriver& finger, LegSergery* leg, eng::Vec2 at,
                   const std::function<void(int)>& afterCut = {});

// Carries bandaid `k` onto its outline from a point where a finger picks it up, up to three
// tries while it is still loose (a gtest failure when no such point is found).
void placeBandaid(eng::Harness& harness, CleaningDriver& finger, LegSergery* leg, int k);

}  // namespace legplay
