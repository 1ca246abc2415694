#pragma once
// The rules the cleaning and bandaging scenes (RedInjuryView, LegSergery, InjectionView) judge
// the child's rubbing, placing and pushing by. Plain functions of boxes (layer points),
// opacities (0..255) and scales, so each rule is tested on its own.

#include "engine/core/Geometry.h"

#include <cstdint>

namespace cleaning {

// --- rubbing ---------------------------------------------------------------------------------

// How far the cleaning area of a scrape lies inside the scrape's box on every side (points).
constexpr float kScrapeInset = 30.0f;
// What one rubbing movement (RedInjuryView) or one rubbing frame (LegSergery) takes off.
constexpr uint8_t kFadeStep = 2;

// `box` shrunk by `inset` on every side. An inset that leaves nothing gives an empty box
// (zero size at the centre), which nothing overlaps.
eng::Rect insetBox(const eng::Rect& box, float inset);
// Whether `box` has a positive area.
bool hasArea(const eng::Rect& box);
// Whether a non-empty `area` and `box` overlap (touching edges count).
bool overlaps(const eng::Rect& area, const eng::Rect& box);

// RedInjuryView: the cotton's box rubs the scrape when it overlaps the scrape's box shrunk by
// kScrapeInset. A scrape 60 points wide or tall (or less) has no cleaning area at all.
bool rubsScrape(const eng::Rect& cottonBox, const eng::Rect& scrapeBox);
// RedInjuryView: the red left after one rubbing movement. It fades while above 2.
uint8_t rubScrape(uint8_t opacity);
// RedInjuryView: the scrape counts as clean at 1 or less.
constexpr bool scrapeIsClean(uint8_t opacity) { return opacity <= 1; }

// LegSergery: an injury is still there to clean while its opacity is above 2.
constexpr bool injuryNeedsCleaning(uint8_t opacity) { return opacity > kFadeStep; }
// LegSergery: the red left after one rubbing frame; 4 or less snaps to 0 (clean).
uint8_t rubInjury(uint8_t opacity);

// --- placing ---------------------------------------------------------------------------------

// Side of the squares the placing tests compare (points, scaled per axis by `scale`).
constexpr float kPlaceSquare = 50.0f;

// LegSergery: the 50-point square whose lower-left corner is the outline's centre overlaps
// the one whose corner is the bandaid's centre: the centres lie within 50 points on both axes.
bool centreSquaresOverlap(const eng::Vec2& outlineCentre, const eng::Vec2& pieceCentre,
                          const eng::Vec2& scale = {1, 1});

// RedInjuryView: the wound's target box (points).
constexpr eng::Rect kRedInjuryTarget{434.951447f, 697.651306f, 50.0f, 50.0f};
// RedInjuryView: the bandaid sticks only while moving up (dragged up into the target); one
// that falls or rests on it stays loose.
bool bandaidSticks(const eng::Rect& bandaidBox, float verticalVelocity, const eng::Rect& target = kRedInjuryTarget);

// InjectionView: the square from the bandaid's centre overlaps the dot's box.
bool bandaidOnDot(const eng::Vec2& bandaidCentre, const eng::Rect& dotBox, const eng::Vec2& scale = {1, 1});

// --- the syringe -----------------------------------------------------------------------------

// InjectionView: a carried syringe is put down at the pimple when the finger is inside
// 543 < x < 580, 560 < y < 600 (layer points, bounds excluded).
bool fingerAtPimple(const eng::Vec2& touch);
// InjectionView: the carried syringe follows the finger only above this height.
constexpr float kCarryAboveY = 150.0f;

// One push of the plunger: the plunger's height, the liquid's and the pimple's scales.
struct Plunger {
    float plungerY;
    float liquidScaleY;
    float pimpleScale;
};
// The plunger stops below this height (its start height plus 200 points).
constexpr float kPlungerTopY = 608.26001f;
constexpr float kPlungerStep = 2.0f;
constexpr float kScaleStep = 0.01f;
// The pimple has gone at this scale. A hundred steps of 0.01 from 1 leave +6.7e-7 in single
// precision, not 0, so the test allows half a step.
constexpr float kPimpleGoneScale = 0.005f;

// Pushes the plunger once when the finger moved up (y above the previous y) and the plunger
// is below kPlungerTopY; true when it moved. A finger that stands still or moves down does
// nothing.
bool pushPlunger(Plunger& state, float fingerY, float previousFingerY);
constexpr bool pimpleIsGone(float pimpleScale) { return pimpleScale <= kPimpleGoneScale; }

// The press sound runs while the finger travels more than half a point a move.
constexpr float kPressSoundMinTravel = 0.5f;

}  // namespace cleaning
