// HairViewGerms: lice and ticks hopping on the hair; the lift after the last kill finishes.

#include "treatments/HairViewGerms.h"

#include "GermPlay.h"
#include "GermViewFixture.h"
#include "PuzzleDriver.h"

#include "treatments/germs/GermBodies.h"

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDie = "Hairview_germs die.mp3";
constexpr const char* kMiss = "MouthGermView_empty tap.mp3";

// The base fixture seeds the random source with 1 before it builds the scene, so each test starts
// from the same seed.
class HairViewGermsTest : public GermViewFixture<HairViewGerms> {
protected:
    HairViewGermsTest() : GermViewFixture("isViewDone13") {}
};

TEST_F(HairViewGermsTest, BuildsEightWrigglingGermsWithEyesAndAHiddenHat) {
    EXPECT_FLOAT_EQ(view->physics()->world()->GetGravity().y, -0.5f);
    EXPECT_EQ(physics::bodyCount(*view->physics()->world()), 12) << "eight germs and four walls";
    ASSERT_NE(view->physics()->debugDraw(), nullptr);
    for (int tag = 1; tag <= HairViewGerms::kGerms; ++tag) {
        eng::Sprite* g = germ(tag);
        ASSERT_NE(g, nullptr) << tag;
        EXPECT_EQ(g->getZOrder(), HairViewGerms::kGermZ);
        // Without fixed rotation, knocks against walls and other germs could set the bodies
        // spinning.
        EXPECT_TRUE(view->physics()->bodyOf(g)->IsFixedRotation());
        ASSERT_EQ(g->getChildrenCount(), 1u) << "its eye";
        EXPECT_GT(g->getChildren().front()->numberOfRunningActions(), 0u) << "the eye blinks";
        EXPECT_GT(g->numberOfRunningActions(), 0u) << "it wriggles";
    }
    EXPECT_FALSE(view->hat()->isVisible());
    const std::string voice = harness.audio().effectsPlayed().front();
    // Any of the three voices will do; only the first effect played is looked at.
    EXPECT_TRUE(voice == "Oo oow so derty lise & tiks.mp3" || voice == "Oowww gone.mp3" ||
                voice == "Shoo shoo go away.mp3")
        << voice;
    EXPECT_EQ(view->feedback().star().sprite()->getZOrder(), 100);
}

TEST_F(HairViewGermsTest, GermFixturesCollideWithTheGroupFiftyWalls) {
    // Box2D's default filter lets two fixtures with the same positive group collide whatever their
    // masks say, and otherwise decides by category and mask bits. Asking the filter itself covers
    // both ways.
    b2ContactFilter filter;
    int pairs = 0;
    for (b2Body* wall = view->physics()->world()->GetBodyList(); wall; wall = wall->GetNext()) {
        // Bodies with a sprite are germs, so what remains are the walls.
        if (physics::spriteOf(wall)) continue;
        for (b2Fixture* wf = wall->GetFixtureList(); wf; wf = wf->GetNext()) {
            EXPECT_EQ(wf->GetFilterData().groupIndex, 50);
            for (int tag = 1; tag <= HairViewGerms::kGerms; ++tag) {
                for (b2Fixture* gf = view->physics()->bodyOf(germ(tag))->GetFixtureList(); gf; gf = gf->GetNext()) {
                    EXPECT_TRUE(filter.ShouldCollide(gf, wf)) << "germ " << tag;
                    ++pairs;
                }
            }
        }
    }
    // Four walls times eight germs is 32 pairs with one fixture each. The count keeps the test
    // from passing when the loops found nothing to compare.
    EXPECT_GE(pairs, 4 * HairViewGerms::kGerms);
}

TEST_F(HairViewGermsTest, HoppingGermsStayOnTheScreenBelowTheBar) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        // Pushes another scene on the same harness and points `view` at it, so the germs looked up
        // below belong to the current seed.
        build(seed);
        // 2400 frames, 40 s at 60 a second, which leaves time for many hops.
        for (int frame = 0; frame < 60 * 40; ++frame) {
            harness.step();
            for (int tag = 1; tag <= HairViewGerms::kGerms; ++tag) {
                const eng::Vec2 at = germ(tag)->getPosition();
                // Checked after every frame, so a germ that slips out and comes back is caught
                // too. The limit of 700 is for the bar and is stricter than the window's top edge.
                ASSERT_TRUE(germplay::onScreen(at) && at.y < 700)
                    << "seed " << seed << " germ " << tag << " at " << at.x << "," << at.y;
            }
        }
    }
}

