/*
 * Builds a walled world with the track as an obstacle and three equal sweets, and relies on
 * CarryScene for carrying them. What is special to this scene goes in through goalZone(),
 * takeOut() and onAllOut(). Track, sweets and goal all pass through DesignSpace::point(), so they
 * keep their places relative to each other on different screens. The world has to be created
 * before walls, track and sweets are added to it.
 */
#include "treatments/StomachCandyView.h"

#include "treatments/PuzzleSupport.h"

#include "frame/GameGlobals.h"
#include "kit/PlayVocal.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    {designX(10), ofVisibleHeight(1), points(0), ofVisibleHeight(0.5f)},          // left
    {designX(10), ofVisibleHeight(1), ofVisibleWidth(1), ofVisibleHeight(0.5f)},  // right
};
// Lowered by iplus.
const Row kFloors[] = {
    {ofWidth(2), points(20), points(0), designY(50), kGround},  // floor (half height in points)
    {ofWidth(2), designY(20), points(0), designY(50)},          // second floor
};
const Row kCeiling[] = {{ofVisibleWidth(1), points(10), ofVisibleWidth(1), ofVisibleHeight(1)}};
const eng::Vec2 kTrackZoomed(385.024902f, 522.888977f);
const eng::Vec2 kTrack(395.024902f, 550.888977f);
// Sized by kSweets: raising that count without adding a value here would start the extra sweet at
// x = 0.
const float kSweetXs[StomachCandyView::kSweets] = {454.943024f, 464.943024f, 444.943024f};
constexpr float kSweetY = 207.47995f;
constexpr float kSweetGravityScale = 10.0f;

}  // namespace

StomachCandyView* StomachCandyView::create() { return eng::createAutoreleased<StomachCandyView>(); }

eng::Scene* StomachCandyView::scene() { return eng::sceneWith<StomachCandyView>(); }

bool StomachCandyView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    setAccelerometerEnabled(true);
    addBackground();
    const eng::Size win = eng::Director::instance().getWinSize();
    eng::Sprite* characters =
        puzzles::addPictureAt(this, "Zuli_Stomach_Candy_characters.png", {win.width / 2, win.height / 2}, 0);
    physics()->createWorld();
    physics()->addWalls(kWalls);
    // The offset applies to a whole table, which is why the floors are kept apart from the side
    // walls and the ceiling.
    physics()->addWalls(kFloors, static_cast<float>(iplus));
    physics()->addWalls(kCeiling);
    // The track sits 10 design points further left and 28 lower when isViewScale is 1.
    const eng::Vec2 at = DesignSpace::point(isViewScale == 1 ? kTrackZoomed : kTrack);
    track_ = addObstacle("Zuli_stomach_Track_1.png", "Zuli_stomach_Track_1", at.x, at.y, true);
    // Ends on the picture the track already shows, so repeats join smoothly and the track finishes
    // looking as it began.
    finishAnimation_ = eng::Animation::createWithNames(
        {"Zuli_stomach_Track_2.png", "Zuli_stomach_Track_3.png", "Zuli_stomach_Track_2.png", "Zuli_stomach_Track_1.png"},
        0.3f);
    for (int i = 0; i < kSweets; ++i) {
        const eng::Vec2 start = DesignSpace::point({kSweetXs[i], kSweetY});
        // The sweets get the tags 1 to 3. AddBox() ignores its first argument, so the last one is
        // what tells them apart.
        AddBox(i + 1, start.x, start.y, i + 1);
    }
    scheduleUpdate();
    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, ButtonFeedback::kSound});
    setCarryInput({true, true, false});
    addSettingsButton();
    eng::AudioPlayer::instance().playEffect("StomachCandy_stomach.mp3", false);
    startZoomPresentation({characters});
    return true;
}

b2Body* StomachCandyView::AddBox(int, float x, float y, int tag) {
    return addCarryPiece("Zuli_Stomach_candy.png", "Zuli_Stomach_candy", x, y, tag, kSweetGravityScale);
}

// In design points the zone reaches from about (67.6, 771.6) to (117.6, 821.6); origin and size
// are scaled by the same call.
eng::Rect StomachCandyView::goalZone() const {
    const eng::Vec2 origin = DesignSpace::point({67.64711f, 771.56604f});
    const eng::Vec2 size = DesignSpace::point({50.0f, 50.0f});
    return {origin.x, origin.y, size.x, size.y};
}

void StomachCandyView::takeOut(b2Body*, eng::Sprite* sprite) {
    // The target x is left of the layer's origin, and the target y is measured from where the
    // sweet is now. With both scales at 1, a sweet at y = 800 glides to (-200, 700).
    const eng::Vec2 away(-200.0f * DesignSpace::perAxisScale().x,
                         sprite->getPositionY() - 100.0f * DesignSpace::perAxisScale().y);
    sprite->runAction(eng::MoveTo::create(1.5f, away));
}

void StomachCandyView::onAllOut() {
    eng::AudioPlayer::instance().playEffect("StomachCandy_burp.mp3", false);
    // One pass is four pictures of 0.3 s, or 1.2 s, so three passes last 3.6 s.
    track_->runAction(eng::Repeat::create(eng::Animate::create(finishAnimation_), 3));
    runCompletionSequence(&StomachCandyView::LevelCompletedAction);
    PlayVocal::RandomAppreciation();
}

void StomachCandyView::LevelCompletedAction(float) { completeTreatment(); }
