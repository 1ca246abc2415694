/*
 * Runs a wiping treatment in which dragging a tissue fades two drops to nothing. init() builds the
 * world, the drops and the tissue, and schedules one run-down for each drop. A drag goes from
 * piecePicked(), which readies the rubbing loop, through touchesMoved() into wipe(), which lowers
 * one drop's opacity, switches the sound and sets the clean flags. update() polls those flags
 * after each physics step and calls finish() when both are set.
 */
#include "treatments/NoseView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    kVisibleLeft,
    kVisibleRight,
    {ofVisibleWidth(1), points(10), ofVisibleWidth(0.5f), ofVisibleHeight(1)},    // ceiling
    {ofWidth(2), designY(100), points(0), points(0), kGround},                    // floor
    {ofWidth(2), designY(80), points(0), designY(30)},                            // second floor
};
const eng::Vec2 kRightDrop(458.941315f, 421.098785f);
const eng::Vec2 kLeftDrop(305.168427f, 421.069641f);
// Ten design points below the places where the drops first hang (411.1 against 421.1); bleed()
// moves a drop here before it runs down.
const eng::Vec2 kRightBleedFrom(458.941315f, 411.098785f);
const eng::Vec2 kLeftBleedFrom(305.168427f, 411.069641f);
const eng::Vec2 kTissueStart(200.0f, 900.0f);
// Over the nose picture (z 5), which draws the whole face: beneath it the drops would be hidden.
constexpr int kDropZ = 6;
constexpr const char* kDropPicture = "Nose_Bubble.png";
constexpr const char* kRubSound = "noseview_cotton.mp3";

}  // namespace

NoseView* NoseView::create() { return eng::createAutoreleased<NoseView>(); }

eng::Scene* NoseView::scene() { return eng::sceneWith<NoseView>(); }

bool NoseView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    const eng::Size win = eng::Director::instance().getWinSize();
    // The centre is already in window points, so this uses addPictureAt(), which does not scale
    // the position.
    puzzles::addPictureAt(this, "Zuli_Nose_nose.png", {win.width / 2.0f, win.height / 2.0f}, 5);
    physics()->createWorld();
    physics()->addWalls(kWalls);
    addDrops();
    scheduleUpdate();
    physics()->setDragStyle({physics::PickRule::Anywhere, nullptr});
    const eng::Vec2 start = DesignSpace::point(kTissueStart);
    AddBox(start.x, start.y);
    scheduleOnce(&NoseView::Do_Blood_Animation_L, 2.0f);
    scheduleOnce(&NoseView::Do_Blood_Animation_R, 5.0f);
    addSettingsButton();
    playVoiceLine(46);
    startZoomPresentation();
    return true;
}

void NoseView::addDrops() {
    // The drops start at half size, and bleed() grows them to full size.
    const eng::Vec2 half = DesignSpace::perAxisScale() * 0.5f;
    rightDrop_ = puzzles::addPicture(this, kDropPicture, kRightDrop, kDropZ);
    leftDrop_ = puzzles::addPicture(this, kDropPicture, kLeftDrop, kDropZ);
    leftDrop_->setTag(kLeftDropTag);
    for (eng::Sprite* drop : {rightDrop_, leftDrop_}) {
        drop->setScale(half.x, half.y);
        drop->setAnchorPoint({0.5f, 1.0f});  // it hangs from its top edge
    }
}

b2Body* NoseView::AddBox(float x, float y) {
    tissue_ = puzzles::addPiece(this, "Zuli_Nose_cotton.png", {x, y}, kTissueTag, 10);
    b2BodyDef def = PhysicsComponent::pieceBodyDef();
    def.angularDamping = 2.0f;
    def.bullet = false;
    b2Body* body = physics()->addPiece(tissue_, x, y, "TissuePaper.plist", "tissue1", def);
    // Changes only the first fixture in the body's list; the low value keeps the tissue from
    // bouncing much off the walls.
    if (body && body->GetFixtureList()) body->GetFixtureList()->SetRestitution(0.1f);
    return body;
}