TEST_F(HairViewGermsTest, EveryKickIsAHopUpwardsWithItsSound) {
    // Stops the scene's own kicks, so the 40 sounds counted at the end come from this loop alone.
    freeze();
    for (int i = 0; i < 40; ++i) {
        b2Body* kicked = germs::kickRandomBody(*view->physics()->world(), germs::kHairKick);
        ASSERT_NE(kicked, nullptr) << "all eight germs fill positions 1..8";
        // No frame runs between kicks, so neither walls nor gravity have changed this velocity.
        // Forty kicks over eight germs must hit some germ again, so speeds that added up could
        // leave the range.
        const b2Vec2 v = kicked->GetLinearVelocity();
        EXPECT_TRUE(v.x >= -10 && v.x <= 10 && v.y >= 0 && v.y <= 20) << v.x << "," << v.y;
    }
    EXPECT_EQ(harness.audio().countPlays("Hairview_germs jump.mp3"), 40u);
}

TEST_F(HairViewGermsTest, ATapOnTwoGermsKillsOnlyTheNewest) {
    freeze();
    // Puts the two germs 45 points apart at the same height, close enough for their boxes to
    // overlap around x 322.5.
    view->physics()->bodyOf(germ(2))->SetTransform(physics::toMetres({300, 400}), 0);
    view->physics()->bodyOf(germ(7))->SetTransform(physics::toMetres({345, 400}), 0);
    // Moving a body does not move its sprite at once; the sprites take the new places as the
    // frames run, and the positions below are read from the sprites.
    harness.step(3);
    const eng::Vec2 between = (germ(2)->getPosition() + germ(7)->getPosition()) * 0.5f;
    // Both boxes must hold the tapped point, otherwise one germ surviving would prove nothing.
    ASSERT_TRUE(germ(2)->boundingBox().containsPoint(between));
    ASSERT_TRUE(germ(7)->boundingBox().containsPoint(between));
    const eng::Vec2 w = view->convertToWorldSpace(between);
    harness.tap(w.x, w.y);
    // Looked up by tag again, since a killed germ leaves the layer and an earlier pointer to it
    // could be stale.
    EXPECT_EQ(germ(7), nullptr);
    EXPECT_NE(germ(2), nullptr);
    EXPECT_EQ(harness.audio().countPlays(kDie), 1u);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 0u);
}

TEST_F(HairViewGermsTest, AMissShowsTheDarkStarUnderTheFinger) {
    freeze();
    // Lies above the height of 700 that the hopping germs keep below, so no germ is under the
    // finger.
    const eng::Vec2 empty(700, 900);
    const eng::Vec2 w = view->convertToWorldSpace(empty);
    harness.tap(w.x, w.y);
    EXPECT_EQ(view->feedback().star().sprite()->pictureName(), "Zuli_Black_Star.png");
    EXPECT_EQ(view->feedback().star().sprite()->getPosition(), empty);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 1u);
}

TEST_F(HairViewGermsTest, TheTreatmentFinishesOnlyWhenTheFingerLiftsAfterTheLastKill) {
    freeze();
    // Leaves only the germ with the highest tag. The count is asserted next because tapGerms does
    // not fail when a tap misses.
    germplay::tapGerms(harness, view, 1, HairViewGerms::kGerms - 1);
    ASSERT_EQ(germsLeft(), 1);
    const eng::Vec2 last = view->convertToWorldSpace(germ(HairViewGerms::kGerms)->getPosition());
    harness.down(last.x, last.y);
    ASSERT_EQ(germsLeft(), 0);
    // Holds the finger down for a whole second, so a finish driven by time or by the germ count
    // alone would show up here.
    harness.advance(1.0);
    EXPECT_FALSE(view->isFinished()) << "the finger is still down";
    EXPECT_FALSE(view->hat()->isVisible());
    harness.up(last.x, last.y);
    EXPECT_TRUE(view->isFinished());
    EXPECT_TRUE(view->hat()->isVisible());
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_NE(child<ParticleCompletion>(), nullptr);
    EXPECT_TRUE(loggedLine(harness, "GAME COMPLETE"));
    EXPECT_EQ(harness.audio().countPlays(kMiss), 0u);
    // The resting height, taken right after the lift and before any frame has moved the hat. Both
    // later checks measure against it.
    const float hatY = view->hat()->getPositionY();
    // Catches the hat in mid bounce, more than 20 points up, while the key is still unwritten.
    harness.advance(0.75);
    EXPECT_GT(view->hat()->getPositionY(), hatY + 20) << "the hat bounces";
    EXPECT_FALSE(key());
    // Makes about 3.15 s since the lift, by when the popup must stand and the hat must have come
    // back to its exact starting height.
    harness.advance(2.4);
    EXPECT_TRUE(key());
    LevelCompleted* popup = child<LevelCompleted>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 10000000);
    EXPECT_FLOAT_EQ(view->hat()->getPositionY(), hatY) << "back on the head";
}

}  // namespace
