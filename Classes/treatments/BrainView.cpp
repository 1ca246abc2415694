/*
 * Sets up a drag puzzle with five discs and reacts when one reaches its hole. init builds the
 * physics world, walls, pictures and pieces, then starts the updates; the base class handles the
 * dragging and calls place for a disc that fits. place swaps the disc from physics to a gliding
 * action, and when no piece is left the completion sequence starts. Piece numbers run from 1,
 * while the tables here are indexed from 0.
 */
#include "treatments/BrainView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const PuzzleRules kRules = {BrainView::kPieces, 1, PuzzleMatch::CornerSquares, false};
const PieceArt kDisc = {"Zuli_Brain_Rotate_Circle_Color_%d.png", "Zuli_Brain_Rotate_Circle_Color_%d",
                        "BrainShape.plist"};
const Row kWalls[] = {
    kWindowLeft,
    kWindowRight,
    {ofWidth(2), designY(20), points(0), designY(100), kGround},  // floor
    {ofWidth(2), designY(20), points(0), designY(100)},           // the same floor again
    {ofWidth(1), designY(10), ofWidth(1), ofHeight(1)},           // ceiling
};
const eng::Vec2 kOutlines[BrainView::kPieces] = {
    {328, 589}, {189, 557}, {188.000015f, 706}, {370, 751}, {461, 695}};
const eng::Vec2 kStarts[BrainView::kPieces] = {{250, 700}, {350, 600}, {450, 500}, {520, 700}, {250, 400}};
const char* const kPlaceSounds[BrainView::kPieces] = {
    "BrainView_4 wheel.mp3", "BrainView_wheel 2.mp3", "BrainView_wheel.mp3", "BrainView_wheel 2.mp3",
    "BrainView_4 wheel.mp3"};

}  // namespace

BrainView* BrainView::create() { return eng::createAutoreleased<BrainView>(); }

eng::Scene* BrainView::scene() { return eng::sceneWith<BrainView>(); }

bool BrainView::init() {
    if (!initDragPuzzle(kKind, kRules)) return false;
    sendScreenView();
    setTouchEnabled(true);
    addBackground();
    playVoiceLine(2);
    // The world comes before the walls and the discs, which are all created in it.
    physics()->createWorld();
    physics()->addWalls(kWalls);
    addPictures();
    for (int i = 1; i <= kPieces; ++i) {
        // Start points are in design coordinates and are mapped to the screen here, since AddBox
        // takes final positions. Disc 1 uses kStarts[0] and carries 1 as both its picture number
        // and its tag.
        eng::Vec2 at = DesignSpace::point(kStarts[i - 1]);
        AddBox(i, at.x, at.y, i);
    }
    eng::AudioPlayer::instance().playEffect("BrainView_things drop.mp3", false);
    scheduleUpdate();
    physics()->startCollisionDelay();

    physics()->setDragStyle({physics::PickRule::BoundingBox, "Level_press button.mp3"});
    addSettingsButton();
    // Uses the picture that addPictures stored, so it has to follow that call.
    startZoomPresentation({characters_});
    addCompletionBurst();
    setKeypadEnabled(true);
    return true;
}

void BrainView::addPictures() {
    characters_ = puzzles::addPicture(this, "Zuli_Brain_characters.png", {385.999146f, 497.087372f}, 0);
    puzzles::addPicture(this, "Zuli_Brain_Rotate_Circle_6.png", {324.187408f, 659.829468f}, 0);
    addOutlines("Zuli_Brain_Rotate_Circle_%d.png", kOutlines);
}

b2Body* BrainView::AddBox(int index, float x, float y, int tag) { return addArtPiece(kDisc, index, x, y, tag); }

void BrainView::place(b2Body* body, int i) {
    // Fetched through the body, so it must be read before the body is destroyed; the sprite itself
    // lives on and glides to the hole.
    eng::Node* piece = physics::spriteOf(body);
    eng::Sprite* hole = outline(i);
    // The drag lets go of the body while it still exists.
    physics()->endDrag();
    burstAt(hole->getPosition());
    physics()->destroyPiece(body);
    piece->setZOrder(1);
    glideInto(piece, hole->getPosition(), 1.0f);
    eng::AudioPlayer::instance().playEffect(kPlaceSounds[i - 1], false);
    // Checked after destroyPiece has taken this disc out, so the fifth disc brings the count to 0.
    if (physics()->piecesLeft() == 0) finish();
}

// The voice line plays first; LevelCompletedAction follows from the completion sequence, and the
// treatment is marked complete there.
void BrainView::finish() {
    playVoiceLine(1);
    runCompletionSequence(&BrainView::LevelCompletedAction);
}

void BrainView::LevelCompletedAction(float) {
    PlayVocal::RandomAppreciation();
    completeTreatment();
}
