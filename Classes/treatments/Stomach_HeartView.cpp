/*
 * Runs a physics scene with one carried piece and plays the ending once that piece is out. init()
 * builds the world, the walls, the track and the piece, then leaves the carrying to CarryScene,
 * which this class steers through goalZone(), takeOut() and onAllOut(). takeOut() drops the piece,
 * onAllOut() sets the two waiting pictures hopping and starts the completion sequence, and that
 * sequence ends in completeTreatment().
 */
#include "treatments/Stomach_HeartView.h"

#include "treatments/PuzzleSupport.h"

#include "frame/GameGlobals.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    kVisibleLeft,
    kVisibleRight,
    kGroundBelowScreen,
};
constexpr int kSmileZ = 3;
const eng::Vec2 kSmile2(310.139313f, 233.414948f);
const eng::Vec2 kSmile4(252.325882f, 234.495575f);
constexpr float kGermGravityScale = 10.0f;
// One hop a second for as long as the scene is shown.
constexpr float kHopSeconds = 100000.0f;
constexpr int kHops = 100000;

// iplus is added after the conversion, so it counts in screen points and does not scale with the
// design. With iplus at 20, a point that converts to y 300 ends at 320, while x is untouched.
eng::Vec2 lifted(const eng::Vec2& design) { return DesignSpace::point(design) + eng::Vec2(0, static_cast<float>(iplus)); }

}  // namespace

Stomach_HeartView* Stomach_HeartView::create() { return eng::createAutoreleased<Stomach_HeartView>(); }

eng::Scene* Stomach_HeartView::scene() { return eng::sceneWith<Stomach_HeartView>(); }

bool Stomach_HeartView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    beginTiltingScene();
    smile2_ = puzzles::addPictureAt(this, "Zuli_Stomach_smile2.png", lifted(kSmile2), kSmileZ);
    // Stays hidden until onAllOut(), while smile4_ is in view from the start.
    smile2_->setVisible(false);
    smile4_ = puzzles::addPictureAt(this, "Zuli_Stomach_smile4.png", lifted(kSmile4), kSmileZ);
    // The world has to exist before walls, the track or the piece can be put into it.
    physics()->createWorld();
    physics()->addWalls(kWalls);
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    physics()->addWall(visible.width, 10.0f, visible.width, visible.height + static_cast<float>(iplus));  // ceiling
    const eng::Vec2 track = lifted({382.108917f, 540.919373f});
    addObstacle("Zuli_Stomach_heart_Track.png", "Zuli_Stomach_heart_Track", track.x, track.y);
    puzzles::addPictureAt(this, "Zuli_Stomach_heart.png", lifted({211.370193f, 225.534821f}), 0);
    const eng::Vec2 start = lifted({682.0f, 996.0f});
    germ_ = AddBox(0, start.x, start.y, 1);
    scheduleUpdate();
    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, "stomach_Heart_finish.mp3"});
    setCarryInput({true, false, false});
    addSettingsButton();  // at the top centre (the row says so)
    eng::AudioPlayer::instance().playEffect("stomach_Heart_germs enter.mp3", false);
    startZoomPresentation();
    return true;
}

// The first argument is ignored because the scene has one picture and one shape. A gravity scale
// of 10 pulls the piece ten times as hard as Box2D's default of 1.
b2Body* Stomach_HeartView::AddBox(int, float x, float y, int tag) {
    return addCarryPiece("Zuli_Stomach_smile1.png", "Zuli_Stomach_smile1", x, y, tag, kGermGravityScale);
}

// The lift goes into the origin but not the size, since adding it to both would stretch the zone.
// In design points it spans x 307.1 to 357.1 and y 102.7 to 152.7 before the lift.
eng::Rect Stomach_HeartView::goalZone() const {
    const eng::Vec2 origin = lifted({307.100037f, 102.659348f});
    const eng::Vec2 size = DesignSpace::point({50.0f, 50.0f});
    return {origin.x, origin.y, size.x, size.y};
}

// Clearing germ_ keeps germ() from handing out a body that has left play. With no piece left to
// tilt, the accelerometer is switched off too.
void Stomach_HeartView::takeOut(b2Body*, eng::Sprite* sprite) {
    germ_ = nullptr;
    setAccelerometerEnabled(false);
    removeChild(sprite);
}

void Stomach_HeartView::onAllOut() {
    smile2_->setVisible(true);
    smile4_->setVisible(true);
    eng::AudioPlayer::instance().playEffect("stomach_Heart_finish laugh.mp3", false);
    // 100000 hops in 100000 seconds last over 27 hours, so nothing may wait for this action to
    // end. The completion sequence below is started separately.
    smile2_->runAction(eng::JumpTo::create(kHopSeconds, DesignSpace::point(kSmile2), 5.0f, kHops));
    smile4_->runAction(eng::JumpTo::create(kHopSeconds, DesignSpace::point(kSmile4), 5.0f, kHops));
    setTouchEnabled(false);
    runCompletionSequence(&Stomach_HeartView::LevelCompleteAnimation);
}

void Stomach_HeartView::LevelCompleteAnimation(float) { completeTreatment(); }
