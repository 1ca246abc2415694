/*
 * Puts one toy into a maze obstacle and relies on CarryScene for moving it and noticing its exit.
 * Beside the game it looks after isIphoneActivate, a flag raised for the fixed stretch or by the
 * settings button and cleared in onExit(). The settings button must exist before startCarZoom(),
 * which may squeeze it. Once the toy is out, onAllOut() starts the sequence that ends in
 * completeTreatment().
 */
#include "treatments/StomachCarView.h"

#include "treatments/PuzzleSupport.h"

#include "frame/GameGlobals.h"
#include "kit/NumberedPiece.h"
#include "kit/ZoomPresentation.h"
#include "ui/DesignSpace.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    kVisibleLeft,
    kVisibleRight,
    kGroundBelowScreen,
    {ofVisibleWidth(1), points(10), ofVisibleWidth(1), ofVisibleHeight(1)},       // ceiling
};
const eng::Vec2 kMaze(384.024902f, 512.888977f);
const eng::Vec2 kToyStart(430.0f, 900.0f);
constexpr float kToyGravityScale = 5.0f;

}  // namespace

StomachCarView* StomachCarView::create() { return eng::createAutoreleased<StomachCarView>(); }

eng::Scene* StomachCarView::scene() { return eng::sceneWith<StomachCarView>(); }

bool StomachCarView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    beginTiltingScene();
    physics()->createWorld();
    physics()->addWalls(kWalls);
    const eng::Vec2 at = DesignSpace::point(kMaze);
    maze_ = addObstacle("Stomach_Path.png", "Stomach_Path", at.x, at.y);
    const eng::Vec2 start = DesignSpace::point(kToyStart);
    // The mask keeps two random bits, 0 to 3, and adding 1 gives a toy from 1 to 4: bits of 2
    // choose toy 3. The tag is 1 whichever toy it is.
    toy_ = AddBox(static_cast<int>((arc4random() & 3) + 1), start.x, start.y, 1);
    scheduleUpdate();
    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, nullptr});
    setCarryInput({true, false, true});
    placeSettingsButton();
    startCarZoom();
    return true;
}

void StomachCarView::onExit() {
    // The stretch flag belongs to this scene: it goes whichever way the child leaves.
    isIphoneActivate = false;
    CarryScene::onExit();
}

b2Body* StomachCarView::AddBox(int index, float x, float y, int tag) {
    // The c_str() pointers passed on belong to this local, so they are valid only until the
    // function returns.
    const NumberedPiece toy = NumberedPiece::of("Zuli_Move_Object_", index);
    return addCarryPiece(toy.picture.c_str(), toy.shape.c_str(), x, y, tag, kToyGravityScale);
}

void StomachCarView::placeSettingsButton() {
    addSettingsButton();  // squeezed, in a menu that is not lifted (the row says so)
    // Sets a handler of its own so that a tap reaches this class's SettingAction(), which raises
    // the flag before the base version runs.
    settingsButton()->setHandler([this](eng::Node* sender) { SettingAction(sender); });
}

void StomachCarView::startCarZoom() {
    // Either the view is scaled as a whole or, with the fixed stretch, only the button is. Both
    // ways then share the per-frame zoom.
    if (!isFixedStretch()) {
        ScaleMyView_Init();
    } else {
        // The layer keeps its full height; only the button is squeezed.
        isIphoneActivate = true;
        // Both factors multiply: 0.8 and 0.9 would give the button a y scale of 0.72.
        settingsButton()->setScaleY(DesignSpace::scaleY() * ScaleingRatio);
    }
    ZoomPresentation::schedulePerFrame(this, ZoomVariant::Title);
}

void StomachCarView::SettingAction(eng::Node* sender) {
    // A null sender or another tag leaves the flag as it is, and the base action still runs.
    if (sender && sender->getTag() == kSettingsButtonTag) isIphoneActivate = true;
    CarryScene::SettingAction(sender);
}

eng::Rect StomachCarView::goalZone() const {
    // In design points the zone lies between y = -100.7 and -80.7, wholly below zero, so the toy
    // must pass the bottom edge to reach it.
    const eng::Vec2 origin = DesignSpace::point({470.828186f, -100.747995f});
    const eng::Vec2 size = DesignSpace::point({50.0f, 20.0f});
    return {origin.x, origin.y, size.x, size.y};
}

void StomachCarView::takeOut(b2Body*, eng::Sprite* sprite) {
    // Cleared so that toy() no longer hands out a body that has left the game.
    toy_ = nullptr;
    removeChild(sprite);
}

void StomachCarView::onAllOut() {
    // Touch goes off first, so the child cannot drag anything while the completion sequence runs.
    setTouchEnabled(false);
    runCompletionSequence(&StomachCarView::LevelCompleteAnimation);
}

void StomachCarView::LevelCompleteAnimation(float) { completeTreatment(); }
