// EarView: three pieces back into the ear; gravity pulls to the left.

#include "treatments/EarView.h"

#include "PuzzleDriver.h"

#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// Drives the ear puzzle through its physics world and checks how pieces fall, are picked up, snap
// onto their outlines and finish the treatment. Tests that touch a piece first let the world run
// for two seconds, then ask PuzzleDriver for a point where the finger really picks it. A snap
// fills the piece's place, but finishing waits for the finger to lift, and the key is written
// later still. The fixture's ear pointer is checked in SetUp, so the tests use it directly.
class EarViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, EarView::scene());
        ear = runningLayer<EarView>(harness);
        ASSERT_NE(ear, nullptr);
    }
    bool key() { return eng::SettingsStore::instance().getBool("isViewDone17"); }
    eng::Harness harness;
    EarView* ear = nullptr;
};

TEST_F(EarViewTest, BuildsThreePiecesWithASidewaysWorldAndTheDebugRenderer) {
    EXPECT_EQ(physics::bodyCount(*ear->physics()->world()), 8);
    EXPECT_FLOAT_EQ(ear->physics()->world()->GetGravity().x, -10.0f);
    ASSERT_NE(ear->physics()->debugDraw(), nullptr);
    ear->physics()->debugDraw()->collect(*ear->physics()->world());
    EXPECT_GT(ear->physics()->debugDraw()->node()->shapeCount(), 5u);
    const std::string voice = harness.audio().effectsPlayed().front();
    // The opening voice line may be one of three, so the test accepts each of them instead of
    // fixing one.
    EXPECT_TRUE(voice == "Arrenge them.mp3" || voice == "Find out why_.mp3" ||
                voice == "It looks hear not able to properly.mp3") << voice;
    EXPECT_EQ(harness.audio().countPlays("earview_scrap drop.mp3"), 1u);
    for (int n = 1; n <= EarView::kPieces; ++n) {
        // A piece and its outline share a tag, 300 to 302 for pieces 1 to 3.
        EXPECT_EQ(ear->outline(n)->getTag(), 299 + n);
        EXPECT_EQ(ear->piece(n)->getTag(), 299 + n);
        b2Body* body = ear->physics()->bodyOf(ear->piece(n));
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->GetAngularDamping(), 2.0f);
        EXPECT_FLOAT_EQ(body->GetFixtureList()->GetRestitution(), 0.1f);
    }
    EXPECT_FLOAT_EQ(ear->outline(1)->getPositionY(), 211.586319f - 10.0f);
}

TEST_F(EarViewTest, PiecesPileUpAgainstTheLeftWall) {
    harness.advance(5.0);
    for (int n = 1; n <= EarView::kPieces; ++n) {
        EXPECT_LT(ear->piece(n)->getPositionX(), 384.0f) << n;
    }
}

TEST_F(EarViewTest, APickedPieceComesToTheFrontAndTheButtonHides) {
    harness.advance(2.0);
    eng::Vec2 at;
    // The point is filled in only for a piece that can be picked, so the test stops here if there
    // is none.
    ASSERT_TRUE(PuzzleDriver(harness, ear).pickPoint(ear->piece(2), &at));
    harness.down(at.x, at.y);
    EXPECT_EQ(ear->piece(2)->getZOrder(), 10);
    EXPECT_FALSE(ear->settingsButton()->isVisible());
    EXPECT_EQ(harness.audio().countPlays("other button.mp3"), 1u);
    harness.up(at.x, at.y);
    EXPECT_TRUE(ear->settingsButton()->isVisible());
}

TEST_F(EarViewTest, TheLastPieceSnapsInButTheTreatmentFinishesOnlyWhenTheFingerLifts) {
    harness.advance(2.0);
    PuzzleDriver driver(harness, ear);
    ASSERT_TRUE(placePiece(driver, ear, 1));
    ASSERT_TRUE(placePiece(driver, ear, 2));
    EXPECT_EQ(harness.audio().countPlays("earview_1.mp3"), 1u);
    EXPECT_EQ(harness.audio().countPlays("earview_2.mp3"), 1u);

    eng::Vec2 at;
    ASSERT_TRUE(driver.pickPoint(ear->piece(3), &at));
    harness.down(at.x, at.y);
    b2Body* body = ear->physics()->bodyOf(ear->piece(3));
    // The goal is where the body's centre of mass lies once the picture sits on its outline. If
    // the centre is 3 right and 2 up of the picture's position, the goal is the outline's position
    // plus (3, 2).
    eng::Vec2 goal = ear->outline(3)->getPosition() + (physics::toPoints(body->GetWorldCenter()) - ear->piece(3)->getPosition());
    // Forty equal moves carry the finger over gradually; i = 20 is halfway and i = 40 lands
    // exactly on the goal.
    for (int i = 1; i <= 40; ++i) harness.move(at.x + (goal.x - at.x) * i / 40, at.y + (goal.y - at.y) * i / 40);
    // The body follows the finger through the simulation, so it needs these steps to arrive and
    // snap.
    harness.step(60);
    ASSERT_TRUE(ear->isFilled(3));
    EXPECT_TRUE(ear->physics()->drag().isDragging());  // the drag is not ended by the snap
    EXPECT_FALSE(ear->isFinished());
    harness.up(goal.x, goal.y);
    EXPECT_TRUE(ear->isFinished());
    EXPECT_FALSE(ear->isTouchEnabled());
    EXPECT_FALSE(key());
    harness.advance(2.1);
    EXPECT_TRUE(key());
    harness.tap(384, 512);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
}

TEST_F(EarViewTest, AFilledPieceIsNeverPlacedAgain) {
    harness.advance(2.0);
    PuzzleDriver driver(harness, ear);
    ASSERT_TRUE(placePiece(driver, ear, 1));
    harness.advance(2.5);  // it glides onto its outline
    EXPECT_FLOAT_EQ(ear->piece(1)->getPositionX(), ear->outline(1)->getPositionX());
    // The piece now rests on its outline, where a repeated placement would play the sound a second
    // time.
    harness.advance(1.0);
    EXPECT_EQ(harness.audio().countPlays("earview_1.mp3"), 1u);
    // Its body is still in the world, without a picture: the finger cannot pick it again.
    EXPECT_EQ(physics::bodyCount(*ear->physics()->world()), 8);
}

}  // namespace
