// InjectionView: the syringe carried onto the pimple, the plunger pushed until the pimple has
// gone, then the bandaid dragged onto the injection dot.

#include "treatments/InjectionView.h"

#include "CleaningDriver.h"
#include "PuzzleDriver.h"

#include "treatments/SurfaceFit.h"

#include "kit/LevelCompleted.h"
#include "kit/PhysicsWorld.h"

#include "frame/DeviceMetrics.h"
#include "frame/GameGlobals.h"
#include "frame/ZoomCallback.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using State = eng::RecordingAudioPlayer::State;
constexpr const char* kPress = "injection press.mp3";

// Each test builds its own harness and scene, so a stage reached in one never leaks into the next.
// The helpers take the syringe through its stages in order, Resting, Carried, AtThePimple, Pushing
// and Bandaging, and assert each on the way.
class InjectionViewTest : public ::testing::Test {
protected:
    // The globals are reset before the scene is built, so values left by an earlier test can't
    // reach its layout. The finger gets its view only here, because none exists yet when the
    // members are constructed.
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, InjectionView::scene());
        view = runningLayer<InjectionView>(harness);
        ASSERT_NE(view, nullptr);
        finger.attach(view);
        harness.step(5);
    }
    // A point on the barrel, in the layer.
    eng::Vec2 onTheSyringe() { return view->holder()->convertToWorldSpace(view->part(1)->getPosition()); }
    // The plunger's position is local to the holder, so the point is converted through the holder.
    // It lies 30 points below that position. Since the plunger rises as it is pushed, ask for this
    // point again before each new touch.
    eng::Vec2 onThePlunger() {
        eng::Sprite* p = view->plunger();
        return view->holder()->convertToWorldSpace(p->getPosition() - eng::Vec2(0, 30));
    }
    // The stage changes to AtThePimple during the slide, before the finger lifts. An ASSERT that
    // fails in here ends only this helper, not the test that called it.
    void carryToThePimple() {
        const eng::Vec2 from = onTheSyringe();
        finger.down(from);
        ASSERT_EQ(view->stage(), InjectionView::Carried);
        finger.slide(from, {560, 580}, 30);
        ASSERT_EQ(view->stage(), InjectionView::AtThePimple);
        finger.up({560, 580});
    }
    // Pushes with `moves` upward moves of one point each; returns where the finger is.
    eng::Vec2 pushUp(eng::Vec2 from, int moves) {
        // No more moves are sent once the stage has left Pushing, so asking for more than the
        // syringe needs does no harm.
        for (int i = 1; i <= moves && view->stage() == InjectionView::Pushing; ++i) finger.move(from + eng::Vec2(0, float(i)));
        return from + eng::Vec2(0, float(moves));
    }
    // Leaves the view in Bandaging with no finger down. The 120 moves are a margin over the
    // hundred that are needed, at 0.01 of the pimple's scale per move.
    void emptyTheSyringe() {
        carryToThePimple();
        const eng::Vec2 at = onThePlunger();
        finger.down(at);
        ASSERT_EQ(view->stage(), InjectionView::Pushing);
        const eng::Vec2 end = pushUp(at, 120);
        ASSERT_EQ(view->stage(), InjectionView::Bandaging);
        finger.up(end);
    }
    eng::Node* bandaid() { return view->getChildByTag(InjectionView::kBandaidTag); }
    // Looks among the view's children by type. Null means the popup has not been added yet, and
    // the tests use that to check its delay.
    LevelCompleted* popup() {
        for (eng::Node* child : view->getChildren()) {
            if (auto* p = dynamic_cast<LevelCompleted*>(child)) return p;
        }
        return nullptr;
    }

    // Must stay above `finger`: members are constructed in the order they are declared, and the
    // finger is constructed from the harness.
    eng::Harness harness;
    InjectionView* view = nullptr;
    CleaningDriver finger{harness, nullptr};
};

TEST_F(InjectionViewTest, BuildsTheArmThePimpleAndTheSyringeAtRest) {
    EXPECT_EQ(view->stage(), InjectionView::Resting);
    EXPECT_EQ(physics::bodyCount(*view->physics()->world()), 4);
    EXPECT_FLOAT_EQ(view->pimple()->getPositionY(), 209.425079f);
    EXPECT_FLOAT_EQ(view->pimple()->getAnchorPoint().y, 0.15f);
    EXPECT_FLOAT_EQ(view->holder()->getPositionX(), 80.0f);
    EXPECT_FLOAT_EQ(view->holder()->getPositionY(), 195.593079f);
    EXPECT_FLOAT_EQ(view->plunger()->getPositionY(), 408.26001f);
    // This part starts flat and grows by as much as the pimple shrinks: with the pimple at 0.7 it
    // stands at 0.3.
    EXPECT_FLOAT_EQ(view->part(2)->getScaleY(), 0.0f);
    ASSERT_NE(view->completionBurst(), nullptr);
    EXPECT_EQ(view->completionBurst()->getZOrder(), 100);
    // The burst already waits where the pimple is, although nothing has been treated yet.
    EXPECT_EQ(view->completionBurst()->getPosition(), view->pimple()->getPosition());
    EXPECT_TRUE(harness.audio().effectsPlayed().empty());  // no voice line in this scene
}

