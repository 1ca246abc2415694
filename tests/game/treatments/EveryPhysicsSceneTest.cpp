// Every treatment with a world, opened from the hub as its spot opens it: the world's gravity,
// whether the fixtures' outlines are drawn under the pictures, the collision group of its walls,
// how long its drop checks are held off after the build; and, played through its script, what
// the finger's drag is (a mouse joint of the scene's force, spring and damping, or none in the
// scenes without dragging). The expected values are the game's, written out here.

#include "PuzzleDriver.h"
#include "support/HubGame.h"
#include "support/PlayScript.h"

#include "app/ScreenOpener.h"
#include "kit/PhysicsWorld.h"
#include "kit/TreatmentScene.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct PhysicsScene {
    const char* className;
    b2Vec2 gravity;
    bool outlines;  // the debug renderer draws the fixtures
    bool drags;
    float maxForce, frequencyHz, dampingRatio;
    double collisionDelay;  // 0: drop checks run from the build
    int wallGroup;
};

void PrintTo(const PhysicsScene& s, std::ostream* out) { *out << s.className; }

constexpr float kStiff = 50000.0f;

// LegSergery holds its checks off for 5 s from a later stage of its own (its own test has it):
// at the build nothing is held off.
const PhysicsScene kScenes[] = {
    // class              gravity        outlines drags  force     Hz      damping delay group
    {"BrainView",         {0, -10},      false,   true,  kStiff,   100.0f, 0.0f,   3.0,  0},
    {"EarView",           {-10, 0},      true,    true,  5000.0f,  100.0f, 5.0f,   0.0,  0},
    {"FaceView",          {0, -5},       false,   true,  kStiff,   100.0f, 0.0f,   0.0,  0},
    {"HairViewGerms",     {0, -0.5f},    true,    false, 0,        0,      0,      0.0,  50},
    {"InjectionView",     {0, -15},      false,   true,  kStiff,   100.0f, 0.0f,   0.0,  50},
    {"LegSergery",        {0, -10},      false,   true,  kStiff,   100.0f, 0.0f,   0.0,  0},
    {"MouthGermView",     {-1, 0},       false,   false, 0,        0,      0,      0.0,  50},
    {"NoseView",          {0, -10},      true,    true,  20000.0f, 5.0f,   0.5f,   0.0,  0},
    {"ProkitView",        {0, -10},      false,   true,  kStiff,   100.0f, 0.0f,   5.0,  0},
    {"RedInjuryView",     {0, -10},      false,   true,  kStiff,   100.0f, 0.0f,   0.0,  50},
    {"Stomach_HeartView", {0, -5},       false,   true,  kStiff,   100.0f, 0.0f,   0.0,  0},
    {"Stomach_Puzzle",    {0, -10},      false,   true,  kStiff,   100.0f, 0.0f,   3.0,  50},
    {"StomachCandyView",  {0, -5},       false,   true,  kStiff,   100.0f, 0.0f,   0.0,  0},
    {"StomachCarView",    {0, 0},        true,    true,  kStiff,   100.0f, 0.0f,   0.0,  0},
    {"VegetableView",     {0, -10},      false,   true,  kStiff,   100.0f, 0.0f,   0.0,  0},
};

// Counts the outline lines drawn; draws nothing.
class LineCounter : public eng::Renderer {
public:
    void beginFrame(const eng::Color4B&) override {}
    void endFrame() override {}
    void drawQuad(const eng::Texture&, const eng::Rect&, const eng::Size&, const eng::AffineTransform&,
                  const eng::Color4B&, eng::BlendMode, bool, bool) override {}
    void drawRect(const eng::Size&, const eng::AffineTransform&, const eng::Color4B&) override {}
    void drawTriangles(const eng::Texture*, const std::vector<eng::Vertex2D>&, eng::BlendMode) override {}
    void drawLine(const eng::Vec2&, const eng::Vec2&, const eng::Color4B&) override { ++lines; }
    int lines = 0;
};

// From the first frame the scene runs: when its drop checks were first on.
struct CollisionWatch {
    double seenAt = -1;
    bool onAtFirstSight = false;
    double onAt = -1;

    void look(eng::Harness& harness) {
        auto* scene = runningLayer<TreatmentScene>(harness);
        if (!scene || !scene->physics()) return;
        const double now = eng::Director::instance().elapsedTime();
        const bool on = scene->physics()->isCollisionEnabled();
        if (seenAt < 0) {
            seenAt = now;
            onAtFirstSight = on;
        }
        if (on && onAt < 0) onAt = now;
    }
};

