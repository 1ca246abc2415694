// The carry-to-the-goal treatments: pieces moved by finger or tilt until they touch the goal.

#include "treatments/FaceView.h"
#include "treatments/StomachCandyView.h"
#include "treatments/StomachCarView.h"
#include "treatments/Stomach_HeartView.h"
#include "treatments/VegetableView.h"

#include "PuzzleDriver.h"
#include "TreatmentFixture.h"

#include "frame/GameGlobals.h"
#include "kit/BodyPicker.h"
#include "kit/LevelCompleted.h"
#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"
#include "kit/SettingPanel.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// Counts direct children only, since each successful cast adds 1 and each failed one adds 0. A
// result of 1 therefore also shows that the popup was not opened twice.
size_t popupsOn(const eng::Node* scene) {
    size_t n = 0;
    for (eng::Node* child : scene->getChildren()) n += dynamic_cast<LevelCompleted*>(child) != nullptr;
    return n;
}

bool key(const char* name) { return eng::SettingsStore::instance().getBool(name); }

// Puts a piece's centre at `at` (layer points), at rest.
void placeBody(b2Body* body, const eng::Vec2& at, float spin = 0.0f) {
    // Box2D works in metres, so the layer point is converted first. The body jumps to its new
    // place with its angle reset to 0; nothing is simulated on the way.
    body->SetTransform(physics::toMetres(at), 0.0f);
    body->SetLinearVelocity(b2Vec2(0, 0));
    // Radians per second, positive counterclockwise, so a negative `spin` turns the piece
    // clockwise.
    body->SetAngularVelocity(spin);
    // Box2D does not simulate a sleeping body, and neither the new transform nor a zero velocity
    // wakes it, so a piece that has come to rest must be woken by hand.
    body->SetAwake(true);
}

eng::Vec2 centreOf(const eng::Rect& r) { return {r.midX(), r.midY()}; }

// The base class depends on `Scene`, so its members are not found by plain name inside this
// template; the using lines bring in the two that the helpers need. The tests of one particular
// scene can write `scene` directly, while templates built on this class need `this->`.
template <class Scene>
class CarryTest : public TreatmentFixture<Scene> {
protected:
    using TreatmentFixture<Scene>::harness;
    using TreatmentFixture<Scene>::onWindow;
    // The cast is unchecked, so the body passed in must have an eng::Sprite attached.
    eng::Sprite* spriteOf(b2Body* body) const { return static_cast<eng::Sprite*>(physics::spriteOf(body)); }
    // The finger down on a piece, the piece held at `at` for a few frames.
    void holdPieceAt(b2Body* body, const eng::Vec2& at) {
        // Sprite positions are in layer points and the harness takes window points, so both ends
        // of the move are converted. The finger is left down: ending the drag is up to the caller
        // or the scene.
        const eng::Vec2 from = onWindow(spriteOf(body)->getPosition());
        harness.down(from.x, from.y);
        const eng::Vec2 to = onWindow(at);
        harness.move(to.x, to.y);
    }
    // Sums the plays of all the praise files, so a word is noticed whichever of them is chosen.
    size_t appreciationWords() {
        size_t n = 0;
        for (unsigned i = 0; i < PlayVocal::kAppreciationCount; ++i) {
            n += harness.audio().countPlays(PlayVocal::appreciationFile(i));
        }
        return n;
    }
};

using StomachCandyViewTest = CarryTest<StomachCandyView>;
using StomachCarViewTest = CarryTest<StomachCarView>;
using StomachHeartViewTest = CarryTest<Stomach_HeartView>;
using FaceViewTest = CarryTest<FaceView>;
using VegetableViewTest = CarryTest<VegetableView>;

// The finger is lifted at (100, 100) and not over the sweet, so the release must work wherever the
// finger ends up.
TEST_F(StomachCandyViewTest, WhileASweetIsDraggedTheOthersFloatAndTheReleaseGivesGravityBack) {
    harness.advance(2.0);
    ASSERT_EQ(scene->piecesLeft(), 3u);
    holdPieceAt(scene->piece(0), spriteOf(scene->piece(0))->getPosition() + eng::Vec2(0, 40));
    ASSERT_TRUE(scene->physics()->drag().isDragging());
    EXPECT_EQ(scene->physics()->world()->GetGravity(), b2Vec2(0, 0));
    EXPECT_EQ(harness.audio().countPlays("other button.mp3"), 1u);
    harness.up(100, 100);
    EXPECT_EQ(scene->physics()->world()->GetGravity(), b2Vec2(0, -5));
    EXPECT_TRUE(scene->isAccelerometerEnabled());
}

