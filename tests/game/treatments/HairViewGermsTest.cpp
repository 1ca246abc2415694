// HairViewGerms: lice and ticks hopping on the hair; the lift after the last kill finishes.

#include "treatments/HairViewGerms.h"

#include "GermPlay.h"
#include "GermViewFixture.h"
#include "PuzzleDriver.h"

#include "treatments/germs/GermBodies.h"

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kDie = "Hairview_germs die.mp3";
constexpr const char* kMiss = "MouthGermView_empty tap.mp3";

// The picture as its file holds it, decoded.
eng::Bitmap decodedPicture(const char* name) {
    std::ifstream in(eng::FileUtils::instance().fullPathFor(name), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // The decoder's error text is dropped here, so a caller has to check the bitmap for emptiness
    // before reading pixels from it.
    return eng::PngDecoder::decode(bytes.data(), bytes.size(), error);
}

// Whether the picture is opaque at `point` (its content points, origin bottom left).
bool opaqueAt(const eng::Bitmap& picture, const eng::Vec2& point) {
    // Floor rather than a plain cast, because a cast rounds towards zero: x = -0.3 would become
    // column 0 and count as inside, while floor gives -1 and the range check below rejects it.
    const int x = static_cast<int>(std::floor(point.x));
    // Bitmap rows count from the top and content points from the bottom, so y is flipped: in a
    // picture 100 high, y = 0.5 reads row 99 and y = 99.5 reads row 0.
    const int y = picture.height() - 1 - static_cast<int>(std::floor(point.y));
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
    // The top byte of the pixel is its alpha; 128 itself still counts as transparent.
    return (picture.row(y)[x] >> 24) > 128;
}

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
        EXPECT_TRUE(view->physics()->bodyOf(g)->IsFixedRotation());
        ASSERT_EQ(g->getChildrenCount(), 1u) << "its eye";
        EXPECT_GT(g->getChildren().front()->numberOfRunningActions(), 0u) << "the eye blinks";
        EXPECT_GT(g->numberOfRunningActions(), 0u) << "it wriggles";
    }
    EXPECT_FALSE(view->hat()->isVisible());
    // The first effect played since the harness started is the opening voice. Which of the three
    // lines it is may vary, so each of them passes.
    const std::string voice = harness.audio().effectsPlayed().front();
    EXPECT_TRUE(voice == "Oo oow so derty lise & tiks.mp3" || voice == "Oowww gone.mp3" ||
                voice == "Shoo shoo go away.mp3")
        << voice;
    EXPECT_EQ(view->feedback().star().sprite()->getZOrder(), 100);
}

TEST_F(HairViewGermsTest, GermFixturesCollideWithTheGroupFiftyWalls) {
    // Box2D's default filter is asked directly, without running the world. Two fixtures with the
    // same positive group always collide; with different groups their category and mask bits
    // decide.
    b2ContactFilter filter;
    int pairs = 0;
    for (b2Body* wall = view->physics()->world()->GetBodyList(); wall; wall = wall->GetNext()) {
        // A body without a sprite is a wall; the germs carry theirs.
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
    // Guards against loops that compared nothing: four walls and eight germs with at least one
    // fixture each give 32 pairs or more.
    EXPECT_GE(pairs, 4 * HairViewGerms::kGerms);
}

TEST_F(HairViewGermsTest, HoppingGermsStayOnTheScreenBelowTheBar) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        // SetUp has already built a scene with seed 1; each build pushes a new one and points
        // `view` at it, in the same harness.
        build(seed);
        // 2400 frames are 40 seconds. The position is checked after every frame, so a germ that
        // leaves the room and comes back still fails.
        for (int frame = 0; frame < 60 * 40; ++frame) {
            harness.step();
            for (int tag = 1; tag <= HairViewGerms::kGerms; ++tag) {
                const eng::Vec2 at = germ(tag)->getPosition();
                ASSERT_TRUE(germplay::onScreen(at) && at.y < 700)
                    << "seed " << seed << " germ " << tag << " at " << at.x << "," << at.y;
            }
        }
    }
}