HubBoot tablet() {
    HubBoot boot;
    boot.surface = eng::Size(768, 1024);
    return boot;
}

class EveryPhysicsScene : public ::testing::TestWithParam<PhysicsScene> {};

TEST_P(EveryPhysicsScene, WorldWallsAndDelayAreTheScenes) {
    const PhysicsScene& s = GetParam();
    CollisionWatch watch;  // outlives the game, whose harness drops the hook
    HubGame game(tablet());
    eng::Harness& harness = game.harness();
    eng::Director::instance().addFrameStartHook([&] { watch.look(harness); });
    ASSERT_TRUE(ScreenOpener::open(s.className));
    game.wait(2.2);  // the hub's curtains, then the push
    ASSERT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", s.className}));
    auto* scene = runningLayer<TreatmentScene>(harness);
    ASSERT_NE(scene, nullptr);
    PhysicsComponent* stage = scene->physics();
    ASSERT_NE(stage, nullptr);
    b2World* world = stage->world();
    ASSERT_NE(world, nullptr);

    EXPECT_FLOAT_EQ(world->GetGravity().x, s.gravity.x);
    EXPECT_FLOAT_EQ(world->GetGravity().y, s.gravity.y);

    LineCounter counter;
    scene->draw(counter, eng::AffineTransform::identity());
    EXPECT_EQ(counter.lines > 0, s.outlines) << counter.lines << " lines";

    int walls = 0;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody || physics::spriteOf(body)) continue;
        ++walls;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) EXPECT_EQ(f->GetFilterData().groupIndex, s.wallGroup);
    }
    EXPECT_GE(walls, 3);

    if (s.collisionDelay > 0) {
        game.wait(s.collisionDelay + 0.2);
        ASSERT_GE(watch.onAt, 0) << "the drop checks come on";
        EXPECT_FALSE(watch.onAtFirstSight);
        // Both moments are seen at the start of the frame after; a frame either way.
        EXPECT_NEAR(watch.onAt - watch.seenAt, s.collisionDelay, 1.5 / 60);
    } else {
        EXPECT_TRUE(watch.onAtFirstSight);
    }

}

// What a frame-start hook sees of the first drag a play script makes.
struct DragWatch {
    bool seen = false;
    b2Body* piece = nullptr;
    float maxForce = 0, stiffness = 0, damping = 0;
    float expectedStiffness = 0, expectedDamping = 0;

    void look(eng::Harness& harness, const PhysicsScene& s) {
        auto* scene = runningLayer<TreatmentScene>(harness);
        if (seen || !scene || !scene->physics()) return;
        b2MouseJoint* joint = scene->physics()->drag().joint();
        if (!joint) return;
        seen = true;
        piece = joint->GetBodyB();
        maxForce = joint->GetMaxForce();
        stiffness = joint->GetStiffness();
        damping = joint->GetDamping();
        b2LinearStiffness(expectedStiffness, expectedDamping, s.frequencyHz, s.dampingRatio, joint->GetBodyA(), piece);
        EXPECT_TRUE(scene->physics()->isPiece(piece) || physics::spriteOf(piece) != nullptr);
    }
};

// The scene played through its script (tests/play) as the runner plays it: the first piece the
// finger picks hangs on a joint of the scene's force, spring and damping; scenes without
// dragging never make a joint.
TEST_P(EveryPhysicsScene, AFingerDragsAsTheSceneDrags) {
    const PhysicsScene& s = GetParam();
    DragWatch watch;  // outlives the game, whose harness drops the hook
    HubBoot boot = tablet();
    boot.seed = 1;
    BootedGame game(boot);
    eng::Harness& harness = game.harness();
    eng::Director::instance().addFrameStartHook([&] { watch.look(harness, s); });
    eng::Random::seed(1);  // the runner seeds the opened screen afresh
    ASSERT_TRUE(ScreenOpener::open(s.className));
    std::string error;
    ASSERT_TRUE(PlayScript(harness).play(PlayScript::pathOf(s.className), error)) << error;
    if (!s.drags) {
        EXPECT_FALSE(watch.seen) << "no joint in a scene without dragging";
        return;
    }
    ASSERT_TRUE(watch.seen) << "the script drags a piece";
    EXPECT_FLOAT_EQ(watch.maxForce, s.maxForce);
    EXPECT_FLOAT_EQ(watch.stiffness, watch.expectedStiffness);
    EXPECT_FLOAT_EQ(watch.damping, watch.expectedDamping);
}

INSTANTIATE_TEST_SUITE_P(AllWorlds, EveryPhysicsScene, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<PhysicsScene>& row) { return std::string(row.param.className); });

}  // namespace
