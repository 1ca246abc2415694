/*
 * Sets up a drag puzzle on top of the base scene, which is given the rules, the outlines and the
 * art pieces. init() creates the world before the walls and tools that live in it, then starts the
 * collision delay. place() receives a tool's body and its outline number, turns the tool from a
 * physics piece into a plain sprite that glides home, and calls finish() when no piece is left.
 */
#include "treatments/ProkitView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/JavaBridge.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const PuzzleRules kRules = {ProkitView::kPieces, 1, PuzzleMatch::CentreSquares, false};
const PieceArt kTool = {"Zuli_Prokit_Original_%d.png", "Zuli_Prokit_Original_%d", "LegBandaidViewSergery.plist"};
// The floor's top is at 200 points: the tools rest below the bag.
const Row kWalls[] = {
    {designX(10), ofHeight(1), points(0), ofHeight(0.5f)},         // left
    {designX(10), ofHeight(1), ofWidth(1), ofHeight(0.5f)},        // right
    {ofWidth(2), designY(100), points(0), designY(100), kGround},  // floor
    {ofWidth(1), designY(10), ofWidth(1), ofHeight(1)},            // ceiling
    {ofWidth(2), designY(20), points(0), designY(100)},            // a thin floor inside the first
};
const eng::Vec2 kOutlines[ProkitView::kPieces] = {
    {121.570282f, 760.543701f}, {521.833679f, 717.750977f}, {284.204315f, 847.425903f},
    {496.871246f, 901.241028f}, {360.064148f, 760.543701f}, {205.426758f, 612.930359f}};
// In design points, with tool i at entry i - 1: tool 1 starts at (200, 700). init() scales them to
// the window.
const eng::Vec2 kStarts[ProkitView::kPieces] = {{200, 700}, {250, 600}, {300, 700},
                                                {400, 600}, {500, 400}, {600, 500}};

}  // namespace

ProkitView* ProkitView::create() { return eng::createAutoreleased<ProkitView>(); }

eng::Scene* ProkitView::scene() { return eng::sceneWith<ProkitView>(); }

bool ProkitView::init() {
    if (!initDragPuzzle(kKind, kRules)) return false;
    sendScreenView();
    setKeypadEnabled(true);
    JavaBridge::instance().hideMore();
    setTouchEnabled(true);
    addBackground();
    addCompletionBurst();
    physics()->createWorld();
    physics()->addWalls(kWalls);
    addPictures();
    for (int i = 1; i <= kPieces; ++i) {
        eng::Vec2 at = DesignSpace::point(kStarts[i - 1]);
        // The same number serves as art index and as tag.
        AddBox(i, at.x, at.y, i);
    }
    scheduleUpdate();
    physics()->startCollisionDelay();

    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, "ProkitView_tool pick.mp3"});
    setHidesSettingsWhileDragging(false);
    addSettingsButton();
    startZoomPresentation();
    return true;
}

void ProkitView::addPictures() {
    puzzles::addPicture(this, "Zuli_Prokit_Bag_Open.png", {354.120728f, 859.312805f}, 0);
    addOutlines("Zuli_Prokit_Shadow_%d.png", kOutlines);
}

b2Body* ProkitView::AddBox(int index, float x, float y, int tag) { return addArtPiece(kTool, index, x, y, tag); }

void ProkitView::place(b2Body* body, int i) {
    // Fetched before destroyPiece(), because afterwards the body can no longer be asked for its
    // sprite.
    eng::Node* tool = physics::spriteOf(body);
    eng::Sprite* shadow = outline(i);
    physics()->endDrag();
    eng::AudioPlayer::instance().playEffect("ProkitView_particle.mp3", false);
    burstAt(tool->getPosition());
    // With its body gone the tool is no longer moved by the physics, so the glide has the sprite
    // to itself. It also has to happen before the piecesLeft() check, which would otherwise still
    // count this tool.
    physics()->destroyPiece(body);
    glideInto(tool, shadow->getPosition(), 0.5f);
    // The wait equals the glide time, so the shadow starts to fade as the tool arrives and is gone
    // after 0.7 s.
    shadow->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.2f)));
    tool->setZOrder(1);

    if (physics()->piecesLeft() == 0) {
        finish();
    } else if (arc4random() % 6 == 2) {
        PlayVocal::RandomAppreciation();
    }
}

void ProkitView::finish() {
    unscheduleUpdate();
    runCompletionSequence(&ProkitView::LevelCOmpleteAnimation);
    PlayVocal::RandomAppreciation();
}

void ProkitView::LevelCOmpleteAnimation(float) { completeTreatment(); }
