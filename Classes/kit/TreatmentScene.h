#pragma once
// The frame every treatment scene stands on: the screen-view hit, the full-screen background,
// the settings button and its panel, the back key, the zoom-in presentation, the completion
// burst and the completion sequence that writes "isViewDone%d" and shows the popup.
//
// A concrete scene calls the build steps below in the order its treatment needs, with its own
// content in between, and names its completion handler as its class spells it
// (LevelCompletedAction, LevelCOmpleteAnimation, ...); that handler calls completeTreatment().
// The per-class constants come from TreatmentTable, looked up by class name at build.
//
// The hub pushes the scene; the popup pops it; the back key replaces it with a new hub.

#include "kit/TreatmentTable.h"

#include "engine/core/Layer.h"

#include <initializer_list>

namespace eng {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Scene;
class Sprite;
}

class TreatmentScene : public eng::Layer {
public:
    // Handler of the settings button (tag 111): opens the settings panel.
    void SettingAction(eng::Node* sender);
    void keyBackClicked() override;
    // The scene's build-time zoom step (Part of the shared zoom-in presentation).
    virtual void ScaleMyView_Init();

    const TreatmentInfo& info() const { return *info_; }
    eng::Sprite* background() const { return background_; }
    eng::MenuItemImage* settingsButton() const { return settingsButton_; }
    eng::ParticleSystem* completionBurst() const { return burst_; }
    // True from the moment the scene decided it is finished.
    bool isFinished() const { return finished_; }

    static constexpr int kSettingsButtonTag = 111;
    static constexpr int kSettingsPanelZ = 10000;
    static constexpr int kCompletionParticlesZ = 1000;
    static constexpr const char* kButtonSound = "other button.mp3";

protected:
    TreatmentScene() = default;

    // First step of every build: the engine layer and the class's row. False on failure.
    bool initTreatment(const char* className);

    // --- build steps -----------------------------------------------------------------------
    void sendScreenView();
    void enableTouchAndBackKey();
    void addBackground();
    void addBackground(const char* picture);
    // Sets idVocal to `id` and plays that line.
    void playVoiceLine(int id);
    void addSettingsButton();
    // The zoom-in presentation: the build-time zoom step, or (phones at full size) the layer
    // squeezed by ScaleingRatio with the background and `alsoStretch` stretched back by 1.25.
    // Then the per-frame zoom step is scheduled.
    void startZoomPresentation(std::initializer_list<eng::Node*> alsoStretch = {});
    // Whether the build took the fixed-stretch branch (a phone at full size, not zoomed).
    bool isFixedStretch() const;
    // In the fixed-stretch branch, the background stretched back by `factor` instead of 1.25.
    void stretchBackground(float factor);
    // "InjuryComplete.plist", far off screen and stopped, z 1000.
    void addCompletionBurst();
    // Moves the burst to `position` and starts it again (a piece reached its place).
    void burstAt(const eng::Vec2& position);

    // --- completion --------------------------------------------------------------------------
    // Settings button disabled and hidden, celebration particles at z 1000, and the
    // completion handler once after the class's delay.
    template <class T>
    void runCompletionSequence(void (T::*handler)(float)) {
        markFinished();
        static_cast<T*>(this)->scheduleOnce(handler, info_->completionDelay);
    }
    // The handler's body: key written and flushed, the popup at the class's z, update off.
    void completeTreatment();
    // The two halves of completeTreatment, for the scenes that write their key when they
    // finish and only show the popup when the delay is over.
    void writeDoneKey();
    void showCompletionPopup();

    void showSettingsButton(bool shown);

    // Settings button disabled and hidden for good, celebration particles at z 1000.
    void markFinished();

private:

    const TreatmentInfo* info_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::MenuItemImage* settingsButton_ = nullptr;
    eng::Menu* buttonMenu_ = nullptr;
    eng::ParticleSystem* burst_ = nullptr;
    bool finished_ = false;
};