TEST_F(HairViewGermsTest, EveryKickIsAHopUpwardsWithItsSound) {
    // Stops the scene's own scheduled kicks, so the exact sound count at the end comes from this
    // loop alone.
    freeze();
    for (int i = 0; i < 40; ++i) {
        b2Body* kicked = germs::kickRandomBody(*view->physics()->world(), germs::kHairKick);
        ASSERT_NE(kicked, nullptr) << "all eight germs fill positions 1..8";
        // Read with no frame in between, so this is the speed the kick left. Forty kicks over
        // eight germs hit some of them repeatedly; a kick that added to the old speed instead of
        // replacing it would soon leave this range.
        const b2Vec2 v = kicked->GetLinearVelocity();
        EXPECT_TRUE(v.x >= -10 && v.x <= 10 && v.y >= 0 && v.y <= 20) << v.x << "," << v.y;
    }
    EXPECT_EQ(harness.audio().countPlays("Hairview_germs jump.mp3"), 40u);
}

TEST_F(HairViewGermsTest, ATapOnTwoGermsKillsOnlyTheNewest) {
    freeze();
    // The bodies are moved, not the sprites, and the frames stepped below bring the sprites along.
    // The centres are set 45 points apart, close enough for the pictures to overlap.
    view->physics()->bodyOf(germ(2))->SetTransform(physics::toMetres({300, 400}), 0);
    view->physics()->bodyOf(germ(7))->SetTransform(physics::toMetres({345, 400}), 0);
    harness.step(3);
    // Taken from where the germs are drawn after the steps, not from the numbers above, in case
    // the bodies have shifted. The two assertions that follow prove that the tap really hits both
    // pictures; without them a tap on germ 7 alone would pass too.
    const eng::Vec2 between = (germ(2)->getPosition() + germ(7)->getPosition()) * 0.5f;
    ASSERT_TRUE(germ(2)->boundingBox().containsPoint(between));
    ASSERT_TRUE(germ(7)->boundingBox().containsPoint(between));
    const eng::Vec2 w = view->convertToWorldSpace(between);
    harness.tap(w.x, w.y);
    EXPECT_EQ(germ(7), nullptr);
    EXPECT_NE(germ(2), nullptr);
    EXPECT_EQ(harness.audio().countPlays(kDie), 1u);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 0u);
}

TEST_F(HairViewGermsTest, AMissShowsTheDarkStarUnderTheFinger) {
    freeze();
    // Above the height of 700 that the hopping germs stay under, so no germ can be here. The
    // star's position is compared in these layer points, while the tap itself needs window points.
    const eng::Vec2 empty(700, 900);
    const eng::Vec2 w = view->convertToWorldSpace(empty);
    harness.tap(w.x, w.y);
    EXPECT_EQ(view->feedback().star().sprite()->pictureName(), "Zuli_Black_Star.png");
    EXPECT_EQ(view->feedback().star().sprite()->getPosition(), empty);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 1u);
}

TEST_F(HairViewGermsTest, TheTreatmentFinishesOnlyWhenTheFingerLiftsAfterTheLastKill) {
    freeze();
    germplay::tapGerms(harness, view, 1, HairViewGerms::kGerms - 1);
    ASSERT_EQ(germsLeft(), 1);
    const eng::Vec2 last = view->convertToWorldSpace(germ(HairViewGerms::kGerms)->getPosition());
    // The kill comes on the touch down, before any lift, which leaves the finish as the only thing
    // still waiting for the finger.
    harness.down(last.x, last.y);
    ASSERT_EQ(germsLeft(), 0);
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
    // The lift that ends the treatment must not count as an empty tap, although no germ is left
    // under it.
    EXPECT_EQ(harness.audio().countPlays(kMiss), 0u);
    // The resting height, read right after the lift; the bounce is measured against it and has to
    // end on it.
    const float hatY = view->hat()->getPositionY();
    harness.advance(0.75);
    EXPECT_GT(view->hat()->getPositionY(), hatY + 20) << "the hat bounces";
    EXPECT_FALSE(key());
    // Brings the time since the lift to 0.75 + 2.4 = 3.15 seconds, just past the 3-second delay
    // after which the popup shows. The key was still unwritten at 0.75.
    harness.advance(2.4);
    EXPECT_TRUE(key());
    LevelCompleted* popup = child<LevelCompleted>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 10000000);
    EXPECT_FLOAT_EQ(view->hat()->getPositionY(), hatY) << "back on the head";
}