// No finger is lifted in this test. The scene itself has to end the drag in the step that takes
// the sweet, and still restore gravity and the button as a normal release would.
TEST_F(StomachCandyViewTest, ASweetReachingTheExitMidDragEndsTheDragAndGravityComesBack) {
    harness.advance(2.0);
    b2Body* sweet = scene->piece(0);
    holdPieceAt(sweet, spriteOf(sweet)->getPosition() + eng::Vec2(0, 40));
    ASSERT_EQ(scene->physics()->world()->GetGravity(), b2Vec2(0, 0));
    // The held body is put straight into the goal, so the result does not depend on how fast a
    // drag pulls it there.
    placeBody(scene->physics()->drag().draggedBody(), centreOf(scene->goalZone()));
    harness.step();
    EXPECT_EQ(scene->piecesLeft(), 2u);
    EXPECT_FALSE(scene->physics()->drag().isDragging());
    EXPECT_EQ(scene->physics()->world()->GetGravity(), b2Vec2(0, -5));
    EXPECT_TRUE(scene->settingsButton()->isVisible());
}

TEST_F(StomachCandyViewTest, TheThirdSweetOutFinishesOnceAndThePopupFollowsFiveSecondsLater) {
    harness.advance(1.0);
    for (int out = 0; out < 2; ++out) {
        // Index 0 is used each time because a sweet that has gone out leaves the list, and another
        // one then stands first.
        placeBody(scene->piece(0), centreOf(scene->goalZone()));
        harness.step();
    }
    EXPECT_FALSE(scene->isFinished());
    placeBody(scene->piece(0), centreOf(scene->goalZone()));
    // One step is enough to take the sweet; the further frames give a repeated finish the chance
    // to show up as a second burp. At 60 frames a second they make half a second, so the 4.3 s
    // below end at about 4.8 s, just short of the five, and the last 0.3 s passes it.
    harness.step(30);
    EXPECT_TRUE(scene->isFinished());
    EXPECT_EQ(harness.audio().countPlays("StomachCandy_burp.mp3"), 1u);
    // The track can still be picked after the finish; its release keeps the button away.
    const eng::Vec2 onTrack = onWindow(scene->track()->getPosition());
    harness.tap(onTrack.x, onTrack.y);
    EXPECT_FALSE(scene->settingsButton()->isVisible());
    harness.advance(4.3);
    EXPECT_FALSE(key("isViewDone7"));
    harness.advance(0.3);
    EXPECT_TRUE(key("isViewDone7"));
    EXPECT_EQ(popupsOn(scene), 1u);
    EXPECT_EQ(harness.audio().countPlays("StomachCandy_burp.mp3"), 1u);
}

TEST_F(StomachCarViewTest, TheToyIsOutWhenItsBoxReachesTheBandBelowTheScreen) {
    b2Body* toy = scene->toy();
    const eng::Rect goal = scene->goalZone();
    EXPECT_NEAR(goal.minY(), -100.747995f, 1e-3f);
    EXPECT_NEAR(goal.maxY(), -80.747995f, 1e-3f);
    // The toy is judged by its box and not by its centre, so half the height is added to place its
    // lower edge exactly.
    const float halfHeight = spriteOf(toy)->boundingBox().size.height / 2;
    // The lower edge is now at maxY + 2, two points clear of the band. The second placement puts
    // it at maxY - 1, one point inside, which must count as out.
    placeBody(toy, {goal.midX(), goal.maxY() + halfHeight + 2});  // just above the band
    // With only two points to spare, gravity is switched off so that the step itself cannot carry
    // the toy into the band.
    scene->physics()->world()->SetGravity(b2Vec2(0, 0));
    harness.step();
    EXPECT_EQ(scene->piecesLeft(), 1u);
    placeBody(toy, {goal.midX(), goal.maxY() + halfHeight - 1});
    harness.step();
    EXPECT_EQ(scene->piecesLeft(), 0u);
    EXPECT_TRUE(scene->isFinished());
    EXPECT_FALSE(scene->isTouchEnabled());
}

