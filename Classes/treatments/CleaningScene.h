#pragma once
// What the three cleaning and bandaging scenes (RedInjuryView, LegSergery, InjectionView)
// share on top of the physics frame: the pick (first body under the finger by its first
// fixture or its picture's box, "other button.mp3", the settings button hidden while
// dragging), a drag that ends the same way whether the finger lifts, a second finger comes
// down or the scene takes the piece away, pieces from "LegBandaidViewSergery.plist", and
// independent one-shot timers.

#include "kit/TreatmentScene.h"
#include "treatments/OneShotTimers.h"

#include <string>

namespace eng {
class Sprite;
}

class CleaningScene : public TreatmentScene {
public:
    void touchesBegan(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    static constexpr const char* kShapeFile = "LegBandaidViewSergery.plist";
    static constexpr int kPieceZ = 5;

protected:
    CleaningScene() : timers_(this) {}

    // initPhysicsTreatment with the scenes' drag style.
    bool initCleaning(TreatmentKind kind);

    enum class Scale { Uniform, PerAxis };
    // A piece: the picture at (x, y) points with `tag` at z 5, and its dynamic body (bullet on,
    // `overrides` for the rest) from the body `bodyName` of the shape file.
    b2Body* addPiece(const std::string& picture, const std::string& bodyName, float x, float y, int tag,
                     Scale scale, const b2BodyDef& overrides = PhysicsComponent::pieceBodyDef());

    // Ends a running drag as lifting the finger does, with the scene's own extras
    // (onDragFinished). True when one was running.
    bool finishDrag();
    // Takes `body`'s piece out of the world during the body walk: a running drag ends first
    // (flag, joint, the settings button shown; not the scene's extras), then the body goes.
    // Returns the piece's picture.
    eng::Node* takeOutOfWorld(b2Body* body);

    // The scene's own steps when a drag ends (after the joint went, the settings button shown).
    virtual void onDragFinished() {}

    OneShotTimers& timers() { return timers_; }

private:
    OneShotTimers timers_;
};