// Drops `drop` to `from` and lets it run down by `runDown` design points. The left drop starts at
// y 411.1 and moves 30 down in 2 s, ending near 381.1 before scaling to the window.
void NoseView::bleed(eng::Sprite* drop, const eng::Vec2& from, float runDown) {
    const eng::Vec2 scale = DesignSpace::perAxisScale();
    eng::AudioPlayer::instance().playEffect("noseview_nose sniff.mp3", false);
    drop->setPosition(DesignSpace::point(from));
    drop->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(2.0f, {0.0f, -runDown * scale.y}),
                           eng::ScaleTo::create(2.0f, scale.x, scale.y)),
        eng::DelayTime::create(3.0f)));
    // Repeats without end: the height shrinks to 80 percent in 0.5 s and returns in 2 s. The
    // drop's bounding box changes with it, and wipes() tests that box.
    drop->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.5f, scale.x, 0.8f * scale.y), eng::ScaleTo::create(2.0f, scale.x, scale.y))));
}

void NoseView::Do_Blood_Animation_L(float) { bleed(leftDrop_, kLeftBleedFrom, 30.0f); }

void NoseView::Do_Blood_Animation_R(float) { bleed(rightDrop_, kRightBleedFrom, 50.0f); }

void NoseView::piecePicked(b2Body*) {
    // One rubbing loop per drag: a second finger's drag must not leave the first one's playing.
    stopRubSound();
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    rubSoundId_ = audio.playEffect(kRubSound, true);
    // Paused at once, which matches the rubPlaying_ == false left by stopRubSound(); the first
    // move that wipes a drop resumes it.
    audio.pauseEffect(rubSoundId_);
}

void NoseView::touchesMoved(const eng::TouchList& touches) {
    TreatmentScene::touchesMoved(touches);
    if (physics()->drag().isDragging()) wipe();
}

bool NoseView::wipes(eng::Sprite* drop, bool clean) const {
    // The opacity test keeps the subtraction in wipe() from wrapping below 0. At 5 per move a full
    // 255 reaches 0 after 51 moves; a step that did not divide the opacity evenly would leave a
    // rest that never becomes clean.
    return !clean && tissue_ && tissue_->boundingBox().intersectsRect(drop->boundingBox()) && drop->getOpacity() >= kWipePerMove;
}

void NoseView::wipe() {
    eng::Sprite* wiped = nullptr;
    if (wipes(leftDrop_, leftClean_)) {
        wiped = leftDrop_;
    } else if (wipes(rightDrop_, rightClean_)) {
        wiped = rightDrop_;
    }
    // Called on every dragged move, also when nothing is wiped, so the sound pauses as soon as the
    // tissue leaves the drops.
    rubAudible(wiped != nullptr);
    if (wiped) wiped->setOpacity(static_cast<uint8_t>(wiped->getOpacity() - kWipePerMove));
    if (leftDrop_->getOpacity() == 0) leftClean_ = true;
    if (rightDrop_->getOpacity() == 0) rightClean_ = true;
}

void NoseView::rubAudible(bool audible) {
    // Acts only on a change, so a run of wiping moves resumes the effect once.
    if (audible == rubPlaying_ || rubSoundId_ == 0) return;
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    if (audible) {
        audio.resumeEffect(rubSoundId_);
    } else {
        audio.pauseEffect(rubSoundId_);
    }
    rubPlaying_ = audible;
}

void NoseView::stopRubSound() {
    if (rubSoundId_ != 0) eng::AudioPlayer::instance().stopEffect(rubSoundId_);
    rubSoundId_ = 0;
    rubPlaying_ = false;
}

void NoseView::touchesEnded(const eng::TouchList& touches) {
    TreatmentScene::touchesEnded(touches);
    if (!touches.empty()) stopRubSound();
}

void NoseView::update(float dt) {
    physics()->stepAndSync(dt);
    if (leftClean_ && rightClean_ && !isFinished()) finish();
}

void NoseView::finish() {
    // The drag ends before its body is destroyed, so it is not left holding a dead body. The body
    // goes before the sprite because bodyOf() looks it up by tissue_.
    physics()->endDrag();
    // Nothing is left to stop the loop later, so it goes now rather than only pausing.
    stopRubSound();
    if (b2Body* body = physics()->bodyOf(tissue_)) physics()->destroyPiece(body);
    removeChild(tissue_);
    // wipes() tests this pointer, so it must not keep pointing at the removed sprite.
    tissue_ = nullptr;
    PlayVocal::RandomAppreciation();
    // Ends the polling, so the completion is not started again on the next frame.
    unscheduleUpdate();
    runCompletionSequence(&NoseView::LevelCompletedAnimation);
}

void NoseView::LevelCompletedAnimation(float) { completeTreatment(); }