TEST_F(StomachCarViewTest, NothingFallsAndTheStretchFlagGoesWhenTheSceneIsLeft) {
    const eng::Vec2 start = spriteOf(scene->toy())->getPosition();
    harness.advance(2.0);
    EXPECT_EQ(spriteOf(scene->toy())->getPosition(), start);
    // Raised by the test itself, so that finding it false afterwards proves that leaving the scene
    // cleared it.
    isIphoneActivate = true;
    harness.back();
    harness.advance(1.5);
    EXPECT_FALSE(isIphoneActivate);
}

// The height scale on the window of the settings panel and of the completion popup that
// StomachCarView opens over its full-height layer, under the squeeze `ratio`.
struct OverlayScales {
    // Zero stands for an overlay that was not found; the test checks for it before dividing.
    float panel = 0.0f, popup = 0.0f;
};

// The order matters: the reset would wipe values set before it, and the scene must be built with
// the phone flag and the ratio already in place. Each call has its own harness, so the two
// measurements share no scene.
OverlayScales carOverlaysUnder(float ratio) {
    resetGameGlobals();
    IsIphone = 1;  // the fixed-stretch branch: a phone at full size, not zoomed
    ScaleingRatio = ratio;
    eng::Harness harness;
    pushOverStandIn(harness, StomachCarView::scene());
    auto* car = runningLayer<StomachCarView>(harness);
    OverlayScales scales;
    // Returning the zeros makes the caller's checks fail instead of dereferencing a null scene.
    if (!car) return scales;
    const eng::Vec2 gear = car->settingsButton()->getParent()->convertToWorldSpace(car->settingsButton()->getPosition());
    harness.tap(gear.x, gear.y);
    harness.advance(1.5);
    for (eng::Node* child : car->getChildren()) {
        // `d` is the vertical scale of the node's transform to the window, with the scales of its
        // parents multiplied in, as long as nothing is rotated.
        if (dynamic_cast<SettingPanel*>(child)) scales.panel = child->nodeToWorldTransform().d;
    }
    b2Body* toy = car->toy();
    toy->SetTransform(physics::toMetres({car->goalZone().midX(), car->goalZone().midY()}), 0.0f);
    harness.advance(8.0);
    for (eng::Node* child : car->getChildren()) {
        if (dynamic_cast<LevelCompleted*>(child)) scales.popup = child->nodeToWorldTransform().d;
    }
    return scales;
}

TEST(StomachCarViewOnAPhone, ThePanelAndThePopupTakeTheSqueezeOverTheFullHeightLayer) {
    // On a tablet (1) as the rows give them; on a 20:9 phone (0.6) squeezed by the same ratio
    // as every squeezed layer's, so on the window they keep the tablet's shape.
    const OverlayScales tablet = carOverlaysUnder(1.0f);
    const OverlayScales phone = carOverlaysUnder(0.6f);
    ASSERT_GT(tablet.panel, 0.0f);
    ASSERT_GT(tablet.popup, 0.0f);
    EXPECT_FLOAT_EQ(tablet.panel, 0.9f);
    EXPECT_FLOAT_EQ(tablet.popup, 1.0f);
    // Traced with the numbers: the panel's 0.9 on the tablet must become 0.54 on the phone, and
    // the popup's 1.0 must become 0.6.
    EXPECT_NEAR(phone.panel / tablet.panel, 0.6f, 1e-4f);
    EXPECT_NEAR(phone.popup / tablet.popup, 0.6f, 1e-4f);
}

TEST_F(StomachHeartViewTest, TheSettingsButtonSitsAtTheTopCentre) {
    const eng::Vec2 at = onWindow(scene->settingsButton()->getParent()->convertToWorldSpace(
        scene->settingsButton()->getPosition()));
    EXPECT_NEAR(scene->settingsButton()->getPositionX(), 376.0f, 1e-3f);
    EXPECT_GT(at.y, 900.0f);
}

TEST_F(StomachHeartViewTest, TheGermAtTheBottomMakesItsFriendsHop) {
    placeBody(scene->germ(), centreOf(scene->goalZone()));
    harness.step();
    EXPECT_TRUE(scene->isFinished());
    EXPECT_TRUE(scene->smile(2)->isVisible());
    EXPECT_EQ(harness.audio().countPlays("stomach_Heart_finish laugh.mp3"), 1u);
    harness.advance(3.1);
    EXPECT_TRUE(key("isViewDone10"));
}

