#include "treatments/FaceView.h"

#include "treatments/PuzzleSupport.h"

#include "frame/GameGlobals.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    {designX(2), ofVisibleHeight(1), points(0), ofVisibleHeight(0.5f)},           // left
    {designX(10), ofVisibleHeight(1), ofVisibleWidth(1), ofVisibleHeight(0.5f)},  // right
};
// Lowered by iplus + 10: the floor below the bottom edge (a box needs some height to stop
// anything, so it is 1 point high with its top where the zero-height floor would be).
const Row kLowFloor[] = {{ofWidth(2), points(1), points(0), designY(-100 - 1), kGround}};
const Row kCeiling[] = {{ofVisibleWidth(1), designY(10), ofVisibleWidth(1), ofVisibleHeight(1)}};
// Lowered by iplus.
const Row kSecondFloor[] = {{ofWidth(2), designY(20), points(0), designY(100)}};
constexpr float kInsectGravityScale = 10.0f;

// A design point lowered by iplus + 10 (the head sits lower on tall phones).
eng::Vec2 lowered(const eng::Vec2& design) {
    return DesignSpace::point(design) - eng::Vec2(0, static_cast<float>(iplus) + DesignSpace::y(10));
}

}  // namespace

FaceView* FaceView::create() { return eng::createAutoreleased<FaceView>(); }

eng::Scene* FaceView::scene() { return eng::sceneWith<FaceView>(); }

bool FaceView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    beginTiltingScene();
    puzzles::addPictureAt(this, "Zuli_faceView_Face.png", lowered({381.02829f, 500.919373f}), 0);
    puzzles::addPictureAt(this, "Zuli_faceView_eye.png", lowered({619.630249f, 388.102142f}), 0);
    physics()->createWorld();
    physics()->addWalls(kWalls);
    physics()->addWalls(kLowFloor, static_cast<float>(iplus) + DesignSpace::y(10));
    physics()->addWalls(kCeiling);
    physics()->addWalls(kSecondFloor, static_cast<float>(iplus));
    const eng::Vec2 brain = lowered({371.144775f, 482.981018f});
    addObstacle("Zuli_faceView_Brain.png", "Zuli_faceView_Brain", brain.x, brain.y);
    const eng::Vec2 start = lowered({355.15155f, 638.807068f});
    insect_ = AddBox(1, start.x, start.y, 1);
    scheduleUpdate();
    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, ButtonFeedback::kSound});
    setCarryInput({true, false, false});
    addSettingsButton();
    startZoomPresentation();
    playVoiceLine(static_cast<int>(14 + arc4random() % 3));
    return true;
}

b2Body* FaceView::AddBox(int, float x, float y, int tag) {
    return addCarryPiece("Zuli_faceView_goodsmell.png", "Zuli_faceView_goodsmell", x, y, tag, kInsectGravityScale);
}

eng::Rect FaceView::goalZone() const {
    const eng::Vec2 origin = DesignSpace::point({660.0f, 150.0f}) - eng::Vec2(0, static_cast<float>(iplus));
    const eng::Vec2 size = DesignSpace::point({100.0f, 200.0f});
    return {origin.x, origin.y, size.x, size.y};
}

void FaceView::takeOut(b2Body*, eng::Sprite* sprite) {
    insect_ = nullptr;
    setAccelerometerEnabled(false);
    removeChild(sprite);
    eng::AudioPlayer::instance().playEffect("faceview_bug out.mp3", false);
}

void FaceView::onAllOut() {
    // The bug is out: no word of praise here, only the celebration.
    setAccelerometerEnabled(false);
    setTouchEnabled(false);
    runCompletionSequence(&FaceView::LevelCOmpleteAnimation);
}

void FaceView::LevelCOmpleteAnimation(float) { completeTreatment(); }
