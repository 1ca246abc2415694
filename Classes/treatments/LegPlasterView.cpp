/*
 * Straightens two crooked bone pieces one touch move at a time and reveals the healed leg once
 * both are at 0 degrees. touchesBegan stores the touched piece in grab_, touchesMoved hands it to
 * turn with nothing but the horizontal direction, and letGo either snaps it or makes it wiggle.
 * The resting field carries a piece's rotation from one grab to the next, so it has to follow each
 * change of rotation. The release that finds the other piece already straight goes on to boneSet,
 * whose timer starts EnabledPlasterOnLeg and with it the completion.
 */
#include "treatments/LegPlasterView.h"

#include "treatments/PuzzleSupport.h"

#include "frame/GameGlobals.h"
#include "kit/PlayVocal.h"
#include "ui/ButtonFeedback.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>

namespace {

constexpr float kBackgroundStretch = 1.35f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kWiggleSeconds = 0.2f;
constexpr float kArrowSeconds = 0.5f;
constexpr const char* kFallDownSound = "LegXray_fall down.mp3";
const eng::Vec2 kBonePlace(450.0f, 490.0f);

}  // namespace

LegPlasterView* LegPlasterView::create() { return eng::createAutoreleased<LegPlasterView>(); }

eng::Scene* LegPlasterView::scene() { return eng::sceneWith<LegPlasterView>(); }

bool LegPlasterView::init() {
    if (!initTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    const float up = static_cast<float>(iplus);
    eng::Sprite* back = puzzles::addPicture(this, "Zuli_LegView_leg_Back.png", {399.074707f, 577.818481f + up}, 0);
    back->setScaleY(back->getScaleY() * 1.1f);
    puzzles::addPicture(this, "Zuli_LegView_lag_skeletal.png", {403.073029f, 558.899109f + up}, 0);

    eng::Sprite* upper = puzzles::addPicture(this, "Zuli_LegView_crack_up_part.png", {401.992401f, 683.60321f + up}, 0);
    // The anchor is the outer end of the piece, the top here and the bottom for the lower one, so
    // a rotation swings the broken ends and leaves the outer ends in place.
    upper->setAnchorPoint({0.5f, 1.0f});
    upper->setRotation(-10.0f);
    // The last value must equal the sprite's rotation, because touchesBegan writes it back to the
    // sprite; a 0 here would make the piece jump straight at the first touch. Upper is slot 1
    // because piece() subtracts one from the Grab value.
    pieces_[1] = {upper, "SecondLEG", false, -10.0f};
    eng::Sprite* lower = puzzles::addPicture(this, "Zuli_LegView_crack_dwon_part.png", {405.018158f, 300.413666f + up}, 0);
    lower->setAnchorPoint({0.5f, 0.0f});
    lower->setRotation(20.0f);
    pieces_[0] = {lower, "FirstLEG", false, 20.0f};

    plaster_ = puzzles::addPicture(this, "Zuli_LegView_plaster.png", {461.967072f, 662.639099f + up}, 0);
    heart_ = puzzles::addPicture(this, "Zuli_LegView_heart.png", {434.951447f, 714.72522f + up}, 0);
    kiss_ = puzzles::addPicture(this, "love.png", {409.989014f, 534.044739f + up}, 0);
    for (eng::Sprite* hidden : {plaster_, heart_, kiss_}) hidden->setVisible(false);
    addArrows();

    addSettingsButton();
    playVoiceLine(static_cast<int>(arc4random() % 3 + 27));
    addCompletionBurst();
    startZoomPresentation();
    stretchBackground(kBackgroundStretch);
    return true;
}

// Each arrow is anchored on the edge nearer the bone, so the squeeze to 0.8 leaves that edge in
// place apart from the 5 point shift. The second move undoes the first, so the endless loop does
// not drift.
void LegPlasterView::addArrows() {
    const float up = static_cast<float>(iplus);
    arrows_[0] = puzzles::addPicture(this, "Zuli_Leg_arrow.png", {572.73114f, 516.970886f + up}, 0);
    arrows_[0]->setAnchorPoint({0.0f, 0.5f});
    arrows_[1] = puzzles::addPicture(this, "Zuli_Leg_arrow.png", {288.202606f, 534.044739f + up}, 0);
    arrows_[1]->setFlipX(true);
    arrows_[1]->setAnchorPoint({1.0f, 0.5f});
    for (eng::Sprite* arrow : arrows_) {
        auto* squeeze = eng::Spawn::create(eng::ScaleTo::create(kArrowSeconds, 0.8f, 1.0f),
                                           eng::MoveBy::create(kArrowSeconds, {5.0f, 0.0f}));
        auto* relax = eng::Spawn::create(eng::ScaleTo::create(kArrowSeconds, 1.0f, 1.0f),
                                         eng::MoveBy::create(kArrowSeconds, {-5.0f, 0.0f}));
        arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(squeeze, relax)));
    }
}