TEST_F(FaceViewTest, TheInsectOutFinishesAtOnceWithNoWordOfPraise) {
    harness.advance(1.0);
    // Words may already have been played during the first second, so the count is compared with
    // this value and not with zero.
    const size_t before = appreciationWords();
    placeBody(scene->insect(), centreOf(scene->goalZone()));
    harness.step();
    EXPECT_TRUE(scene->isFinished());
    EXPECT_EQ(harness.audio().countPlays("faceview_bug out.mp3"), 1u);
    EXPECT_FALSE(scene->isAccelerometerEnabled());
    EXPECT_EQ(appreciationWords(), before);
    harness.advance(2.1);
    EXPECT_TRUE(key("isViewDone9"));
}

TEST_F(VegetableViewTest, AVegetableSpinningClockwiseIsNotEatenUntilItStops) {
    harness.advance(2.0);
    // Without gravity the carrot stays in the goal zone over both steps, so its spin is the only
    // thing that changes between them.
    scene->physics()->world()->SetGravity(b2Vec2(0, 0));
    b2Body* carrot = scene->piece(0);
    placeBody(carrot, centreOf(scene->goalZone()), -2.0f);
    // Damping would slow the spin during the step and blur what is being tested.
    carrot->SetAngularDamping(0.0f);
    harness.step();
    EXPECT_EQ(scene->piecesLeft(), 8u);
    // Still clockwise, but small enough to count as stopped: the scene's limit lies somewhere
    // between 2 and 0.05 radians per second.
    carrot->SetAngularVelocity(-0.05f);  // rounding noise of a drag
    harness.step();
    EXPECT_EQ(scene->piecesLeft(), 7u);
    EXPECT_EQ(harness.audio().countPlays("Chocolate_eat.mp3"), 1u);
}

TEST_F(VegetableViewTest, DraggingTheNoseMovesNothingAndKeepsTheButton) {
    harness.advance(2.0);
    eng::Sprite* nose = nullptr;
    for (eng::Node* child : scene->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        // The nose is found by its picture among the scene's direct children.
        if (sprite && sprite->pictureName() == "Zuli_Vegetable_nose.png") nose = sprite;
    }
    ASSERT_NE(nose, nullptr);
    const eng::Vec2 at = nose->getPosition();
    const eng::Vec2 w = onWindow(at);
    harness.down(w.x, w.y);
    // Proves that the touch really took hold of something; otherwise a nose that stays put could
    // just mean that the finger missed.
    ASSERT_TRUE(scene->physics()->drag().isDragging());
    harness.move(w.x + 100, w.y - 100);
    harness.step(30);
    EXPECT_EQ(nose->getPosition(), at);
    EXPECT_TRUE(scene->settingsButton()->isVisible());
    harness.up(w.x + 100, w.y - 100);
}

TEST_F(VegetableViewTest, AllEightEatenChewAndFinish) {
    harness.advance(2.0);
    scene->physics()->world()->SetGravity(b2Vec2(0, 0));
    // The loop relies on every step eating the piece placed in the goal: if one were refused,
    // piecesLeft() would never reach zero and the test would not end.
    while (scene->piecesLeft() > 0) {
        placeBody(scene->piece(0), centreOf(scene->goalZone()));
        harness.step();
    }
    EXPECT_TRUE(scene->isFinished());
    EXPECT_EQ(harness.audio().countPlays("Chocolate_eat.mp3"), 8u);
    harness.advance(3.1);
    EXPECT_TRUE(key("isViewDone6"));
    EXPECT_EQ(popupsOn(scene), 1u);
}

}  // namespace