TEST_F(InjectionViewTest, ASyringeLetGoOutsideThePimpleStaysAndIsPickedUpFromThere) {
    const eng::Vec2 from = onTheSyringe();
    finger.down(from);
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_EQ(harness.audio().countPlays("other button.mp3"), 1u);
    // The holder's position ends up 50 left of the finger and 350 below it: (300, 600) gives (250,
    // 250).
    finger.slide(from, {300, 600}, 20);
    finger.up({300, 600});
    EXPECT_EQ(view->stage(), InjectionView::Resting);
    EXPECT_TRUE(view->settingsButton()->isVisible());
    EXPECT_EQ(view->holder()->getPosition(), eng::Vec2(250, 250));  // finger less half the holder
    // Half a second more shows that no delayed move takes the syringe back to its first place.
    harness.step(30);
    EXPECT_EQ(view->holder()->getPosition(), eng::Vec2(250, 250));
    // Where it was before, nothing answers now; on its new place it is picked up again.
    finger.down(from);
    EXPECT_EQ(view->stage(), InjectionView::Resting);
    finger.up(from);
    finger.down({300, 600});
    EXPECT_EQ(view->stage(), InjectionView::Carried);
    finger.up({300, 600});
}

TEST_F(InjectionViewTest, TheSyringeFollowsOnlyAboveTheFloorLineAndGoesDownAtThePimple) {
    const eng::Vec2 from = onTheSyringe();
    finger.down(from);
    // The settings button and the stage are not looked at here, only that the holder keeps its
    // height. The drag itself goes on, since the slide that follows needs no new touch.
    finger.move({300, 140});  // below y 150: it stays
    EXPECT_FLOAT_EQ(view->holder()->getPositionY(), 195.593079f);
    finger.slide({300, 140}, {560, 580}, 30);
    EXPECT_EQ(view->stage(), InjectionView::AtThePimple);
    // The syringe takes a fixed place at the pimple instead of the finger's: following the finger
    // to (560, 580) would put the holder at (510, 230).
    EXPECT_FLOAT_EQ(view->holder()->getPositionX(), 493.770386f);
    EXPECT_FLOAT_EQ(view->holder()->getPositionY(), 210.844238f);
    EXPECT_EQ(harness.audio().countPlays("injection put.mp3"), 1u);
    EXPECT_TRUE(view->settingsButton()->isVisible());
    // Lifting the finger here keeps the stage, whereas lifting it away from the pimple goes back
    // to Resting.
    finger.up({560, 580});
    EXPECT_EQ(view->stage(), InjectionView::AtThePimple);
}

