/*
 * Carries a plaster under the finger and ends the treatment when it is dropped on the cut. A touch
 * that begins on the plaster sets carrying_, moves count only while it is set, and the lift clears
 * it and judges the drop. A good drop passes LevelCompleteAnimation to runCompletionSequence.
 */
#include "OnePieceView.h"

#include "ui/AddSprite.h"

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

bool OnePieceView::init() {
    if (!initTreatment(kKind)) return false;  // the row of kit/TreatmentTable of this kind
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    cut_ = ui::addSprite(this, "Zuli_Leg_Bandaid_Injury_1.png", {384, 600}, 1);
    plaster_ = ui::addSprite(this, "Zuli_Leg_Bandaid_1.png", {384, 250}, 2);
    addSettingsButton();
    startZoomPresentation();
    return true;
}

void OnePieceView::touchesBegan(const eng::TouchList& touches) {
    TreatmentScene::touchesBegan(touches);
    if (touches.empty() || isFinished()) return;
    carrying_ = plaster_->boundingBox().containsPoint(convertToNodeSpace(touches.front()->getLocation()));
}

void OnePieceView::touchesMoved(const eng::TouchList& touches) {
    TreatmentScene::touchesMoved(touches);
    if (touches.empty() || !carrying_) return;
    plaster_->setPosition(convertToNodeSpace(touches.front()->getLocation()));
}

void OnePieceView::touchesEnded(const eng::TouchList& touches) {
    TreatmentScene::touchesEnded(touches);
    if (!carrying_) return;
    carrying_ = false;
    // The plaster's box must cover the cut's centre; otherwise it stays where it was dropped and
    // can be picked up again.
    if (!plaster_->boundingBox().containsPoint(cut_->getPosition())) return;
    plaster_->setPosition(cut_->getPosition());
    runCompletionSequence(&OnePieceView::LevelCompleteAnimation);
}

void OnePieceView::LevelCompleteAnimation(float) { completeTreatment(); }
