#include "treatments/EarView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

const eng::Vec2 kOutlines[EarView::kPieces] = {
    {470.936249f, 211.586319f}, {490.819763f, 400.263397f}, {462.939636f, 583.969604f}};

}  // namespace

EarView* EarView::create() { return eng::createAutoreleased<EarView>(); }

eng::Scene* EarView::scene() { return puzzles::wrapInScene(create()); }

bool EarView::init() {
    if (!initPhysicsTreatment("EarView")) return false;
    enableTouchAndBackKey();
    sendScreenView();
    addBackground();
    playVoiceLine(9 + static_cast<int>(arc4random() % 3));

    const eng::Size win = eng::Director::instance().getWinSize();
    puzzles::addPictureAt(this, "Zuli_ear_bg.png",
                          {win.width / 2, win.height / 2 - static_cast<float>(iplus) - 10 * win.height / 1024}, 0);
    createWorld();
    addWalls();
    addPieces();
    scheduleUpdate();
    setTouchEnabled(true);

    setDragStyle({physics::PickRule::BoundingBox, kButtonSound, true});
    addSettingsButton();
    eng::AudioPlayer::instance().playEffect("earview_scrap drop.mp3", false);
    startZoomPresentation();
    addCompletionBurst();
    return true;
}

void EarView::addWalls() {
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    const float W = director.getWinSize().width, H = director.getWinSize().height;
    addWall(10, visible.height, 0, visible.height / 2);
    addWall(10, visible.height, visible.width, visible.height / 2);
    addWall(visible.width, 10, visible.width / 2, visible.height);
    // The ear and its outlines sit iplus lower on phones; the floors go down with them, or
    // the lowest outline would lie inside the floor where no piece can reach it.
    const float lowered = static_cast<float>(iplus);
    setGroundBody(addWall(2 * W, 100 * H / 1024, 0, -lowered));
    addWall(2 * W, 5 * H / 1024, 0, 20 * H / 1024 - lowered);
}

void EarView::addPieces() {
    const eng::Size win = eng::Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    char name[64];
    for (int n = 1; n <= kPieces; ++n) {
        const int tag = kFirstTag - 1 + n;
        std::snprintf(name, sizeof name, "Zuli_Earview_Object_%d.png", n);
        outlines_[n - 1] = puzzles::addPiece(this, name, {W / 2, H / 2}, tag, 5);
        std::snprintf(name, sizeof name, "Zuli_Earview_Object_%d_Orignal.png", n);
        pieces_[n - 1] = puzzles::addPiece(this, name, {W / 2, H / 2}, tag, 15);
        const float r = static_cast<float>(arc4random() / 4294967296.0);
        b2Body* body = AddBox(n, 400 * W / 768, 300 * H / 1024 + r * (700 * H / 1024 - 300 * H / 1024));
        physics::setSprite(body, pieces_[n - 1]);
    }
    for (int n = 1; n <= kPieces; ++n) {
        eng::Vec2 at = puzzles::design(kOutlines[n - 1]);
        outlines_[n - 1]->setPosition(at.x, at.y - static_cast<float>(iplus) - 10 * H / 1024);
    }
}

b2Body* EarView::AddBox(int index, float x, float y) {
    char shape[64];
    std::snprintf(shape, sizeof shape, "Zuli_Earview_Object_%d_Orignal", index);
    b2BodyDef def = pieceBodyDef();
    def.angularDamping = 2.0f;
    b2Body* body = createPieceBody(nullptr, x, y, "Zuli_Doctor_Sheet.plist", shape, def);
    if (body && body->GetFixtureList()) body->GetFixtureList()->SetRestitution(0.1f);
    return body;
}

void EarView::onPiecePicked(b2Body* body) {
    if (eng::Node* sprite = physics::spriteOf(body)) sprite->setZOrder(10);
}

void EarView::update(float dt) {
    stepAndSync(dt);
    bool placed = false;
    physics::forEachBody(*world(), [this, &placed](b2Body* body) {
        if (placed || !physics::spriteOf(body)) return;
        for (int n = 1; n <= kPieces && !placed; ++n) placed = tryPlace(body, n);
    });
}

bool EarView::tryPlace(b2Body* body, int n) {
    eng::Node* piece = physics::spriteOf(body);
    eng::Sprite* outline = outlines_[n - 1];
    if (filled_[n - 1] || piece->getTag() != outline->getTag() || !puzzles::earSquareContains(piece, outline)) {
        return false;
    }
    burstAt(piece->getPosition());
    piece->setZOrder(5);
    showSettingsButton(true);
    filled_[n - 1] = true;
    // The body stays in the world (the finger may still hold it) but no longer moves the
    // picture and can no longer be picked. It is also switched off: left colliding, the
    // invisible body would lie across the neighbouring outline and keep the next piece out.
    physics::setSprite(body, nullptr);
    body->SetEnabled(false);
    piece->runAction(eng::Spawn::create(eng::MoveTo::create(2.0f, outline->getPosition()), eng::RotateTo::create(2.0f, 0.0f)));
    char sound[32];
    std::snprintf(sound, sizeof sound, "earview_%d.mp3", n);
    eng::AudioPlayer::instance().playEffect(sound, false);
    return true;
}

void EarView::onTouchEnded() {
    if (isFinished()) return;
    for (bool filled : filled_) {
        if (!filled) return;
    }
    unscheduleUpdate();
    setTouchEnabled(false);
    PlayVocal::RandomAppreciation();
    runCompletionSequence(&EarView::LevelCompleteAnimation);
}

void EarView::LevelCompleteAnimation(float) { completeTreatment(); }