TEST_F(InjectionViewTest, APlungerPushedDownOrHeldStillDoesNothingAndTheNextTouchGoesOnFromThere) {
    carryToThePimple();
    const eng::Vec2 at = onThePlunger();
    const float start = view->plunger()->getPositionY();
    finger.down(at);
    ASSERT_EQ(view->stage(), InjectionView::Pushing);
    // The id is kept because the next touch makes the view hold another loop, and the test still
    // asks about this one afterwards.
    const unsigned press = view->pressSound().id();
    // Touching the plunger starts the loop paused; it is heard only once an upward move resumes
    // it.
    EXPECT_EQ(harness.audio().effectState(press), State::Paused);
    for (int i = 1; i <= 10; ++i) finger.move(at - eng::Vec2(0, float(i)));  // down
    for (int i = 0; i < 10; ++i) finger.move(at - eng::Vec2(0, 10));         // still
    EXPECT_FLOAT_EQ(view->plunger()->getPositionY(), start);
    EXPECT_FLOAT_EQ(view->pimple()->getScale(), 1.0f);
    EXPECT_EQ(harness.audio().effectState(press), State::Paused);
    // The finger goes from 10 below `at` to 20 above it in 30 moves. Each upward move lifts the
    // plunger 2 points and takes 0.01 off the pimple, giving 60 points and a scale of 0.7.
    pushUp(at - eng::Vec2(0, 10), 30);
    EXPECT_FLOAT_EQ(view->plunger()->getPositionY(), start + 60.0f);
    EXPECT_NEAR(view->pimple()->getScale(), 0.7f, 1e-4);
    EXPECT_NEAR(view->part(2)->getScaleY(), 0.3f, 1e-4);
    EXPECT_EQ(harness.audio().effectState(press), State::Playing);
    // Going down now changes nothing, the running press sound included; a creep upward of
    // less than half a point still pushes, but silently.
    finger.move(at + eng::Vec2(0, 15));
    EXPECT_FLOAT_EQ(view->plunger()->getPositionY(), start + 60.0f);
    EXPECT_EQ(harness.audio().effectState(press), State::Playing);
    // A rise of 0.4 is one whole push all the same: the plunger goes from 60 to 62 points above
    // its start. Only the sound depends on how far the finger moved.
    finger.move(at + eng::Vec2(0, 15.4f));
    EXPECT_FLOAT_EQ(view->plunger()->getPositionY(), start + 62.0f);
    EXPECT_EQ(harness.audio().effectState(press), State::Paused);
    // A rise of 4.6 points in one move is still a single push, so the scale goes from 0.69 to 0.68
    // and no further. Pushes are counted by moves, not by distance.
    finger.move(at + eng::Vec2(0, 20));
    EXPECT_EQ(harness.audio().effectState(press), State::Playing);
    EXPECT_NEAR(view->pimple()->getScale(), 0.68f, 1e-4);
    finger.up(at + eng::Vec2(0, 20));
    EXPECT_EQ(view->stage(), InjectionView::AtThePimple);
    // Lifting the finger stops the loop for good instead of pausing it, so its id can't be
    // resumed.
    EXPECT_EQ(harness.audio().effectState(press), State::Stopped);
    // The next touch starts a fresh loop (the old one is gone) and goes on from 0.68.
    const eng::Vec2 again = onThePlunger();
    // The plunger has risen 64 points since `at` was taken (60 + 2 + 2), which is why the touch
    // point was worked out again.
    finger.down(again);
    pushUp(again, 10);
    // Ten more pushes from 0.68 give 0.58; a new touch does not reset the pimple.
    EXPECT_NEAR(view->pimple()->getScale(), 0.58f, 1e-4);
    EXPECT_EQ(harness.audio().countPlays(kPress), 2u);
    EXPECT_EQ(harness.audio().effectState(press), State::Stopped);
    finger.up(again + eng::Vec2(0, 10));
}

// Not zoomed here means no layout offset, as when zoomed in: a hundred pushes make the pimple go.
TEST_F(InjectionViewTest, AHundredPushesFromTheTopOfTheBarrelEmptyTheSyringe) {
    carryToThePimple();
    const eng::Vec2 at = onThePlunger();
    finger.down(at);
    // 99 pushes leave about 0.01 of the pimple, so the stage must not have changed yet.
    pushUp(at, 99);
    EXPECT_EQ(view->stage(), InjectionView::Pushing);
    // Goes on from where the finger is. Starting again from `at` would make the first move a
    // downward one, which pushes nothing.
    pushUp(at + eng::Vec2(0, 99), 1);
    EXPECT_EQ(view->stage(), InjectionView::Bandaging);
    // Near zero this comparison leaves practically no tolerance, so the leftover of a hundred
    // float subtractions would fail it: the scale has to end at zero itself.
    EXPECT_FLOAT_EQ(view->pimple()->getScale(), 0.0f);
    EXPECT_EQ(harness.audio().countPlays("injection finish.mp3"), 1u);
    EXPECT_EQ(harness.audio().effectState(view->pressSound().id()), State::Stopped);
    // The bandaid and its body are there as soon as the last push is made, while the finger is
    // still down.
    ASSERT_NE(bandaid(), nullptr);
    EXPECT_NE(view->physics()->bodyOf(bandaid()), nullptr);
    EXPECT_TRUE(view->settingsButton()->isVisible());
    finger.up(at + eng::Vec2(0, 100));
    harness.advance(0.6);
    EXPECT_FLOAT_EQ(view->holder()->getPositionX(), 900.0f);  // jumped away
}

