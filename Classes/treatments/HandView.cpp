/*
 * Sets up a hand, a hidden ring and a table of splinters, then waits for the last splinter to come
 * out. The pulling itself is not handled here; this class supplies the table and the ending.
 * onAllTwigsRemoved shows the ring and starts the sequence that leads to LevelCompletedAnimation.
 */
#include "treatments/HandView.h"

#include "treatments/PuzzleSupport.h"

#include "frame/GameGlobals.h"
#include "kit/PlayVocal.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

namespace {

// Design points; every y is lifted by iplus + 20.
const TwigSpec kTwigTable[HandView::kTwigs] = {
    {{86.558044f, 600.827332f}, 0.0f, {93.5821f, 508.109741f}, 0.0f, PullDirection::Up},
    {{256.0f, 379.0f}, -80.0f, {350.0f, 369.0f}, -80.0f, PullDirection::Left},
    {{677.551697f, 289.391296f}, 90.0f, {581.700317f, 281.394684f}, 90.0f, PullDirection::Right},
    {{571.758545f, 837.484192f}, 90.0f, {477.852264f, 831.432678f}, 90.0f, PullDirection::Right},
    {{674.52594f, 565.815125f}, 90.0f, {581.700317f, 559.979736f}, 90.0f, PullDirection::Right},
};

}  // namespace

HandView* HandView::create() { return eng::createAutoreleased<HandView>(); }

eng::Scene* HandView::scene() { return eng::sceneWith<HandView>(); }

bool HandView::init() {
    if (!initTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    // lift() is added to the y of both pictures, so hand and ring move together and the ring stays
    // in place on the hand.
    hand_ = puzzles::addPicture(this, "Zuli_HandView_hand.png", {372.059082f, 600.827332f + lift()}, 0);
    ring_ = puzzles::addPicture(this, "Zuli_HandView_ring.png", {464.0f, 358.0f + lift()}, 0);
    // Loaded at the start but shown only by onAllTwigsRemoved.
    ring_->setVisible(false);
    addTwigs(kTwigTable, HandView::kTwigs, "TwigStickHand_tweezer.mp3");
    eng::log("IPLUS = %d", iplus);
    addSettingsButton();
    startZoomPresentation();
    keepTwigsOnScreen();
    return true;
}

void HandView::onAllTwigsRemoved() {
    ring_->setVisible(true);
    PlayVocal::RandomAppreciation();
    eng::AudioPlayer::instance().playEffect("TwigStickHand_ring.mp3", false);
    // Touches go off before the sequence starts, so nothing can be dragged during the celebration.
    setTouchEnabled(false);
    runCompletionSequence(&HandView::LevelCompletedAnimation);
}

void HandView::LevelCompletedAnimation(float) { completeTreatment(); }
