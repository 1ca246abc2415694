#include "treatments/BrainView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

const eng::Vec2 kOutlines[BrainView::kPieces] = {
    {328, 589}, {189, 557}, {188.000015f, 706}, {370, 751}, {461, 695}};
const eng::Vec2 kStarts[BrainView::kPieces] = {{250, 700}, {350, 600}, {450, 500}, {520, 700}, {250, 400}};
const char* const kPlaceSounds[BrainView::kPieces] = {
    "BrainView_4 wheel.mp3", "BrainView_wheel 2.mp3", "BrainView_wheel.mp3", "BrainView_wheel 2.mp3",
    "BrainView_4 wheel.mp3"};
constexpr int kWalls = 5;

}  // namespace

BrainView* BrainView::create() { return eng::createAutoreleased<BrainView>(); }

eng::Scene* BrainView::scene() { return puzzles::wrapInScene(create()); }

bool BrainView::init() {
    if (!initPhysicsTreatment("BrainView")) return false;
    sendScreenView();
    setTouchEnabled(true);
    addBackground();
    playVoiceLine(2);
    createWorld();
    addWalls();
    addPictures();
    for (int i = 1; i <= kPieces; ++i) {
        eng::Vec2 at = puzzles::design(kStarts[i - 1]);
        AddBox(i, at.x, at.y, i);
    }
    eng::AudioPlayer::instance().playEffect("BrainView_things drop.mp3", false);
    scheduleUpdate();
    startCollisionDelay();

    setDragStyle({physics::PickRule::BoundingBox, "Level_press button.mp3", true});
    addSettingsButton();
    startZoomPresentation({characters_});
    addCompletionBurst();
    setKeypadEnabled(true);
    return true;
}

void BrainView::addWalls() {
    const eng::Size win = eng::Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    addWall(10, H, 0, H / 2);
    addWall(10, H, W, H / 2);
    setGroundBody(addWall(2 * W, 20 * H / 1024, 0, 100 * H / 1024));
    addWall(2 * W, 20 * H / 1024, 0, 100 * H / 1024);
    addWall(W, 10 * H / 1024, W, H);
}

void BrainView::addPictures() {
    characters_ = puzzles::addPicture(this, "Zuli_Brain_characters.png", {385.999146f, 497.087372f}, 0);
    puzzles::addPicture(this, "Zuli_Brain_Rotate_Circle_6.png", {324.187408f, 659.829468f}, 0);
    char name[64];
    for (int i = 1; i <= kPieces; ++i) {
        std::snprintf(name, sizeof name, "Zuli_Brain_Rotate_Circle_%d.png", i);
        outlines_[i - 1] = puzzles::addPicture(this, name, kOutlines[i - 1], 0);
    }
}

b2Body* BrainView::AddBox(int index, float x, float y, int tag) {
    char picture[64];
    std::snprintf(picture, sizeof picture, "Zuli_Brain_Rotate_Circle_Color_%d.png", index);
    eng::Sprite* sprite = puzzles::addPiece(this, picture, {x, y}, tag, 5);
    char shape[64];
    std::snprintf(shape, sizeof shape, "Zuli_Brain_Rotate_Circle_Color_%d", index);
    return createPieceBody(sprite, x, y, "BrainShape.plist", shape, pieceBodyDef());
}

void BrainView::update(float dt) {
    stepAndSync(dt);
    if (!isCollisionEnabled()) return;
    physics::forEachBody(*world(), [this](b2Body* body) {
        if (!physics::spriteOf(body)) return;
        for (int i = 1; i <= kPieces; ++i) {
            if (tryPlace(body, i)) return;
        }
    });
}

bool BrainView::tryPlace(b2Body* body, int i) {
    eng::Node* piece = physics::spriteOf(body);
    eng::Sprite* hole = outlines_[i - 1];
    if (piece->getTag() != i || !puzzles::brainRectsOverlap(hole, piece)) return false;

    endDrag();
    burstAt(hole->getPosition());
    world()->DestroyBody(body);
    piece->setZOrder(1);
    piece->runAction(eng::Spawn::create(eng::MoveTo::create(1.0f, hole->getPosition()), eng::RotateTo::create(1.0f, 0.0f)));
    eng::AudioPlayer::instance().playEffect(kPlaceSounds[i - 1], false);
    if (physics::bodyCount(*world()) == kWalls) finish();
    return true;
}

void BrainView::finish() {
    playVoiceLine(1);
    runCompletionSequence(&BrainView::LevelCompletedAction);
}

void BrainView::LevelCompletedAction(float) {
    PlayVocal::RandomAppreciation();
    completeTreatment();
}
