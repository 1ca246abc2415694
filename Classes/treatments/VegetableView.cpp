/*
 * Runs a physics scene in which eight pieces are carried to a mouth and swallowed. init() places
 * the mouth, nose and plate, drops the pieces from kStarts and sets the drag rules, after which
 * CarryScene does the carrying. reachedGoal() adds a spin condition to the base class's test,
 * takeOut() animates a swallowed piece, and onAllOut() plays the chewing and starts the completion
 * sequence that leads to completeTreatment().
 */
#include "treatments/VegetableView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/NumberedPiece.h"
#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    {designX(10), ofVisibleHeight(1), points(0), ofVisibleHeight(0.5f)},          // left
    {designX(10), ofVisibleHeight(1), ofVisibleWidth(1), ofVisibleHeight(0.5f)},  // right
    {ofWidth(2), designY(20), points(0), designY(100), kGround},                  // floor
    {ofWidth(2), designY(20), points(0), designY(100)},                           // the same floor again
    {ofVisibleWidth(1), designY(10), ofVisibleWidth(1), ofVisibleHeight(1)},      // ceiling
};

// index selects one of four pictures and shapes, while tag tells the eight pieces apart, so index
// 1 appears under tags 1 and 5.
struct Start {
    int index;
    eng::Vec2 at;  // design points
    int tag;
};
// Every start lies above the plate's y of about 840, so the vegetables fall towards it.
const Start kStarts[VegetableView::kVegetables] = {
    {1, {560, 960}, 1}, {2, {530, 920}, 2}, {3, {560, 950}, 3}, {4, {530, 940}, 4},
    {1, {530, 960}, 5}, {2, {520, 950}, 6}, {3, {510, 920}, 7}, {4, {530, 930}, 8},
};
constexpr float kVegetableGravityScale = 2.0f;
const eng::Vec2 kMouth(388.052338f, 325.268036f);
const eng::Vec2 kSwallowed(397.021515f, 279.449554f);

}  // namespace

VegetableView* VegetableView::create() { return eng::createAutoreleased<VegetableView>(); }

eng::Scene* VegetableView::scene() { return eng::sceneWith<VegetableView>(); }

bool VegetableView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    mouth_ = puzzles::addPicture(this, "Zuli_Vegetable_mouth_3.png", kMouth, 0);
    // Built here but first played in onAllOut(), so chew_ holds a reference to keep it alive until
    // then. Its first frame is the picture already showing, which avoids a jump when it starts.
    chew_ = eng::Animation::createWithNames(
        {"Zuli_Vegetable_mouth_3.png", "Zuli_Vegetable_mouth_2.png", "Zuli_Vegetable_mouth_1.png"}, 0.2f);
    physics()->createWorld();
    physics()->addWalls(kWalls);
    const eng::Vec2 nose = DesignSpace::point({389.024902f, 582.888977f});
    addObstacle("Zuli_Vegetable_nose.png", "Zuli_Vegetable_nose", nose.x, nose.y);
    const eng::Vec2 plate = DesignSpace::point({557.710449f, 840.509949f});
    addObstacle("Zuli_Vegetable_plate.png", "Zuli_Vegetable_plate", plate.x, plate.y);
    for (const Start& start : kStarts) {
        const eng::Vec2 at = DesignSpace::point(start.at);
        AddBox(start.index, at.x, at.y, start.tag);
    }
    eng::AudioPlayer::instance().playEffect("Chocolate_like.mp3", false);
    scheduleUpdate();
    // The settings button stays where it is while a vegetable is carried.
    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, nullptr});
    setHidesSettingsWhileDragging(false);
    setCarryInput({false, false, true});
    addSettingsButton();
    startZoomPresentation();
    return true;
}

// The named local keeps both strings alive while addCarryPiece() reads their character pointers.
b2Body* VegetableView::AddBox(int index, float x, float y, int tag) {
    const NumberedPiece vegetable = NumberedPiece::of("Zuli_Vegetable_", index);
    return addCarryPiece(vegetable.picture.c_str(), vegetable.shape.c_str(), x, y, tag, kVegetableGravityScale);
}

// In design points the zone spans x 300 to 550 and y 288 to 338, which takes in the mouth's
// position at about (388, 325).
eng::Rect VegetableView::goalZone() const {
    const eng::Vec2 origin = DesignSpace::point({300.0f, 288.0f});
    const eng::Vec2 size = DesignSpace::point({250.0f, 50.0f});
    return {origin.x, origin.y, size.x, size.y};
}

// Box2D counts counterclockwise turning as positive, so the limit bars clockwise spin alone.
// Speeds of 2 and -0.05 pass, -0.1 just passes and -0.3 fails.
bool VegetableView::reachedGoal(b2Body* piece) const {
    return CarryScene::reachedGoal(piece) && piece->GetAngularVelocity() >= kClockwiseSpin;
}

// Shrinking and moving run together for half a second, so the piece seems to slide down the
// throat. Its sprite is left at scale 0 and not removed here.
void VegetableView::takeOut(b2Body*, eng::Sprite* sprite) {
    eng::AudioPlayer::instance().playEffect("Chocolate_eat.mp3", false);
    sprite->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.0f),
                                         eng::MoveTo::create(0.5f, DesignSpace::point(kSwallowed))));
}

// Stops the frame updates, since no piece is left to carry. The one second delay is longer than
// the half second swallow, and the three frames of 0.2 seconds then take 0.6, so chewing ends
// about 1.6 seconds after this call.
void VegetableView::onAllOut() {
    unscheduleUpdate();
    PlayVocal::RandomAppreciation();
    mouth_->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::Animate::create(chew_)));
    runCompletionSequence(&VegetableView::LevelCompletedAnimation);
}

void VegetableView::LevelCompletedAnimation(float) { completeTreatment(); }
