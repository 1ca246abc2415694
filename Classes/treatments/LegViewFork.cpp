/*
 * Adds a nail-painting finale to the splinter scene, which handles the pulling and calls
 * onAllTwigsRemoved when no twig is left. That starts a repeating timer, and each NailAnimation
 * tick reveals the nail nailStage_ points to, then advances it. The fifth tick turns touch off,
 * starts the completion and ends the timer.
 */
#include "treatments/LegViewFork.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PlayVocal.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <cstdio>

namespace {

// Design points; every y is lifted by iplus + 20.
const TwigSpec kTwigTable[LegViewFork::kTwigs] = {
    {{125.0f, 454.0f}, 0.0f, {132.0f, 362.0f}, 0.0f, PullDirection::Up},
    {{248.0f, 524.0f}, 0.0f, {255.0f, 434.0f}, 0.0f, PullDirection::Up},
    {{614.0f, 538.0f}, 90.0f, {522.0f, 531.0f}, 90.0f, PullDirection::Right},
    {{602.0f, 339.0f}, 90.0f, {517.0f, 331.0f}, 90.0f, PullDirection::Right},
    {{92.0f, 225.0f}, -90.0f, {183.0f, 232.0f}, -90.0f, PullDirection::Left},
    {{381.0f, 196.0f}, 180.0f, {374.0f, 284.0f}, 180.0f, PullDirection::Down},
};
const eng::Vec2 kNailSpots[LegViewFork::kNails] = {
    {186.999985f, 239.0f}, {155.000015f, 274.0f}, {138.0f, 300.0f}, {123.0f, 329.0f}, {119.0f, 356.0f}};
constexpr float kNailInterval = 0.5f;
constexpr const char* kNailSound = "LegViewFork_nail partical 1.mp3";
// Not zoomed, the foot's background is stretched back a little more than the frame's usual.
constexpr float kBackgroundStretch = 1.35f;

}  // namespace

LegViewFork* LegViewFork::create() { return eng::createAutoreleased<LegViewFork>(); }

eng::Scene* LegViewFork::scene() { return eng::sceneWith<LegViewFork>(); }

bool LegViewFork::init() {
    if (!initTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    puzzles::addPicture(this, "Zuli_TwigStick_leg.png", {375.0f, 612.0f + lift()}, 0);
    // In each row the second point lies 85 to 92 points from the first, against the pull: the
    // first twig is pulled up, and its second y is 362 against 454. The angle follows the
    // direction: 0 up, 90 right, -90 left, 180 down.
    addTwigs(kTwigTable, LegViewFork::kTwigs, "LegViewFork_nail remove.mp3");
    for (int n = 1; n <= kNails; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "Zuli_TwigStick_Nail_%d.png", n);
        const eng::Vec2 at = kNailSpots[n - 1];
        nails_[n - 1] = puzzles::addPicture(this, name, {at.x, at.y + lift()}, 0);
        // The nails are created up front and stay hidden, so a tick only has to show one.
        nails_[n - 1]->setVisible(false);
    }
    addSettingsButton();
    startZoomPresentation();
    stretchBackground(kBackgroundStretch);
    keepTwigsOnScreen();
    return true;
}

void LegViewFork::onAllTwigsRemoved() {
    // The nails start once; later touch ends cannot start them again.
    if (nailsStarted_) return;
    nailsStarted_ = true;
    // Both calls are needed: opacity 0 alone would leave an invisible button that still reacts to
    // touches.
    settingsButton()->setEnabled(false);
    settingsButton()->setOpacity(0);
    schedule(&LegViewFork::NailAnimation, kNailInterval);
}

// Stages 0 to 4 show nails 1 to 5, at 0.5 s to 2.5 s after the start. The checks use the stage
// before it is advanced, so 3 is the fourth nail, which brings the praise. The stage ends at 5,
// where the guard ignores any further call.
void LegViewFork::NailAnimation(float) {
    if (nailStage_ >= kNails) return;
    nails_[nailStage_]->setVisible(true);
    eng::AudioPlayer::instance().playEffect(kNailSound, false);
    if (nailStage_ == 3) PlayVocal::RandomAppreciation();
    if (nailStage_ == kNails - 1) {
        setTouchEnabled(false);
        runCompletionSequence(&LegViewFork::LevelCompleteAnimation);
        unschedule(&LegViewFork::NailAnimation);
    }
    ++nailStage_;
}

void LegViewFork::LevelCompleteAnimation(float) { completeTreatment(); }