// On a tablet, a squeezed tall phone and a large tablet, the germs hop in the hair: 40 s of
// kicks, three seeds, and every germ's centre lies on an opaque pixel of the hair picture.
TEST(HairViewGermsSurfaces, TheGermsAlwaysHopInTheHair) {
    struct Surface {
        eng::Size size;
        bool phone;
    };
    const Surface surfaces[] = {{{768, 1024}, false}, {{1080, 1920}, true}, {{1536, 2048}, false}};
    for (const Surface& surface : surfaces) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            eng::HarnessOptions options;
            options.surface = surface.size;
            options.seed = seed;
            // Each of the nine runs gets a harness of its own, so no scene, seed or surface
            // carries over from the run before.
            eng::Harness harness(options);
            resetGlobalsFor(surface.phone);
            pushOverStandIn(harness, HairViewGerms::scene());
            HairViewGerms* view = runningLayer<HairViewGerms>(harness);
            ASSERT_NE(view, nullptr);
            const eng::Bitmap hair = decodedPicture("Zuli_hair.png");
            ASSERT_FALSE(hair.empty());
            for (int frame = 0; frame < 60 * 40; ++frame) {
                harness.step();
                for (int tag = 1; tag <= HairViewGerms::kGerms; ++tag) {
                    const eng::Node* germ = view->getChildByTag(tag);
                    // From layer to window to the hair picture's own points, so that any shift or
                    // scaling of the hair on this surface is undone before the pixel is looked up.
                    const eng::Vec2 on = view->hair()->convertToNodeSpace(view->convertToWorldSpace(germ->getPosition()));
                    ASSERT_TRUE(opaqueAt(hair, on))
                        << surface.size.width << "x" << surface.size.height << " seed " << seed << " germ " << tag
                        << " at " << germ->getPositionX() << "," << germ->getPositionY() << " frame " << frame;
                }
            }
        }
    }
}

// The germs' room is lowered with the hair picture: on a tall phone (iplus 131) the walls and
// the germs' starting points stand where they stand on the tablet, seen from the hair.
TEST(HairViewGermsSurfaces, TheRoomAndTheGermsStartWhereTheHairIs) {
    auto seenFromTheHair = [](bool phone) {
        eng::HarnessOptions options;
        options.surface = phone ? eng::Size(1080, 1920) : eng::Size(768, 1024);
        eng::Harness harness(options);
        resetGlobalsFor(phone);
        // The view is only created, never pushed or stepped, so every body still stands where the
        // build put it.
        HairViewGerms* view = HairViewGerms::create();
        std::vector<eng::Vec2> places;
        for (b2Body* body = view->physics()->world()->GetBodyList(); body; body = body->GetNext()) {
            const eng::Vec2 at = physics::toPoints(body->GetPosition());
            // Stored as plain points, since the view and its harness do not outlive this call.
            places.push_back(view->hair()->convertToNodeSpace(view->convertToWorldSpace(at)));
        }
        return places;
    };
    const std::vector<eng::Vec2> tablet = seenFromTheHair(false);
    const std::vector<eng::Vec2> phone = seenFromTheHair(true);
    // Eight germs and four walls.
    ASSERT_EQ(tablet.size(), 12u);
    ASSERT_EQ(phone.size(), tablet.size());
    for (size_t i = 0; i < tablet.size(); ++i) {
        // Bodies are paired by their index in the world's list, which relies on both builds making
        // them in the same order. Only heights are compared, to half a point; a sideways
        // difference would pass.
        EXPECT_NEAR(phone[i].y, tablet[i].y, 0.5f) << "body " << i;
    }
}

}  // namespace
