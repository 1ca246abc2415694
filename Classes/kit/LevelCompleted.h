#pragma once
// The treatment-complete popup: a dimmed full-screen button, two counter-rotating rays, a
// dancing doctor with blinking lights, a jingle and, after one second, a looping tune. After two
// seconds a hand under the doctor nods at the screen, so a child who waits knows to tap.
// Tapping the background button (`Temp`) stops every sound, pops the treatment scene back to
// the hub, resumes the music and sets `isExitView` for the hub's return watcher.
//
// The finishing scene adds it at (0, 0) at its popup z-order. Its button menu keeps the
// touches it claims, so the scene beneath gets none where the button lies.

#include "kit/LightRays.h"

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"

namespace eng {
class Animation;
class Menu;
class MenuItemImage;
class WindowBackdrop;
class Sprite;
}
class TapCue;

class LevelCompleted : public eng::Layer {
public:
    static LevelCompleted* create();
    bool init() override;

    // After 1.0 s: the looping tune.
    void PlaySFX(float dt);
    // After 2.0 s: the hand that shows where to tap.
    void showTapCue(float dt);
    // The background button: closes the popup and the treatment.
    void Temp(eng::Node* sender);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    eng::WindowBackdrop* backgroundButton() const { return background_; }
    LightRays* ray(int i) const { return rays_[i]; }
    eng::Sprite* doctor() const { return doctor_; }
    eng::Sprite* light() const { return light_; }
    // Null until the cue shows.
    TapCue* tapCue() const { return tapCue_; }
    unsigned musicEffectId() const { return musicId_; }
    const eng::Vec2& lastTouch() const { return touchPoint_; }

    static constexpr const char* kJingle = "level complete.mp3";
    static constexpr const char* kTune = "Level_main music zuli.mp3";
    static constexpr const char* kCloseSound = "Level_press button 1.mp3";

protected:
    LevelCompleted() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addBackgroundButton();
    void addRays();
    void addDoctor();
    void storeTouch(const eng::TouchList& touches);

    eng::Vec2 touchPoint_;
    unsigned musicId_ = 0;
    eng::WindowBackdrop* background_ = nullptr;  // child of menu_
    eng::Menu* menu_ = nullptr;                 // child of this layer
    LightRays* rays_[2] = {nullptr, nullptr};
    eng::Sprite* doctor_ = nullptr;
    eng::RefPtr<eng::Animation> doctorAnimation_;
    eng::RefPtr<eng::Animation> lightAnimation_;
    eng::Sprite* light_ = nullptr;  // child of doctor_
    TapCue* tapCue_ = nullptr;      // child of this layer
};
