#include "treatments/ProkitView.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/JavaBridge.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

const eng::Vec2 kOutlines[ProkitView::kPieces] = {
    {121.570282f, 760.543701f}, {521.833679f, 717.750977f}, {284.204315f, 847.425903f},
    {496.871246f, 901.241028f}, {360.064148f, 760.543701f}, {205.426758f, 612.930359f}};
const eng::Vec2 kStarts[ProkitView::kPieces] = {{200, 700}, {250, 600}, {300, 700},
                                                {400, 600}, {500, 400}, {600, 500}};
constexpr int kWalls = 5;

}  // namespace

ProkitView* ProkitView::create() { return eng::createAutoreleased<ProkitView>(); }

eng::Scene* ProkitView::scene() { return puzzles::wrapInScene(create()); }

bool ProkitView::init() {
    if (!initPhysicsTreatment("ProkitView")) return false;
    sendScreenView();
    setKeypadEnabled(true);
    JavaBridge::instance().hideMore();
    setTouchEnabled(true);
    addBackground();
    addCompletionBurst();
    createWorld();
    addWalls();
    addPictures();
    for (int i = 1; i <= kPieces; ++i) {
        eng::Vec2 at = puzzles::design(kStarts[i - 1]);
        AddBox(i, at.x, at.y, i);
    }
    scheduleUpdate();
    startCollisionDelay();

    setDragStyle({physics::PickRule::FixtureOrBoundingBox, "ProkitView_tool pick.mp3", false});
    addSettingsButton();
    startZoomPresentation();
    return true;
}

void ProkitView::addWalls() {
    const eng::Size win = eng::Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    addWall(10 * W / 768, H, 0, H / 2);
    addWall(10 * W / 768, H, W, H / 2);
    // The floor's top is at 200 points: the tools rest below the bag.
    setGroundBody(addWall(2 * W, 100 * H / 1024, 0, 100 * H / 1024));
    addWall(W, 10 * H / 1024, W, H);
    addWall(2 * W, 20 * H / 1024, 0, 100 * H / 1024);
}

void ProkitView::addPictures() {
    puzzles::addPicture(this, "Zuli_Prokit_Bag_Open.png", {354.120728f, 859.312805f}, 0);
    char name[64];
    for (int i = 1; i <= kPieces; ++i) {
        std::snprintf(name, sizeof name, "Zuli_Prokit_Shadow_%d.png", i);
        outlines_[i - 1] = puzzles::addPicture(this, name, kOutlines[i - 1], 0);
    }
}

b2Body* ProkitView::AddBox(int index, float x, float y, int tag) {
    char picture[64];
    std::snprintf(picture, sizeof picture, "Zuli_Prokit_Original_%d.png", index);
    eng::Sprite* sprite = puzzles::addPiece(this, picture, {x, y}, tag, 5);
    char shape[64];
    std::snprintf(shape, sizeof shape, "Zuli_Prokit_Original_%d", index);
    return createPieceBody(sprite, x, y, "LegBandaidViewSergery.plist", shape, pieceBodyDef());
}

void ProkitView::update(float dt) {
    stepAndSync(dt);
    if (!isCollisionEnabled()) return;
    physics::forEachBody(*world(), [this](b2Body* body) {
        if (isFinished() || !physics::spriteOf(body)) return;
        for (int i = 1; i <= kPieces; ++i) {
            if (tryPlace(body, i)) return;
        }
    });
}

bool ProkitView::tryPlace(b2Body* body, int i) {
    eng::Node* tool = physics::spriteOf(body);
    eng::Sprite* shadow = outlines_[i - 1];
    if (tool->getTag() != i || !puzzles::prokitRectsOverlap(shadow, tool)) return false;

    endDrag();
    eng::AudioPlayer::instance().playEffect("ProkitView_particle.mp3", false);
    burstAt(tool->getPosition());
    world()->DestroyBody(body);
    tool->runAction(eng::Spawn::create(eng::RotateTo::create(0.5f, 0.0f), eng::MoveTo::create(0.5f, shadow->getPosition())));
    shadow->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.2f)));
    tool->setZOrder(1);

    if (physics::bodyCount(*world()) == kWalls) {
        finish();
    } else if (arc4random() % 6 == 2) {
        PlayVocal::RandomAppreciation();
    }
    return true;
}

void ProkitView::finish() {
    unscheduleUpdate();
    runCompletionSequence(&ProkitView::LevelCOmpleteAnimation);
    PlayVocal::RandomAppreciation();
}

void ProkitView::LevelCOmpleteAnimation(float) { completeTreatment(); }
