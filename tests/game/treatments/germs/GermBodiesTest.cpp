// The random kicks and the germ bookkeeping of the two germ scenes with a world.

#include "treatments/germs/GermBodies.h"

#include "kit/PhysicsWorld.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

// Checks which body a random kick draws, what speed and sound it gives, and how germs are counted.
// Each test fills an empty world without gravity with walls and bodies that carry a node, then
// calls the germs functions on it. The kicks draw from the engine's random numbers, seeded alike
// for each test, and their sounds are read back from the harness's recording player. The fixture
// owns both the world and the nodes.
class GermBodiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = physics::createWorld(b2Vec2(0, 0));
        eng::Random::seed(7);
    }
    void TearDown() override {
        // The world goes first, so no body is left pointing at a node that the loop releases.
        world.reset();
        for (eng::Node* node : nodes) node->release();
    }
    // A body at (x, y) points carrying a fresh node, of the given type.
    b2Body* bodyWithSprite(b2BodyType type, float x, float y) {
        eng::Node* node = eng::Node::create();
        // The fixture's own hold on the node, paired with the release in TearDown; the body is
        // only given a pointer to it.
        node->retain();
        nodes.push_back(node);
        b2BodyDef def;
        def.type = type;
        def.position = physics::toMetres({x, y});
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 1;
        body->CreateFixture(&circle, 1);
        physics::setSprite(body, node);
        return body;
    }
    size_t jumps() { return harness.audio().countPlays("MouthGermView_jump.mp3") + harness.audio().countPlays("MouthGermView_jump 2.mp3"); }

    eng::Harness harness;
    std::unique_ptr<b2World> world;
    std::vector<eng::Node*> nodes;
};

TEST_F(GermBodiesTest, PositionsCountFromTheNewestBody) {
    b2Body* wall = physics::addWallBody(*world, 10, 10, 0, 0);
    b2Body* older = bodyWithSprite(b2_dynamicBody, 100, 100);
    b2Body* newest = bodyWithSprite(b2_dynamicBody, 200, 100);
    // Box2D puts a new body at the head of its list, so position 1 is the newest and the wall,
    // made first, is 3. Positions 0 and 4 lie outside the list and give null.
    EXPECT_EQ(germs::bodyAt(*world, 1), newest);
    EXPECT_EQ(germs::bodyAt(*world, 2), older);
    EXPECT_EQ(germs::bodyAt(*world, 3), wall);
    EXPECT_EQ(germs::bodyAt(*world, 4), nullptr);
    EXPECT_EQ(germs::bodyAt(*world, 0), nullptr);
    // The wall is in the list but is not counted as a germ.
    EXPECT_EQ(germs::germCount(*world), 2);
}

TEST_F(GermBodiesTest, AJumpSoundCanPlayWhenTheDrawHitsTheStaticLips) {
    b2Body* lips = bodyWithSprite(b2_staticBody, 300, 400);
    physics::addWallBody(*world, 10, 10, 0, 0);
    int lipsDrawn = 0;
    for (int i = 0; i < 400; ++i) {
        // The drawn body is returned even when it is static and cannot move, which lets the draws
        // of the lips be counted.
        if (germs::kickRandomBody(*world, germs::kMouthKick) == lips) ++lipsDrawn;
    }
    EXPECT_GT(lipsDrawn, 0);
    EXPECT_GT(jumps(), 0u) << "sounds although nothing moved";
    EXPECT_LE(jumps(), static_cast<size_t>(lipsDrawn)) << "never when a wall or an empty place is drawn";
    // Box2D ignores a velocity set on a static body, so the kick leaves the lips at rest.
    EXPECT_EQ(lips->GetLinearVelocity(), b2Vec2(0, 0));
    world->Step(1.0f / 60, 10, 10);
    EXPECT_EQ(physics::toPoints(lips->GetPosition()), eng::Vec2(300, 400));
    EXPECT_EQ(germs::germCount(*world), 0);
}

TEST_F(GermBodiesTest, MouthKicksSpanBothDirectionsOnBothAxesWithinTwentyMetresASecond) {
    // With eight dynamic bodies and no walls, each of the 300 draws must find something to kick.
    for (int i = 0; i < 8; ++i) bodyWithSprite(b2_dynamicBody, 100.0f + 50 * i, 300);
    bool left = false, right = false, down = false, up = false;
    for (int i = 0; i < 300; ++i) {
        b2Body* kicked = germs::kickRandomBody(*world, germs::kMouthKick);
        ASSERT_NE(kicked, nullptr);
        const b2Vec2 v = kicked->GetLinearVelocity();
        ASSERT_TRUE(v.x >= -20 && v.x <= 20 && v.y >= -20 && v.y <= 20) << v.x << "," << v.y;
        left |= v.x < -10, right |= v.x > 10, down |= v.y < -10, up |= v.y > 10;
    }
    EXPECT_TRUE(left && right && down && up);
    // One in five plays the first jump, else one in five of the rest the second.
    EXPECT_GT(jumps(), 60u);
    // The chance of a sound is 1/5 + 4/5 x 1/5 = 0.36, so 300 kicks give about 108; the limits of
    // 60 and 160 leave wide room around that.
    EXPECT_LT(jumps(), 160u);
}

TEST_F(GermBodiesTest, HairKicksOnlyWhereAGermIs) {
    physics::addWallBody(*world, 10, 10, 0, 0);
    physics::addWallBody(*world, 10, 10, 100, 0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(germs::kickRandomBody(*world, germs::kHairKick), nullptr);
    EXPECT_EQ(harness.audio().countPlays("Hairview_germs jump.mp3"), 0u);
}

}  // namespace
