/*
 * Counts taps on a bottle and fades the redness of an eye after each one. touchesBegan() filters
 * the tap and giveDrop() plays the squeeze and queues a fade; touchesEnded() checks the count and,
 * after the last drop, turns touch off and starts the blink. The blink waits longer than a fade
 * does (5 s against 2 s), so the last fade is done before the eye moves. The blink sequence then
 * completes the treatment.
 */
#include "treatments/RedEyeView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kEyeZ = 20;
constexpr int kDropParticleZ = 30;
const eng::Vec2 kEyeCentre(424.03714f, 777.617554f);
const eng::Vec2 kDropSpot(240.330948f, 446.081879f);
constexpr float kSqueezeFrame = 0.3f;  // 5 frames: 1.5 s
constexpr float kFadeDelay = 2.0f;
constexpr float kBlinkWait = 5.0f;
constexpr int kBlinkFrames = 11;
constexpr float kBlinkFrame = 0.1f;

std::vector<std::string> blinkFrames() {
    std::vector<std::string> names;
    for (int n = 1; n <= kBlinkFrames; ++n) names.push_back("eye_ani_" + std::to_string(n) + ".png");
    return names;
}

}  // namespace

RedEyeView* RedEyeView::create() { return eng::createAutoreleased<RedEyeView>(); }

eng::Scene* RedEyeView::scene() { return eng::sceneWith<RedEyeView>(); }

bool RedEyeView::init() {
    if (!initTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    addEye();
    bottle_ = puzzles::addPicture(this, "Zuli_Red_eye_drops1.png", {189.433517f, 313.381165f}, kEyeZ);
    blink_ = puzzles::addPicture(this, "eye_ani_1.png", {409.0f, 781.0f}, kEyeZ);
    blinkAnimation_ = eng::Animation::createWithNames(blinkFrames(), kBlinkFrame);
    addSettingsButton();
    settingsButton()->setEnabled(true);
    playVoiceLine(static_cast<int>(arc4random() % 3 + 36));
    startZoomPresentation();
    return true;
}

void RedEyeView::addEye() {
    // addEye() keeps entries 1 and 4 as the red layers that fade, so a change to this order must
    // change those indices too.
    const char* const layers[] = {"Zuli_Redeye_backgrounds.png", "Zuli_Red_read.png", "Zuli_Red_eye_boll.png",
                                  "Zuli_Red_eye_lash.png", "Zuli_Red_line_injuries.png"};
    eng::Sprite* added[5] = {};
    for (int i = 0; i < 5; ++i) added[i] = puzzles::addPicture(this, layers[i], kEyeCentre, kEyeZ);
    redTint_ = added[1];
    redLines_ = added[4];
}

void RedEyeView::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 finger = convertToNodeSpace(touches.front()->getLocation());
    if (!bottle_->boundingBox().containsPoint(finger)) return;
    // A running squeeze blocks the next drop, which keeps drops at least 1.5 s apart and stops two
    // squeezes from running on the bottle together.
    if (bottle_->numberOfRunningActions() > 0 || dropsGiven_ >= kDrops) return;
    giveDrop();
}

void RedEyeView::giveDrop() {
    eng::AudioPlayer::instance().playEffect("redeyeview_eye drop.mp3", false);
    // The second picture shows for 0.3 s and the first for the other 1.2 s. The repeated frames
    // only lengthen the pause before the next drop, and the bottle ends on the picture it started
    // with.
    eng::Animation* squeeze = eng::Animation::createWithNames(
        {"Zuli_Red_eye_drops2.png", "Zuli_Red_eye_drops1.png", "Zuli_Red_eye_drops1.png",
         "Zuli_Red_eye_drops1.png", "Zuli_Red_eye_drops1.png"},
        kSqueezeFrame);
    bottle_->runAction(eng::Animate::create(squeeze));
    // The drop counts even when the particle effect cannot be created.
    if (eng::ParticleSystem* drop = eng::ParticleSystem::create("EyeDropParticle.plist")) {
        drop->setPosition(DesignSpace::point(kDropSpot));
        addChild(drop, kDropParticleZ);
    }
    ++dropsGiven_;
    // Each drop fades the eye on a timer of its own: a drop given while the last fade is still
    // waiting must not cancel it.
    runAction(eng::Sequence::create(eng::DelayTime::create(kFadeDelay),
                                    eng::CallFunc::create([this] { LowOpacity(0.0f); })));
    if (arc4random() % 3 == 1) PlayVocal::RandomAppreciation();
}

void RedEyeView::LowOpacity(float) {
    // Both layers lose the same amount, and the lines alone decide when to stop. The test for
    // exactly 0 prevents a wrap of the 8-bit opacity only while kFadePerDrop divides the starting
    // value evenly.
    if (redLines_->getOpacity() == 0) return;
    redLines_->setOpacity(static_cast<uint8_t>(redLines_->getOpacity() - kFadePerDrop));
    redTint_->setOpacity(static_cast<uint8_t>(redTint_->getOpacity() - kFadePerDrop));
}

void RedEyeView::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    settingsButton()->setEnabled(true);
    // Checked when a finger lifts, so the blink starts after the last tap ends; blinking_ keeps a
    // second lift from starting it twice.
    if (dropsGiven_ == kDrops && !blinking_) startBlink();
}

void RedEyeView::startBlink() {
    blinking_ = true;
    PlayVocal::RandomAppreciation();
    setTouchEnabled(false);
    // The 11 frames of 0.1 s follow the 5 s wait, so completion comes about 6.1 s after this call.
    blink_->runAction(eng::Sequence::create(eng::DelayTime::create(kBlinkWait), eng::Animate::create(blinkAnimation_),
                                            eng::CallFunc::create([this] { LevelCompleteAnimation(); })));
    eng::MenuItemImage* button = settingsButton();
    button->setEnabled(false);
    button->setOpacity(0);
    button->setPositionY(100000.0f);
    // The same delay as in the sequence above, so the sound begins with the first blink frame;
    // change both together.
    scheduleOnce(&RedEyeView::EyeBlinkSound, kBlinkWait);
}

void RedEyeView::EyeBlinkSound(float) {
    eng::AudioPlayer::instance().playEffect("redeyeview_eye blink.mp3", false);
    // Marks the treatment finished as the blink begins, about 1.1 s before completeTreatment() is
    // called.
    markFinished();
}

void RedEyeView::LevelCompleteAnimation() {
    completeTreatment();
}
