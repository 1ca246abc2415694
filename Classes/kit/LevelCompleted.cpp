/*
 * Shows the animated popup that ends a treatment and closes it on a tap. init() builds a dimmed
 * backdrop that is itself the button, two turning light rays and a doctor who slides in, then
 * swaps the background music for a jingle, a tune and a delayed tap cue. Temp(), the backdrop's
 * handler, undoes the sound and timers, pops the scene and reports the closing to NavigationState.
 */
#include "kit/LevelCompleted.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/NavigationState.h"
#include "ui/DesignSpace.h"
#include "ui/DimBackdrop.h"
#include "ui/TapCue.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kFrameDelay = 0.2f;
// The tap cue: how long the child may look before it shows, and where its fingertip points
// (design points, under the doctor's feet).
constexpr float kTapCueDelay = 2.0f;
const eng::Vec2 kTapCueAt(384.0f, 250.0f);

}  // namespace

LevelCompleted* LevelCompleted::create() { return eng::createAutoreleased<LevelCompleted>(); }

bool LevelCompleted::init() {
    if (!eng::Layer::init()) return false;
    GoogleAnalytics::sendScreenView(*this, "LevelCompleted");
    setTouchEnabled(true);

    addBackgroundButton();
    addRays();
    addDoctor();

    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    audio.playEffect(kJingle, false);
    // The jingle and the later tune are played as effects, so pausing the background music does
    // not silence them. Temp() resumes it.
    audio.pauseBackgroundMusic();
    scheduleOnce(&LevelCompleted::PlaySFX, 1.0f);
    scheduleOnce(&LevelCompleted::showTapCue, kTapCueDelay);

    // Replaces the 1.5 height factor set in addBackgroundButton() with 1.4 when isIphoneActivate
    // is false; the width stays as it was.
    if (!isIphoneActivate) background_->setScaleY(DesignSpace::scaleY() * 1.4f);
    return true;
}

void LevelCompleted::addBackgroundButton() {
    background_ = ui::dimBackdrop("Complete_PopupBg.png", [this](eng::Node* sender) { Temp(sender); });
    background_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY() * 1.5f);
    background_->setPosition(DesignSpace::scaleX() * 384.0f, DesignSpace::scaleY() * 512.0f);
    menu_ = eng::Menu::create(background_);
    menu_->setPosition(0, 0);
    addChild(menu_, 0);
    // About 59% opaque (150 of 255), so what lies behind still shows through.
    background_->setOpacity(150);
}

void LevelCompleted::addRays() {
    for (LightRays*& ray : rays_) {
        ray = LightRays::create();
        ray->setPosition(DesignSpace::scaleX() * 384.0f, DesignSpace::scaleY() * 512.0f);
        ray->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
        // A whole number of degrees from 0 to 360, drawn separately for each ray so the two rarely
        // start aligned.
        ray->setRotation(static_cast<float>(arc4random() % 361));
        addChild(ray, 0);
        ray->setOpacity(0);
        ray->runAction(eng::FadeIn::create(1.0f));
    }
    // The rays turn in opposite directions, one full turn every 2 s, while the fade-in above runs
    // alongside.
    rays_[0]->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360.0f)));
    rays_[1]->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, -360.0f)));
}

void LevelCompleted::addDoctor() {
    doctor_ = eng::Sprite::create("Zuli_LevelCompleted_Doctor_1.png");
    // Starts beyond the lower left corner; the MoveTo below brings him to (384, 600) in half a
    // second.
    doctor_->setPosition(DesignSpace::scaleX() * -200.0f, DesignSpace::scaleY() * -200.0f);
    doctor_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    addChild(doctor_, 0);

    light_ = eng::Sprite::create("Zuli_LevelCompleted_Doctor_1.png");
    const eng::Size& body = doctor_->getContentSize();
    // In the doctor's own coordinates, because the light is his child and so moves and scales with
    // him. A picture 320 high would put it at height 100.
    light_->setPosition(body.width * 0.5f, body.height / 3.2f);
    doctor_->addChild(light_);

    doctor_->runAction(eng::MoveTo::create(0.5f, eng::Vec2(DesignSpace::scaleX() * 384.0f, DesignSpace::scaleY() * 600.0f)));

    // 1..6 and back 6..1: the sixth picture shows twice in a row.
    std::vector<std::string> frames;
    char name[64];
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "Zuli_LevelCompleted_Doctor_%d.png", i);
        frames.push_back(name);
    }
    for (int i = 6; i >= 1; --i) {
        std::snprintf(name, sizeof name, "Zuli_LevelCompleted_Doctor_%d.png", i);
        frames.push_back(name);
    }
    // Twelve frames of 0.2 s make a 2.4 s loop. Picture 1 also shows twice in a row, where the
    // loop ends and starts again.
    doctorAnimation_ = eng::Animation::createWithNames(frames, kFrameDelay);
    lightAnimation_ = eng::Animation::createWithNames(
        {"Zuli_LevelCompleted_light_1.png", "Zuli_LevelCompleted_light_2.png"}, kFrameDelay);
    doctor_->runAction(eng::RepeatForever::create(eng::Animate::create(doctorAnimation_)));
    light_->runAction(eng::RepeatForever::create(eng::Animate::create(lightAnimation_)));
}

void LevelCompleted::PlaySFX(float) {
    musicId_ = eng::AudioPlayer::instance().playEffect(kTune, true);
}

void LevelCompleted::showTapCue(float) {
    tapCue_ = TapCue::create();
    tapCue_->setPosition(DesignSpace::point(kTapCueAt));
    // One uniform factor keeps the cue's proportions, whereas the doctor and rays scale separately
    // in x and y.
    tapCue_->setScale(DesignSpace::uniformScale());
    addChild(tapCue_, 1);
}

void LevelCompleted::Temp(eng::Node*) {
    // Popping the scene can drop the last other reference to this popup; the guard keeps it alive
    // until the handler returns.
    eng::RetainGuard keep(this);
    // A tap can come before the 1 s and 2 s timers fire; cancelling them keeps the tune and the
    // cue from starting after the close.
    unschedule(&LevelCompleted::PlaySFX);
    unschedule(&LevelCompleted::showTapCue);
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    // Has to come before the close sound, which it would otherwise cut off.
    audio.stopAllEffects();
    audio.playEffect(kCloseSound, false);
    eng::Director::instance().popScene();
    audio.resumeBackgroundMusic();
    // Leaving the popup without this handler skips both this report and the music resume above.
    NavigationState::treatmentClosedByPopup();
}

void LevelCompleted::storeTouch(const eng::TouchList& touches) {
    // An empty list keeps the last stored point.
    if (touches.empty()) return;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
}

void LevelCompleted::touchesBegan(const eng::TouchList& touches) { storeTouch(touches); }
void LevelCompleted::touchesMoved(const eng::TouchList& touches) { storeTouch(touches); }

// The stored point serves only the log line here; closing is left to the backdrop button.
void LevelCompleted::touchesEnded(const eng::TouchList& touches) {
    storeTouch(touches);
    eng::log("\n%1f*POSX,%1f*POSY", touchPoint_.x, touchPoint_.y);
}