void LegPlasterView::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // A second finger lets go of what the first one holds.
    if (grab_ != None) letGo(piece(grab_));
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    previousTouchPoint_ = touchPoint_;
    int wanted = None;
    // The lower piece is tested first and wins where the two boxes overlap. A straight piece fails
    // its test, which both protects it from being turned again and lets the upper one be reached
    // through it.
    if (lowerPiece()->boundingBox().containsPoint(touchPoint_) && !isStraight(Lower)) {
        wanted = Lower;
    } else if (upperPiece()->boundingBox().containsPoint(touchPoint_) && !isStraight(Upper)) {
        wanted = Upper;
    }
    if (wanted == None) return;
    Piece& held = piece(wanted);
    // A wiggle still running ends where it was going.
    held.sprite->stopAllActions();
    // Starting from the stored rotation instead of a mid-wiggle one keeps the angles on whole
    // degrees, which turn relies on when it compares the upper piece with exactly 0.
    held.sprite->setRotation(held.resting);
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    ButtonFeedback::playSound();
    showSettingsButton(false);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (!store.getBool(held.firstGrabKey)) {
        audio.stopAllEffects();
        audio.playEffect(kFallDownSound, false);
        store.setBool(held.firstGrabKey, true);
    }
    grab_ = wanted;
}

void LegPlasterView::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    previousTouchPoint_ = touchPoint_;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    if (grab_ == None) return;
    // One move event gives one step however far the finger went. A purely vertical move has equal
    // x values and counts as not moving left.
    turn(piece(grab_), previousTouchPoint_.x > touchPoint_.x);
}

void LegPlasterView::turn(Piece& held, bool movingLeft) {
    float r = held.sprite->getRotation();
    if (&held == &pieces_[0]) {
        // The lower piece straightens from 20 degrees down.
        if (r > 34.0f || r < -25.0f) return;
        // Eleven leftward moves take this piece from 20 to 9 degrees, near enough for letGo to
        // snap it. Nothing stops it at 0, so continued rubbing carries it past straight.
        if (movingLeft && r > -23.0f) {
            r -= 1.0f;
        } else if (r < 32.0f) {
            r += 1.0f;
        }
    } else {
        // The upper piece straightens from -10 degrees up.
        if (r == 0.0f || r > 24.0f) return;
        // Ten leftward moves take this piece from -10 to 0, where the test above holds it until it
        // is released.
        if (movingLeft && r < 23.0f) {
            r += 1.0f;
        } else if (r > -33.0f) {
            r -= 1.0f;
        }
    }
    held.sprite->setRotation(r);
    held.resting = r;
}

void LegPlasterView::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    if (grab_ != None) letGo(piece(grab_));
    eng::log("\n%1f*POSX,%1f*POSY", touchPoint_.x, touchPoint_.y);
}

// Clears grab_ first, so later moves turn nothing until a new touch picks a piece. The settings
// button hidden by the grab comes back on either outcome.
void LegPlasterView::letGo(Piece& held) {
    grab_ = None;
    const float r = held.sprite->getRotation();
    showSettingsButton(true);
    // Both bounds are exclusive: an upper piece released untouched at -10 wiggles, while a single
    // leftward move to -9 is enough to snap it.
    if (r > -kSnapBound && r < kSnapBound) {
        held.straight = true;
        held.resting = 0.0f;
        held.sprite->runAction(eng::RotateTo::create(kSnapSeconds, 0.0f));
        // The flag above is set before the snap animation ends, so the second release counts the
        // first piece as straight even if it is still rotating. As straight pieces cannot be
        // grabbed, boneSet is reached once.
        const Piece& other = (&held == &pieces_[0]) ? pieces_[1] : pieces_[0];
        if (other.straight) boneSet();
        return;
    }
    // It wiggles and ends one degree lower; the lower piece never below where it can turn.
    float settle = r - 1.0f;
    // A lower piece released at -25 would settle at -26, where turn refuses it for good; the clamp
    // keeps it at -25. The upper piece needs no floor, since turn still accepts it at rotations
    // below 0.
    if (&held == &pieces_[0]) settle = std::max(settle, kLowestWiggle);
    held.resting = settle;
    held.sprite->runAction(eng::Sequence::create(eng::RotateTo::create(kWiggleSeconds, r + 1.0f),
                                                 eng::RotateTo::create(kWiggleSeconds, settle)));
}

void LegPlasterView::boneSet() {
    for (eng::Sprite* arrow : arrows_) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
    // The wait outlasts the 0.2 s snap, so the plaster appears over a bone that has stopped
    // moving.
    scheduleOnce(&LegPlasterView::EnabledPlasterOnLeg, 0.5f);
    eng::AudioPlayer::instance().playEffect("LegXray_bone joint.mp3", false);
    burstAt(kBonePlace);
    PlayVocal::RandomAppreciation();
}

void LegPlasterView::EnabledPlasterOnLeg(float) {
    kiss_->setVisible(true);
    plaster_->setVisible(true);
    // The full width must be read before the scale is zeroed, as it is the target the plaster
    // widens back to.
    const float plasterWidth = plaster_->getScaleX();
    plaster_->setScaleX(0.0f);
    plaster_->runAction(eng::ScaleTo::create(0.3f, plasterWidth, plaster_->getScaleY()));
    heart_->setVisible(true);
    for (eng::Sprite* fading : {heart_, kiss_}) {
        fading->setOpacity(0);
        // The fade waits out the 0.3 s in which the plaster widens and ends at 0.5 s, the moment
        // the kiss sound is scheduled for.
        fading->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::FadeIn::create(0.2f)));
    }
    for (eng::Sprite* arrow : arrows_) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
    runCompletionSequence(&LegPlasterView::LevelCompleteAnimation);
    scheduleOnce(&LegPlasterView::playSound, 0.5f);
}

void LegPlasterView::playSound(float) { eng::AudioPlayer::instance().playEffect("LegXray_kiss.mp3", false); }

void LegPlasterView::LevelCompleteAnimation(float) { completeTreatment(); }
