/*
 * Runs a scrubbing game followed by a timed finale. Finger movements fade the stains through
 * scrubAt until allClean holds; teethClean then turns touches off and hands control to
 * EnabledTeeth, a repeating timer that counts stage_ from 1 to 7 and ends in the completion
 * sequence. stage_ stays 0 while scrubbing goes on. The stain table feeds both the stains'
 * positions and the later sparkles, so the two stay on the same teeth.
 */
#include "treatments/DentClinicView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/LevelCompleted.h"
#include "kit/PlayVocal.h"
#include "kit/ZoomPresentation.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

namespace {

using germs::MouthLayout;

constexpr int kStarZ = 100;
constexpr float kSparkleSeconds = 0.5f;
// Far outside the screen, where the stopped foam waits until the first touch moves it under the
// finger.
const eng::Vec2 kFoamParking(10000.0f, 100000.0f);

// Which tooth each stain sits on: upper 3, 6, 8, 10, then lower 2 and 4.
struct StainPlace {
    bool upper;
    int tooth;
};
// Entry n - 1 belongs to stain n, and tooth numbers count from 1 as well: stain 5 is {false, 2},
// the second lower tooth, read as kLower[1].
constexpr StainPlace kStainTeeth[DentClinicView::kStains] = {
    {true, 3}, {true, 6}, {true, 8}, {true, 10}, {false, 2}, {false, 4}};

// Stages 1..6: the stain whose tooth sparkles, and the line spoken.
struct SparkleStep {
    int stain;
    const char* sound;
};
// Indexed by stage_ - 1, and the stains are not in number order: stage 1 sparkles stain 5 on the
// lower row, stage 3 goes back to stain 1 on the upper row.
constexpr SparkleStep kSparkles[6] = {{5, "Dental_01.mp3"}, {6, "Dental_02.mp3"}, {1, "Dental_03.mp3"},
                                      {2, "Dental_04.mp3"}, {3, "Dental_05.mp3"}, {4, "Dental_06.mp3"}};
constexpr const char* kDoneSound = "Dental_08.mp3";

const eng::Vec2& stainDesign(int n) {
    const StainPlace& place = kStainTeeth[n - 1];
    return place.upper ? MouthLayout::kUpper[place.tooth - 1] : MouthLayout::kLower[place.tooth - 1];
}

}  // namespace

DentClinicView* DentClinicView::create() { return eng::createAutoreleased<DentClinicView>(); }

eng::Scene* DentClinicView::scene() { return eng::sceneWith<DentClinicView>(); }

bool DentClinicView::init() {
    if (!initTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();

    stage_ = 0;
    mouth_.addInside(this);
    addStains();
    mouth_.addLips(this, 0);
    star_.create(this, kStarZ);
    addFoam();
    addSettingsButton();
    // The dentist's row gives it its own per-frame zoom step (ScaleMyView): again on every report.
    startZoomPresentation();
    return true;
}

void DentClinicView::addStains() {
    for (int n = 1; n <= kStains; ++n) {
        eng::Sprite* stain = eng::Sprite::create("Zuli_injuries_chocolate.png");
        stain->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
        stain->setPosition(MouthLayout::place(stainDesign(n)));
        addChild(stain, 0);
        stains_[n - 1] = stain;
    }
}

void DentClinicView::addFoam() {
    foam_ = eng::ParticleSystem::create("DentClinicParticle.plist");
    // The scene plays on without foam when the effect can't be created, so each use of foam_
    // elsewhere checks for null.
    if (!foam_) return;
    foam_->setPosition(kFoamParking);
    foam_->stopSystem();
    addChild(foam_, 0);
}

// Gives the mouth's own tooth sprite, so mouth_.addInside must have run before; n outside 1 to 6
// would read past the table.
eng::Sprite* DentClinicView::stainedTooth(int n) const {
    const StainPlace& place = kStainTeeth[n - 1];
    return place.upper ? mouth_.upper(place.tooth) : mouth_.lower(place.tooth);
}

void DentClinicView::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    if (foam_) {
        foam_->setPosition(touchPoint_);
        foam_->stopSystem();
        foam_->resetSystem();
    }
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    // A second finger restarts the sound rather than adding a second loop.
    audio.stopEffect(brushingId_);
    brushingId_ = audio.playEffect(kBrushingSound, true);
    showSettingsButton(false);
}

