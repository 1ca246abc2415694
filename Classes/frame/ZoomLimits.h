#pragma once
// The vertical scales a zoom report may lead a screen's layer to, and the check that keeps a
// report from squashing a screen to a strip, flipping it or blowing it up past the window.
//
// A report p (ScalePixels s = p + 3) leads, depending on the screen, to:
//   s >= 0: ScaleingRatio - (1 - s / 100) (the per-frame zoom-in of the title, hub and dentist),
//           s / 100 (a treatment built while zoomed), FixScale (the title and hub built then);
//   s < 0:  2 x ScaleingRatio - a about the bottom centre, a = -s / 100 (per frame and at a
//           treatment's build) or (3 - s) / 100 (at the title's build), FixScale at the hub's.
// Every one of them must lie within kMinScaleY .. kMaxScaleY. The bottom-anchored scale is the
// exception at the top: wherever the squeeze is above 0.8 (0.85, or none at all on the
// tablets) 2 x squeeze - a exceeds the limit for reports just below -3 (-10 gives 1.63 and
// 1.93), so it is capped there instead, and such a report keeps its meaning (a zoom about the
// bottom centre) on every surface.

#include <string>

class ZoomLimits {
public:
    static constexpr float kMinScaleY = 0.5f;
    static constexpr float kMaxScaleY = 1.6f;

    // The bottom-anchored scale 2 x squeeze - a, capped at kMaxScaleY.
    static float bottomScale(float squeeze, float a);
    // Whether report `percent` keeps every scale it leads to within the limits on a surface
    // squeezed by `squeeze`; if not, `why` says which scale it would have been.
    static bool acceptable(int percent, float squeeze, float fixScale, std::string& why);
};
