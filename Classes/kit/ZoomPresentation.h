#pragma once
// Fitting a screen layer to the device: the squeeze at build and the zoom-in presentation.
//
// Squeeze at build: a screen built at full size is squeezed vertically by `ScaleingRatio`, a
// few of its children (background, settings button) are stretched back by 1.25 so they keep
// their proportions, and bottom items add `iplus` to their y (the screens do that part).
//
// Zoom-in: the Java side reports how much of the screen height the game may use
// (frame/ZoomCallback.h sets `ScalePixels` and `IsScaleWithAnimation`). The running screen's
// per-frame step then animates its layer to the new vertical scale and position; a screen
// built while zoomed (`isViewScale` 1) takes the zoom at once in its build-time step instead of
// the squeeze. Everything applies to the screen's own layer, so every child zooms with it.
//
// Three variants of each step:
//   per-frame  Title  title and every treatment scene but the dentist; sets FixScale 0.92
//              Hub    the clinic hub: as Title, FixScale unchanged
//              Scene  the dentist scene: zooms again on every report, never back to full size
//   build      Title  the title: vertical scale FixScale (or the bottom-anchored form)
//              Hub    the hub: vertical scale FixScale
//              Scene  treatment scenes: vertical scale ScalePixels / 100
//
// A report that would take a layer outside the vertical scales 0.5 .. 1.6 never gets here
// (frame/ZoomLimits.h); the bottom-anchored scale is capped at 1.6.
//
// Units: scales are fractions, positions design points, durations seconds. Rendering thread.

namespace eng {
class Layer;
class Node;
}  // namespace eng

enum class ZoomVariant { Title, Hub, Scene };

class ZoomPresentation {
public:
    // The build-time squeeze: the layer's vertical scale becomes ScaleingRatio (x stays 1)
    // and each given child's vertical scale 1.25 (winH / 1024 x 1.25).
    static void squeezeForDevice(eng::Layer* layer, eng::Node* const* keepProportion, int count);
    static void squeezeForDevice(eng::Layer* layer, eng::Node* keepProportion) {
        squeezeForDevice(layer, &keepProportion, keepProportion ? 1 : 0);
    }

    // The build-time zoom step; does nothing unless isViewScale is 1.
    static void ScaleMyView_Init(eng::Layer* layer, ZoomVariant variant);
    // The per-frame zoom step; does nothing unless IsScaleWithAnimation is set. `fullSizeScaleY`
    // is the layer's own vertical scale at full size (its squeeze on a phone, 1 where the
    // layer is not squeezed): a return to full size goes back to it, where scale 1 would
    // stretch a squeezed screen's shapes on a tall phone.
    static void ScaleMyView(eng::Layer* layer, ZoomVariant variant, float fullSizeScaleY = 1.0f);
    // Runs ScaleMyView(layer, variant, fullSizeScaleY) every frame for as long as the layer lives.
    static void schedulePerFrame(eng::Layer* layer, ZoomVariant variant, float fullSizeScaleY = 1.0f);

    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kFixScaleWhenZoomed = 0.92f;
    static constexpr float kProportionStretch = 1.25f;
    // The zoomed layer's top edge sits this many design points above the window top.
    static constexpr float kTitleTopShift = 13.0f;
    static constexpr float kSceneTopShift = 10.0f;
    // Scheduler key of the per-frame step.
    static constexpr const char* kScheduleKey = "ScaleMyView";

private:
    static void zoomAboutBottom(eng::Layer* layer);
    static void backToFullSize(eng::Layer* layer, float fullSizeScaleY);
    static void zoomIn(eng::Layer* layer, float topShift);
};
