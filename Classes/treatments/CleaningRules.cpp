/*
 * Plain arithmetic on boxes, opacities and the plunger, with no state of its own: callers keep the
 * values and store each result, except in pushPlunger, which changes the caller's Plunger in
 * place. Rubbing a scrape runs through insetBox and overlaps, so a box that shrinks to nothing
 * can't be hit. The placing tests use centres as the corners of equal squares.
 */
#include "treatments/CleaningRules.h"

#include <algorithm>

namespace cleaning {

eng::Rect insetBox(const eng::Rect& box, float inset) {
    const float w = box.size.width - 2.0f * inset;
    const float h = box.size.height - 2.0f * inset;
    // A box 100 by 60 with inset 30 has no height left and ends here; 100 by 80 leaves 40 by 20.
    if (w <= 0.0f || h <= 0.0f) return eng::Rect(box.midX(), box.midY(), 0.0f, 0.0f);
    return eng::Rect(box.minX() + inset, box.minY() + inset, w, h);
}

bool hasArea(const eng::Rect& box) { return box.size.width > 0.0f && box.size.height > 0.0f; }

// The area is checked because intersectsRect counts touching edges, so a zero-size box inside the
// other could still hit.
bool overlaps(const eng::Rect& area, const eng::Rect& box) { return hasArea(area) && area.intersectsRect(box); }

bool rubsScrape(const eng::Rect& cottonBox, const eng::Rect& scrapeBox) {
    return overlaps(insetBox(scrapeBox, kScrapeInset), cottonBox);
}

// 255 falls by twos to 1 and stays there, which scrapeIsClean accepts; the guard also keeps the
// byte from wrapping.
uint8_t rubScrape(uint8_t opacity) {
    return opacity > kFadeStep ? static_cast<uint8_t>(opacity - kFadeStep) : opacity;
}

uint8_t rubInjury(uint8_t opacity) {
    if (!injuryNeedsCleaning(opacity)) return opacity;
    const uint8_t left = static_cast<uint8_t>(opacity - kFadeStep);
    // 7 leaves 5; the next frame would leave 3, so it gives 0.
    return left <= 4 ? 0 : left;
}

bool centreSquaresOverlap(const eng::Vec2& outlineCentre, const eng::Vec2& pieceCentre, const eng::Vec2& scale) {
    const float w = kPlaceSquare * scale.x;
    const float h = kPlaceSquare * scale.y;
    return eng::Rect(outlineCentre.x, outlineCentre.y, w, h).intersectsRect(eng::Rect(pieceCentre.x, pieceCentre.y, w, h));
}

bool bandaidSticks(const eng::Rect& bandaidBox, float verticalVelocity, const eng::Rect& target) {
    return verticalVelocity > 0.0f && bandaidBox.intersectsRect(target);
}

bool bandaidOnDot(const eng::Vec2& bandaidCentre, const eng::Rect& dotBox, const eng::Vec2& scale) {
    const eng::Rect square(bandaidCentre.x, bandaidCentre.y, kPlaceSquare * scale.x, kPlaceSquare * scale.y);
    return square.intersectsRect(dotBox);
}

bool fingerAtPimple(const eng::Vec2& touch) {
    return touch.x > 543.0f && touch.x < 580.0f && touch.y > 560.0f && touch.y < 600.0f;
}

bool pushPlunger(Plunger& state, float fingerY, float previousFingerY) {
    // The height is tested before the step, so the last push may end slightly above kPlungerTopY.
    if (!(fingerY > previousFingerY) || !(state.plungerY < kPlungerTopY)) return false;
    state.plungerY += kPlungerStep;
    state.liquidScaleY += kScaleStep;
    state.pimpleScale -= kScaleStep;
    return true;
}

}  // namespace cleaning
