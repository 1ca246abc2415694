#pragma once
// The frame every treatment scene stands on: the screen-view hit, the full-screen background,
// the settings button and its panel, the back key, the zoom-in presentation, the completion
// burst and the completion sequence that writes "isViewDone%d" and shows the popup; and, for
// scenes with a world, the physics stage (PhysicsComponent) with the touches, tilt and debug
// drawing handed to it.
//
// A concrete scene names its TreatmentKind (`static constexpr TreatmentKind kKind`), starts its
// build with initTreatment(kKind) (or initPhysicsTreatment(kKind) when it has a world), calls
// the build steps below in the order its treatment needs with its own content in between, and
// names its completion handler as its class spells it (LevelCompletedAction, ...); that handler
// calls completeTreatment(). Everything that differs between scenes in the frame itself comes
// from the class's rows in TreatmentTable.
//
// The hub pushes the scene; the popup pops it; the back key replaces it with a new hub.

#include "kit/PhysicsComponent.h"
#include "kit/TreatmentTable.h"

#include "engine/core/Layer.h"

#include <initializer_list>
#include <memory>

namespace eng {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Scene;
class Sprite;
}

class TreatmentScene : public eng::Layer, public PhysicsListener {
public:
    ~TreatmentScene() override;

    // Handler of the settings button (tag 111): opens the settings panel.
    void SettingAction(eng::Node* sender);
    void keyBackClicked() override;
    // The scene's build-time zoom step, the first half of the zoom-in every scene shares.
    virtual void ScaleMyView_Init();
    // The per-frame zoom step of scenes whose row has their own (the shared one otherwise).
    virtual void ScaleMyView(float dt);

    // Touches, tilt and drawing go to the physics stage when the scene has one.
    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void didAccelerate(const eng::Acceleration& acceleration) override;
    void draw(eng::Renderer& renderer, const eng::AffineTransform& toWorld) override;

    const TreatmentInfo& info() const { return *info_; }
    // The physics stage, or nullptr for a scene without a world.
    PhysicsComponent* physics() const { return physics_.get(); }
    eng::Sprite* background() const { return background_; }
    eng::MenuItemImage* settingsButton() const { return settingsButton_; }
    eng::Menu* buttonMenu() const { return buttonMenu_; }
    eng::ParticleSystem* completionBurst() const { return burst_; }
    // True from the moment the scene decided it is finished.
    bool isFinished() const { return finished_; }

    static constexpr int kSettingsButtonTag = 111;
    static constexpr int kSettingsPanelZ = 10000;
    static constexpr int kCompletionParticlesZ = 1000;

protected:
    TreatmentScene() = default;

    // First step of every build: the engine layer and the class's row. False on failure.
    bool initTreatment(TreatmentKind kind);
    // initTreatment plus the physics stage from the class's physics row. False when the
    // class has no physics row.
    bool initPhysicsTreatment(TreatmentKind kind);

    // --- build steps -----------------------------------------------------------------------
    void sendScreenView();
    void enableTouchAndBackKey();
    void addBackground();
    void addBackground(const char* picture);
    // Sets idVocal to `id` and plays that line.
    void playVoiceLine(int id);
    // The settings button where the row places it.
    void addSettingsButton();
    // The zoom-in presentation: the build-time zoom step, or (phones at full size) the layer
    // squeezed by ScaleingRatio with the background and `alsoStretch` stretched back by 1.25.
    // Then the per-frame zoom step (the row says whose) is scheduled.
    void startZoomPresentation(std::initializer_list<eng::Node*> alsoStretch = {});
    // Whether the build took the fixed-stretch branch (a phone at full size, not zoomed).
    bool isFixedStretch() const;
    // In the fixed-stretch branch, the background stretched back by `factor` instead of 1.25.
    void stretchBackground(float factor);
    // The completion burst of rows with a burst at each piece: "InjuryComplete.plist", far off
    // screen and stopped, z 1000. Rows without a burst get none (logged).
    void addCompletionBurst();
    // The burst of rows with a fixed burst: at `place`, stopped, at the row's burst z.
    void addCompletionBurst(const eng::Vec2& place);
    // Moves the burst to `position` and starts it again (a piece reached its place).
    void burstAt(const eng::Vec2& position);
    // Whether the settings button goes away while a piece is dragged (on by default).
    void setHidesSettingsWhileDragging(bool hides) { hidesSettingsWhileDragging_ = hides; }

    // --- physics hook --------------------------------------------------------------------------
    // A piece was picked up by the finger (the settings button has already been hidden).
    virtual void piecePicked(b2Body* body) { (void)body; }
    // The running drag ended, however it ended: the finger lifted, a second finger landed, the
    // piece left play, or the scene ended it (the settings button is back already).
    virtual void pieceReleased() {}

    // --- completion --------------------------------------------------------------------------
    // Settings button disabled and hidden, celebration particles at z 1000, the key written
    // now for rows that write it at the finish, and the completion handler once after the
    // class's delay.
    template <class T>
    void runCompletionSequence(void (T::*handler)(float)) {
        markFinished();
        static_cast<T*>(this)->scheduleOnce(handler, info_->completionDelay);
    }
    // The handler's body: the row's completion sound, the key written and flushed (unless the
    // row wrote it at the finish), the popup at the class's z, update off.
    void completeTreatment();
    void showSettingsButton(bool shown);

    // The first half of runCompletionSequence, for scenes that time their popup themselves:
    // settings button disabled and hidden for good, celebration particles at z 1000, the key
    // written now for rows that write it at the finish.
    void markFinished();

private:
    // What the frame does when the physics stage reports a drag: the settings button hides on
    // a pick (when it does) and comes back when the drag ends; then the scene's piecePicked.
    void onPiecePicked(b2Body* body) final;
    void onDragEnded() final;
    void writeKey();
    void placeBurst(const eng::Vec2& at, int z);
    void showCompletionPopup();
    // The squeeze the settings panel and the completion popup take on themselves: ScaleingRatio
    // when this layer is left at full height (the squeezed-button row on the fixed-stretch
    // branch), so they keep the shape they have over every squeezed layer; 1 otherwise.
    float overlaySqueeze() const;
    // The layer's vertical scale at full size, where a zoom report's second call returns it.
    float fullSizeScaleY() const;

    const TreatmentInfo* info_ = nullptr;
    std::unique_ptr<PhysicsComponent> physics_;
    eng::Sprite* background_ = nullptr;
    eng::MenuItemImage* settingsButton_ = nullptr;
    eng::Menu* buttonMenu_ = nullptr;
    eng::ParticleSystem* burst_ = nullptr;
    bool hidesSettingsWhileDragging_ = true;
    bool finished_ = false;
};