void DentClinicView::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    if (foam_) foam_->setPosition(touchPoint_);
    scrubAt(touchPoint_);
}

void DentClinicView::scrubAt(const eng::Vec2& point) {
    for (eng::Sprite* stain : stains_) {
        // Only 5 and above may lose kFadeStep, or the byte would wrap round to a high opacity. A
        // stain at 255 reaches exactly 0 after 51 movements, and allClean accepts nothing but 0.
        // One movement can fade several stains if their boxes overlap at the point.
        if (stain->boundingBox().containsPoint(point) && stain->getOpacity() > 4) {
            stain->setOpacity(static_cast<uint8_t>(stain->getOpacity() - kFadeStep));
        }
        // Tested after each stain, so the movement that clears the last one ends the scrubbing at
        // once; the return keeps teethClean from running again for the stains still to come in
        // this loop.
        if (allClean()) {
            teethClean();
            return;
        }
    }
}

bool DentClinicView::allClean() const {
    for (const eng::Sprite* stain : stains_) {
        if (stain->getOpacity() != 0) return false;
    }
    return true;
}

void DentClinicView::teethClean() {
    if (foam_) foam_->stopSystem();
    // Set before the timer starts, because EnabledTeeth does nothing at stage 0.
    stage_ = 1;
    schedule(&DentClinicView::EnabledTeeth, kSparkleSeconds);
    // The finger may still be down: its lift no longer reaches the scene, so the brushing
    // sound runs on until the first sparkle stops it.
    setTouchEnabled(false);
}

void DentClinicView::touchesEnded(const eng::TouchList& touches) { fingerUp(touches); }

void DentClinicView::touchesCancelled(const eng::TouchList& touches) { fingerUp(touches); }

void DentClinicView::fingerUp(const eng::TouchList& touches) {
    // An empty list keeps the last known point, while the foam, sound and button are still put
    // back.
    if (!touches.empty()) touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    if (foam_) foam_->stopSystem();
    stopBrushing();
    eng::log("\n%1f*POSX,%1f*POSY", touchPoint_.x, touchPoint_.y);
    showSettingsButton(true);
}

void DentClinicView::stopBrushing() { eng::AudioPlayer::instance().stopEffect(brushingId_); }

// Each tick handles one stage: ticks 1 to 6 sparkle and speak, the sixth adds praise and leaves
// stage_ at 7, and the seventh finishes. Stopping the brushing sound comes first so that it can't
// run under the first spoken line.
void DentClinicView::EnabledTeeth(float) {
    stopBrushing();
    if (stage_ >= 1 && stage_ <= 6) {
        const SparkleStep& step = kSparkles[stage_ - 1];
        star_.sparkle(stainedTooth(step.stain)->getPosition());
        eng::AudioPlayer::instance().playEffect(step.sound, false);
        if (stage_ == 6) PlayVocal::RandomAppreciation();
        ++stage_;
        return;
    }
    if (stage_ != kLastStage) return;
    // The timer repeats until removed; left scheduled, it would find stage_ still at 7 on the next
    // tick and start the completion again.
    unschedule(&DentClinicView::EnabledTeeth);
    // The dentist's row marks the treatment done at once, 3 s before its popup.
    eng::AudioPlayer::instance().playEffect(kDoneSound, false);
    runCompletionSequence(&DentClinicView::LevelCompleteAnimation);
}

void DentClinicView::LevelCompleteAnimation(float) { completeTreatment(); }

void DentClinicView::ScaleMyView(float) { ZoomPresentation::ScaleMyView(this, ZoomVariant::Scene); }