namespace {

// However a drag ends, the carry scene's release step runs: tilting back on, the scene's own
// gravity back, the settings button shown.
template <class Scene>
class CarryRelease : public CarryTest<Scene> {
protected:
    // Holds the first piece with finger 0; returns whether the scene tilted before the pick.
    bool holdFirstPiece() {
        this->harness.advance(2.0);
        // Read before the finger goes down, because a drag may switch tilting off; the tests
        // compare the state after the release with this one.
        const bool tilted = this->scene->isAccelerometerEnabled();
        const eng::Vec2 from = this->onWindow(this->spriteOf(this->scene->piece(0))->getPosition());
        this->harness.down(from.x, from.y, 0);
        this->harness.move(from.x, from.y + 10, 0);
        this->harness.step();
        return tilted;
    }
    // A window point where a finger picks no body at all (piece or obstacle).
    eng::Vec2 pointOnNothing() const {
        // Tries window points on a 30-point grid from the top down and returns the first free one.
        // It asks with the stage's own pick rule, so the answer matches what a real touch there
        // would pick, but only for where the bodies are at this moment.
        const PhysicsComponent& stage = *this->scene->physics();
        for (float y = 1000; y > 30; y -= 30) {
            for (float x = 30; x < 760; x += 30) {
                const eng::Vec2 inLayer = this->scene->convertToNodeSpace({x, y});
                if (!physics::pickBody(*stage.world(), inLayer, stage.dragStyle().pickRule)) return {x, y};
            }
        }
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and a dummy point returned.
        ADD_FAILURE() << "no free point";
        return {0, 0};
    }
    // Tilting is compared with its state before the pick and gravity with the scene's own rest
    // value, so the same check fits scenes with different settings.
    void expectReleased(bool tilted) {
        Scene* shown = this->scene;
        EXPECT_FALSE(shown->physics()->drag().isDragging());
        EXPECT_EQ(shown->isAccelerometerEnabled(), tilted);
        EXPECT_EQ(shown->physics()->world()->GetGravity(), shown->restGravity());
        EXPECT_TRUE(shown->settingsButton()->isVisible());
    }
};

// (In StomachCarView the maze, an obstacle, lies under every point; a second finger there
// ends the drag and starts one on the maze.)
using CarryScenes = ::testing::Types<StomachCandyView, FaceView, Stomach_HeartView>;
// Every TYPED_TEST of this suite runs once for each scene in the list.
TYPED_TEST_SUITE(CarryRelease, CarryScenes);

TYPED_TEST(CarryRelease, ASecondFingerOnNothingEndsTheDragThroughTheReleaseStep) {
    const bool tilted = this->holdFirstPiece();
    ASSERT_TRUE(this->scene->physics()->drag().isDragging());
    const eng::Vec2 nothing = this->pointOnNothing();
    this->harness.down(nothing.x, nothing.y, 1);
    // Checked while finger 0 is still down, so it is the second finger that ended the drag. The
    // repeat at the end shows that lifting both fingers afterwards changes nothing.
    this->expectReleased(tilted);
    this->harness.up(nothing.x, nothing.y, 1);
    this->harness.up(100, 100, 0);
    this->expectReleased(tilted);
}

// (The scenes with one piece finish there: tilting then stays off and the button hidden.)
TYPED_TEST(CarryRelease, APieceThatReachesTheGoalWhileHeldEndsTheDragThroughTheReleaseStep) {
    const bool tilted = this->holdFirstPiece();
    ASSERT_TRUE(this->scene->physics()->drag().isDragging());
    const size_t before = this->scene->piecesLeft();
    const eng::Rect goal = this->scene->goalZone();
    const eng::Vec2 finger = this->onWindow({goal.midX(), goal.midY()});
    // The finger goes to the goal as well, so that the drag does not pull the piece back out
    // during the step.
    this->harness.move(finger.x, finger.y, 0);
    placeBody(this->scene->physics()->drag().draggedBody(), {goal.midX(), goal.midY()});
    this->harness.step();
    ASSERT_EQ(this->scene->piecesLeft(), before - 1);
    EXPECT_FALSE(this->scene->physics()->drag().isDragging());
    EXPECT_EQ(this->scene->physics()->world()->GetGravity(), this->scene->restGravity());
    // With three sweets, `before` is 3, two remain, and tilting and the button return. With a
    // single piece `before` is 1, the scene is finished, and both stay off even if it tilted
    // earlier.
    EXPECT_EQ(this->scene->isAccelerometerEnabled(), tilted && before > 1);
    EXPECT_EQ(this->scene->settingsButton()->isVisible(), before > 1);
}

TYPED_TEST(CarryRelease, TheLiftedFingerAndTheSceneEndingTheDragRunTheSameStep) {
    bool tilted = this->holdFirstPiece();
    ASSERT_TRUE(this->scene->physics()->drag().isDragging());
    this->harness.up(100, 100, 0);
    this->expectReleased(tilted);
    tilted = this->holdFirstPiece();
    ASSERT_TRUE(this->scene->physics()->drag().isDragging());
    // Leaving the scene is called directly with the finger still down, so the drag ends without
    // any touch event.
    this->scene->onExit();
    this->expectReleased(tilted);
    // Balances the onExit() above, so that the scene is entered again before the fixture takes it
    // down.
    this->scene->onEnter();
}

}  // namespace
