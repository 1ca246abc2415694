/*
 * Runs a drag puzzle in which four physics pieces are matched to four outline pictures. init()
 * registers the outlines as 1 to 4, and the pieces carry the same numbers as tags. When a piece
 * fits, place() turns it from a physics body into a plain picture, hides the outline and calls
 * EnabledHeartBeat(). An outline's visibility is therefore the record of what is still open, and
 * the heart's opacity tells whether the ending has begun. The last piece fades the heart in and
 * starts the completion sequence.
 */
#include "treatments/Stomach_Puzzle.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

using namespace walls;

const PuzzleRules kRules = {Stomach_Puzzle::kPieces, 1, PuzzleMatch::CornerSquares, false};
const PieceArt kOrgan = {"Zuli_stomach_kidney_Orig_%d.png", "Zuli_stomach_kidney_Orig_%d", "Stomach_Puzzle.plist"};
// Sizes count from the centre: the floor sits at y 30 and reaches 80 either way, which gives its
// top at 30 + 80 = 110.
const Row kWalls[] = {
    {designX(10), ofHeight(1), points(0), ofHeight(0.5f)},        // left
    {designX(10), ofHeight(1), ofWidth(1), ofHeight(0.5f)},       // right
    {ofWidth(2), designY(80), points(0), designY(30), kGround},   // floor, top at 110 points
    {ofWidth(2), designY(80), points(0), designY(30)},            // the same floor again
    {ofWidth(1), designY(10), ofWidth(1), ofHeight(1)},           // ceiling
};

// image picks the picture file and at is in design points. The row's place in the table, counted
// from 1, is the outline number, so reordering rows changes which piece fits where.
struct OutlineRow {
    int image;
    eng::Vec2 at;
    bool flipped;
};
const OutlineRow kOutlines[Stomach_Puzzle::kPieces] = {
    {1, {429.980591f, 428.143524f}, false},
    {2, {327.105103f, 448.027008f}, false},
    {3, {477.852264f, 590.88562f}, false},
    {3, {277.2883f, 591.966248f}, true},  // the third organ's mirror image
};

}  // namespace

Stomach_Puzzle* Stomach_Puzzle::create() { return eng::createAutoreleased<Stomach_Puzzle>(); }

eng::Scene* Stomach_Puzzle::scene() { return eng::sceneWith<Stomach_Puzzle>(); }

bool Stomach_Puzzle::init() {
    if (!initDragPuzzle(kKind, kRules)) return false;
    sendScreenView();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    addBackground();
    physics()->createWorld();
    physics()->addWalls(kWalls);
    addPictures();
    addPieces();
    eng::AudioPlayer::instance().playEffect("stomach_Puzzle_liver drop.mp3", false);
    scheduleUpdate();
    physics()->startCollisionDelay();
    addHeart();

    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, ButtonFeedback::kSound});
    addSettingsButton();
    startZoomPresentation({body_});
    return true;
}

// The body picture goes in before the outlines, which share its z of 0 and rely on being added
// later to lie on top of it.
void Stomach_Puzzle::addPictures() {
    body_ = puzzles::addPicture(this, "Zuli_Stomach_characters.png", {383.081482f, 512.0f}, 0);
    char name[64];
    for (int i = 0; i < kPieces; ++i) {
        std::snprintf(name, sizeof name, "Zuli_Stomach_kidney%d.png", kOutlines[i].image);
        eng::Sprite* hole = eng::Sprite::create(name);
        hole->setScale(DesignSpace::uniformScale());
        hole->setPosition(DesignSpace::point(kOutlines[i].at));
        hole->setFlipX(kOutlines[i].flipped);
        addChild(hole, 0);
        // Outline numbers start at 1 to agree with the piece tags, so row 0 becomes outline 1.
        setOutline(i + 1, hole);
    }
}

void Stomach_Puzzle::addPieces() {
    // x between 200 and 650 (pieces 1 and 3) or 550 (pieces 2 and 4) design points, drawn
    // afresh for each piece in order.
    auto randomX = [](float right) {
        // Dividing by 2 to the 32nd in double maps the draw to the range 0 to 1. A draw of
        // 2147483648 gives 0.5, which lands halfway between the two converted edges.
        float r = static_cast<float>(arc4random() / 4294967296.0);
        return DesignSpace::x(200.0f) + r * (DesignSpace::x(right) - DesignSpace::x(200.0f));
    };
    const float x1 = randomX(650), x2 = randomX(550), x3 = randomX(650), x4 = randomX(550);
    // Starting heights are 100 design points apart, which keeps the pieces from starting at one
    // level whatever x was drawn.
    AddBox(1, x1, DesignSpace::y(700), 1);
    AddBox(2, x2, DesignSpace::y(600), 2);
    AddBox(3, x3, DesignSpace::y(500), 3);
    // Uses picture and shape 3 again but carries tag 4, and the tag is what place() checks before
    // mirroring it.
    AddBox(3, x4, DesignSpace::y(400), 4);
}

// The pulse starts at once and repeats every second, shrinking to 0.9 of the uniform scale and
// returning to the per-axis scale. Opacity 0 hides it, so the ending needs nothing more than a
// fade.
void Stomach_Puzzle::addHeart() {
    heart_ = puzzles::addPicture(this, "Zuli_stomach_kidney_Orig_4.png", {379.08316f, 611.849731f}, 10);
    heart_->setOpacity(0);
    const eng::Vec2 scale = DesignSpace::perAxisScale();
    heart_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, DesignSpace::uniformScale() * 0.9f),
                              eng::ScaleTo::create(0.5f, scale.x, scale.y))));
}

b2Body* Stomach_Puzzle::AddBox(int index, float x, float y, int tag) {
    return addArtPiece(kOrgan, index, x, y, tag);
}

// Swaps a fitted piece for a still picture. The sprite is fetched first because it is found
// through the body, and the drag ends before the body it holds is destroyed. The sprite outlives
// the body and is moved on to the outline.
void Stomach_Puzzle::place(b2Body* body, int i) {
    eng::Node* organ = physics::spriteOf(body);
    eng::Sprite* hole = outline(i);
    physics()->endDrag();
    if (organ->getTag() == 4) static_cast<eng::Sprite*>(organ)->setFlipX(true);
    physics()->destroyPiece(body);
    organ->setPosition(hole->getPosition());
    // Above the body and outlines at 0, but below the heart at 10.
    organ->setZOrder(1);
    organ->runAction(eng::RotateTo::create(0.5f, 0.0f));
    // Has to come before EnabledHeartBeat(), which would otherwise still see this outline as open
    // and miss the end after the last piece.
    hole->setVisible(false);
    EnabledHeartBeat();
    eng::AudioPlayer::instance().playEffect("stomach_Puzzle_fix.mp3", false);
}

void Stomach_Puzzle::EnabledHeartBeat() {
    for (int i = 1; i <= kPieces; ++i) {
        if (outline(i)->isVisible()) return;
    }
    // Keeps the ending from starting twice. The opacity can still read 0 just after the fade
    // begins, so isFinished() is asked as well.
    if (heart_->getOpacity() != 0 || isFinished()) return;
    heart_->runAction(eng::FadeIn::create(0.5f));
    runCompletionSequence(&Stomach_Puzzle::LevelCompleteAnimation);
    setTouchEnabled(false);
    eng::AudioPlayer::instance().playEffect("stomach_Puzzle_stomach_Puzzle_heart.mp3", true);
}

void Stomach_Puzzle::LevelCompleteAnimation(float) { completeTreatment(); }
