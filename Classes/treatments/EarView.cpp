#include "treatments/EarView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

using namespace walls;

// Only the piece that reaches its outline first in a frame is taken in that frame.
const PuzzleRules kRules = {EarView::kPieces, EarView::kFirstTag, PuzzleMatch::PieceSquare, true};
// The room's sides and ceiling, on the visible size.
const Row kRoom[] = {
    kVisibleLeft,
    kVisibleRight,
    {ofVisibleWidth(1), points(10), ofVisibleWidth(0.5f), ofVisibleHeight(1)},   // ceiling
};
// The two floors, lowered with the ear.
const Row kFloors[] = {
    {ofWidth(2), designY(100), points(0), points(0), kGround},
    {ofWidth(2), designY(5), points(0), designY(20)},
};
const eng::Vec2 kOutlines[EarView::kPieces] = {
    {470.936249f, 211.586319f}, {490.819763f, 400.263397f}, {462.939636f, 583.969604f}};

}  // namespace

EarView* EarView::create() { return eng::createAutoreleased<EarView>(); }

eng::Scene* EarView::scene() { return eng::sceneWith<EarView>(); }

bool EarView::init() {
    if (!initDragPuzzle(kKind, kRules)) return false;
    enableTouchAndBackKey();
    sendScreenView();
    addBackground();
    playVoiceLine(9 + static_cast<int>(arc4random() % 3));

    const eng::Size win = eng::Director::instance().getWinSize();
    puzzles::addPictureAt(this, "Zuli_ear_bg.png",
                          {win.width / 2, win.height / 2 - static_cast<float>(iplus) - DesignSpace::y(10)}, 0);
    physics()->createWorld();
    physics()->addWalls(kRoom);
    // The ear and its outlines sit iplus lower on phones; the floors go down with them, or
    // the lowest outline would lie inside the floor where no piece can reach it.
    physics()->addWalls(kFloors, static_cast<float>(iplus));
    addPieces();
    scheduleUpdate();
    setTouchEnabled(true);

    physics()->setDragStyle({physics::PickRule::BoundingBox, ButtonFeedback::kSound});
    addSettingsButton();
    eng::AudioPlayer::instance().playEffect("earview_scrap drop.mp3", false);
    startZoomPresentation();
    addCompletionBurst();
    return true;
}

void EarView::addPieces() {
    const eng::Size win = eng::Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    char name[64];
    for (int n = 1; n <= kPieces; ++n) {
        const int tag = kFirstTag - 1 + n;
        std::snprintf(name, sizeof name, "Zuli_Earview_Object_%d.png", n);
        setOutline(n, puzzles::addPiece(this, name, {W / 2, H / 2}, tag, 5));
        std::snprintf(name, sizeof name, "Zuli_Earview_Object_%d_Orignal.png", n);
        pieces_[n - 1] = puzzles::addPiece(this, name, {W / 2, H / 2}, tag, 15);
        const float r = static_cast<float>(arc4random() / 4294967296.0);
        b2Body* body = AddBox(n, DesignSpace::x(400), DesignSpace::y(300) + r * (DesignSpace::y(700) - DesignSpace::y(300)));
        physics::setSprite(body, pieces_[n - 1]);
    }
    for (int n = 1; n <= kPieces; ++n) {
        eng::Vec2 at = DesignSpace::point(kOutlines[n - 1]);
        outline(n)->setPosition(at.x, at.y - static_cast<float>(iplus) - DesignSpace::y(10));
    }
}

b2Body* EarView::AddBox(int index, float x, float y) {
    char shape[64];
    std::snprintf(shape, sizeof shape, "Zuli_Earview_Object_%d_Orignal", index);
    b2BodyDef def = PhysicsComponent::pieceBodyDef();
    def.angularDamping = 2.0f;
    b2Body* body = physics()->addPiece(nullptr, x, y, "Zuli_Doctor_Sheet.plist", shape, def);
    if (body && body->GetFixtureList()) body->GetFixtureList()->SetRestitution(0.1f);
    return body;
}

void EarView::piecePicked(b2Body* body) {
    if (eng::Node* sprite = physics::spriteOf(body)) sprite->setZOrder(10);
}

void EarView::place(b2Body* body, int n) {
    eng::Node* picture = physics::spriteOf(body);
    burstAt(picture->getPosition());
    picture->setZOrder(5);
    showSettingsButton(true);
    // The body stays in the world (the finger may still hold it) but no longer moves the
    // picture and can no longer be picked. It is also switched off: left colliding, the
    // invisible body would lie across the neighbouring outline and keep the next piece out.
    physics::setSprite(body, nullptr);
    body->SetEnabled(false);
    physics()->retirePiece(body);
    glideInto(picture, outline(n)->getPosition(), 2.0f);
    char sound[32];
    std::snprintf(sound, sizeof sound, "earview_%d.mp3", n);
    eng::AudioPlayer::instance().playEffect(sound, false);
}

void EarView::touchesEnded(const eng::TouchList& touches) {
    DragPuzzleScene::touchesEnded(touches);
    if (touches.empty() || isFinished() || physics()->piecesLeft() > 0) return;
    unscheduleUpdate();
    setTouchEnabled(false);
    PlayVocal::RandomAppreciation();
    runCompletionSequence(&EarView::LevelCompleteAnimation);
}

void EarView::LevelCompleteAnimation(float) { completeTreatment(); }