TEST_F(InjectionViewTest, ABandaidLyingOnTheDotIsNotCountedOneDraggedThereIs) {
    emptyTheSyringe();
    b2Body* body = view->physics()->bodyOf(bandaid());
    ASSERT_NE(body, nullptr);
    // Dropped right onto the dot: it lies there, nobody holds it.
    body->SetTransform(physics::toMetres(view->dot()->getPosition() + eng::Vec2(0, 30)), 0.0f);
    // Moving a body keeps its speed, so the speed is cleared too; otherwise the bandaid would
    // carry on with the fall it was in.
    body->SetLinearVelocity({0, 0});
    harness.advance(1.0);
    // A bandaid that still has a body is loose; losing the body is how the view shows that it has
    // stuck.
    EXPECT_NE(view->physics()->bodyOf(bandaid()), nullptr);
    EXPECT_FALSE(view->isFinished());
    // Picked up where it lies: it counts at once.
    eng::Vec2 start;
    // The bandaid has had a second to move since it was placed, so the touch point is searched for
    // instead of assumed.
    ASSERT_TRUE(PuzzleDriver(harness, view).pickPoint(bandaid(), &start));
    finger.down(start);
    // The press alone finishes the treatment; no move of the finger is needed.
    EXPECT_TRUE(view->isFinished());
    EXPECT_EQ(view->physics()->bodyOf(bandaid()), nullptr);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_EQ(harness.audio().countPlays("redinjury_band aid.mp3"), 1u);
    finger.up(start);
    harness.advance(1.1);
    // Only the body is gone. The sprite stays a child of the view, so it can still be found by its
    // tag once it has settled on the dot.
    EXPECT_EQ(bandaid()->getPosition(), view->dot()->getPosition());
    EXPECT_EQ(popup(), nullptr);
    // Together with the 1.1 seconds above this makes 3.1 seconds after the bandaid stuck; the
    // popup was not there at 1.1.
    harness.advance(2.0);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone14"));
}

TEST_F(InjectionViewTest, ASecondFingerEndsTheCarry) {
    const eng::Vec2 from = onTheSyringe();
    finger.down(from);
    finger.slide(from, {300, 600}, 10);
    // The last argument is the number of the second finger. The first one is still down, so the
    // carry ends through this touch and not through a release.
    finger.down({700, 900}, 1);
    EXPECT_EQ(view->stage(), InjectionView::Resting);
    EXPECT_TRUE(view->settingsButton()->isVisible());
    finger.up({700, 900}, 1);
    // The first finger lifts after its carry has already ended.
    finger.up({300, 600});
}

// Every surface of the device table (and a 1536 x 2048 tablet, from its last row), at full
// size: the resting syringe, its parts and the bandaid's floor are on the visible surface.
TEST(InjectionViewSurfaces, TheSyringeAndTheBandaidsFloorStayOnScreen) {
    const eng::Size sizes[] = {{600, 1024}, {540, 960}, {1080, 1776}, {1080, 1920}, {720, 1280}, {800, 1280},
                               {768, 1024}, {1536, 2048}, {1440, 2560}};
    for (const eng::Size& size : sizes) {
        SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
        eng::HarnessOptions options;
        options.surface = size;
        eng::Harness harness(options);
        resetGameGlobals();
        const DeviceMetrics metrics = DeviceMetrics::forSurface(size.width, size.height);
        IsIphone = 1;
        iplus = extraIplus = metrics.iplus;
        ScaleingRatio = metrics.scaleingRatio;
        pushOverStandIn(harness, InjectionView::scene());
        auto* view = runningLayer<InjectionView>(harness);
        ASSERT_NE(view, nullptr);
        // The parts take the offset off inside the holder, which took it off already; only a
        // holder that would leave the surface is lifted.
        const float up = float(metrics.iplus);
        EXPECT_FLOAT_EQ(view->plunger()->getPositionY(), 408.26001f - up);
        EXPECT_FLOAT_EQ(view->part(3)->getPositionY(), 143.723083f - up);
        EXPECT_GE(view->holder()->getPositionY(), 195.593079f - up - 0.01f);
        EXPECT_FLOAT_EQ(view->pimple()->getPositionY(), 209.425079f - up);
        const eng::Rect visible = surface::visibleRect(view);
        const eng::Rect syringe = surface::childrenBox(view->holder());
        EXPECT_GE(syringe.minY(), visible.minY() - 0.01f);
        EXPECT_LE(syringe.maxY(), visible.maxY() + 0.01f);
        EXPECT_GE(syringe.minX(), visible.minX() - 0.01f);
        const float floorTop = view->physics()->groundBody()->GetPosition().y * 32.0f + 20.0f;
        EXPECT_GE(floorTop, visible.minY() - 0.01f);
        EXPECT_LE(floorTop, 120.0f - float(metrics.iplus) + visible.size.height);
        // Zoom reports while the scene runs change what is visible: the floor follows with the
        // syringe, so a bandaid never comes to rest below the window.
        ZoomCallback::installFrameHook();
        for (const char* report : {"92", "100", "85", "100"}) {
            SCOPED_TRACE(report);
            ZoomCallback::ScaleMyView(report);
            harness.advance(1.5);
            const eng::Rect now = surface::visibleRect(view);
            const float top = view->physics()->groundBody()->GetPosition().y * 32.0f + 20.0f;
            EXPECT_GE(top, now.minY() - 0.01f);
            EXPECT_GE(surface::childrenBox(view->holder()).minY(), now.minY() - 0.01f);
        }
        resetGameGlobals();
    }
}

}  // namespace
