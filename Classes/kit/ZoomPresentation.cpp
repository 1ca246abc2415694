#include "kit/ZoomPresentation.h"

#include "frame/GameGlobals.h"
#include "frame/ZoomLimits.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/core/Layer.h"
#include "engine/platform/Platform.h"

namespace {

// winH / 1024: 1 with the design size, kept so the layout reads as on any window.
float heightFactor() { return DesignSpace::scaleY(); }

}  // namespace

void ZoomPresentation::squeezeForDevice(eng::Layer* layer, eng::Node* const* keepProportion,
                                        int count) {
    // A null layer is ignored here, and so is a null entry in the list of children below.
    if (!layer) return;
    layer->setScaleY(ScaleingRatio);
    for (int i = 0; i < count; ++i) {
        if (keepProportion[i]) keepProportion[i]->setScaleY(heightFactor() * kProportionStretch);
    }
}

void ZoomPresentation::ScaleMyView_Init(eng::Layer* layer, ZoomVariant variant) {
    if (!layer || isViewScale != 1) return;
    const bool bottom = ScalePixels < 0;
    switch (variant) {
        case ZoomVariant::Title:
            eng::log("CALL INIT");
            if (bottom) {
                const float a = (3.0f - ScalePixels) / 100.0f;
                layer->setAnchorPoint({0.5f, 0.0f});
                layer->setScaleY(ZoomLimits::bottomScale(ScaleingRatio, a));
                eng::log("My Scaleing Done 1 %f", static_cast<double>(a));
            } else {
                layer->setAnchorPoint({0.5f, 1.0f});
                layer->setScaleY(FixScale);
            }
            break;
        case ZoomVariant::Hub:
            if (bottom) {
                layer->setAnchorPoint({0.5f, 0.0f});
                layer->setScaleY(FixScale);
                eng::log("My Scaleing Done 1 %f", static_cast<double>(-ScalePixels / 100.0f));
            } else {
                layer->setAnchorPoint({0.5f, 1.0f});
                eng::log("FIXED SCALE LEVEL My Scaleing Done 1 %f", static_cast<double>(FixScale));
                layer->setScaleY(FixScale);
            }
            break;
        case ZoomVariant::Scene:
            if (bottom) {
                const float a = -ScalePixels / 100.0f;
                layer->setAnchorPoint({0.5f, 0.0f});
                layer->setScaleY(ZoomLimits::bottomScale(ScaleingRatio, a));
                eng::log("My Scaleing Done 1 %f", static_cast<double>(a));
            } else {
                layer->setAnchorPoint({0.5f, 1.0f});
                layer->setScaleY(ScalePixels / 100.0f);
            }
            break;
    }
    IsScaleWithAnimation = false;
}

void ZoomPresentation::ScaleMyView(eng::Layer* layer, ZoomVariant variant, float fullSizeScaleY) {
    if (!layer || !IsScaleWithAnimation) return;
    if (ScalePixels < 0) {
        zoomAboutBottom(layer);
        return;
    }
    if (variant == ZoomVariant::Scene) {
        // The dentist scene zooms again to each new percentage and keeps iplus as it is.
        layer->setAnchorPoint({0.5f, 1.0f});
        isViewScale = 1;
        layer->stopAllActions();
        zoomIn(layer, kSceneTopShift);
        eng::log("My Scaleing Done 4 %f", static_cast<double>(ScalePixels / 100.0f));
        return;
    }
    if (isViewScale == 1) {
        backToFullSize(layer, fullSizeScaleY);
        return;
    }
    layer->setAnchorPoint({0.5f, 1.0f});
    zoomIn(layer, kTitleTopShift);
    isViewScale = 1;
    iplus = 0;
    eng::log("My Scaleing Done 4 %f", static_cast<double>(ScalePixels / 100.0f));
    Prev_ScalePixels = ScalePixels;
    if (variant == ZoomVariant::Title) FixScale = kFixScaleWhenZoomed;
}

void ZoomPresentation::schedulePerFrame(eng::Layer* layer, ZoomVariant variant, float fullSizeScaleY) {
    if (!layer) return;
    layer->schedule(kScheduleKey, [layer, variant, fullSizeScaleY](float) { ScaleMyView(layer, variant, fullSizeScaleY); }, 0.0f);
}

void ZoomPresentation::zoomAboutBottom(eng::Layer* layer) {
    const float a = -ScalePixels / 100.0f;
    layer->setAnchorPoint({0.5f, 0.0f});
    layer->runAction(eng::ScaleTo::create(kStepSeconds, 1.0f, ZoomLimits::bottomScale(ScaleingRatio, a)));
    IsScaleWithAnimation = false;
    eng::log("My Scaleing Done 3 %f", static_cast<double>(a));
}

void ZoomPresentation::backToFullSize(eng::Layer* layer, float fullSizeScaleY) {
    layer->setScaleX(1.0f);
    layer->setScaleY(fullSizeScaleY);
    if (fullSizeScaleY < 1.0f) {
        // A squeezed layer (a phone's) goes back to exactly how it was built: squeezed about
        // its centre where it stood. Anchored at its corner and left where the zoom moved it,
        // it hung a third of a screen low with its lower part off the screen.
        layer->setAnchorPoint({0.5f, 0.5f});
        layer->setPosition(0.0f, 0.0f);
    } else {
        layer->setAnchorPoint({0.0f, 0.0f});
    }
    isViewScale = 0;
    iplus = extraIplus;
    IsScaleWithAnimation = false;
    eng::log("My Scaleing Done 5 %f", static_cast<double>(ScalePixels / 100.0f));
    Prev_ScalePixels = ScalePixels;
}

// Scale to the reported share of the height (less the squeeze's margin) about the top centre
// while the layer moves up so its top edge sits `topShift` points above the window. The move
// reads iplus before the title and hub variants clear it.
void ZoomPresentation::zoomIn(eng::Layer* layer, float topShift) {
    // ScalePixels of 90 gives a = 0.9; with a ScaleingRatio of 0.8 the y scale ends at 0.8 - 0.1 =
    // 0.7.
    const float a = ScalePixels / 100.0f;
    const eng::Vec2 target(0.0f, heightFactor() * topShift - static_cast<float>(iplus));
    layer->runAction(eng::Spawn::create(eng::ScaleTo::create(kStepSeconds, 1.0f, ScaleingRatio - (1.0f - a)),
                                        eng::MoveTo::create(kStepSeconds, target)));
    IsScaleWithAnimation = false;
}
