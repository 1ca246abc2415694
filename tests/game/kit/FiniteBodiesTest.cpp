// No body leaves a world step with a position, angle or velocity that is not a finite number:
// the body that would is put back, the others step as ever.

#include "kit/FiniteBodies.h"
#include "kit/MouseDrag.h"
#include "kit/PhysicsWorld.h"

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class FiniteBodiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        world = physics::createWorld(b2Vec2(0, -10));
        ground = world->CreateBody(&staticDef);
        broken = dynamicBody(5, 5);
        other = dynamicBody(12, 5);
    }
    void TearDown() override { eng::setLogSink(nullptr); }
    b2Body* dynamicBody(float x, float y) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        body->CreateFixture(&circle, 1.0f);
        return body;
    }

    b2BodyDef staticDef;
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    b2Body* broken = nullptr;
    b2Body* other = nullptr;
    std::vector<std::string> logLines;
};

// How a body can be handed something that is not a number before a step.
enum class Fault { DragTargetNaN, DragTargetInfinite, VelocityInfinite, SpinNaN, PositionNaN };

class FiniteBodiesFaultTest : public FiniteBodiesTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(FiniteBodiesFaultTest, TheBodyIsPutBackAndTheOthersStepOn) {
    physics::stepWorld(*world, 1.0f / 60);  // a finite state to go back to
    const b2Vec2 before = broken->GetPosition();
    const b2Vec2 otherBefore = other->GetPosition();
    b2MouseJoint* joint = nullptr;
    switch (GetParam()) {
        case Fault::DragTargetNaN:
        case Fault::DragTargetInfinite: {
            b2MouseJointDef def;
            def.bodyA = ground;
            def.bodyB = broken;
            def.target = broken->GetWorldCenter();
            def.maxForce = 50000;
            b2LinearStiffness(def.stiffness, def.damping, 100, 0, ground, broken);
            joint = static_cast<b2MouseJoint*>(world->CreateJoint(&def));
            const float bad = GetParam() == Fault::DragTargetNaN ? kNaN : kInf;
            joint->SetTarget(b2Vec2(bad, bad));
            break;
        }
        case Fault::VelocityInfinite: broken->SetLinearVelocity(b2Vec2(kInf, 0)); break;
        case Fault::SpinNaN: broken->SetAngularVelocity(kNaN); break;
        case Fault::PositionNaN: broken->SetTransform(b2Vec2(kNaN, 1), 0); break;
    }
    physics::stepWorld(*world, 1.0f / 60);
    ASSERT_TRUE(FiniteBodies::isFinite(*broken));
    // Back where the step found it (a position that was no number itself: at the origin).
    const b2Vec2 expected = GetParam() == Fault::PositionNaN ? b2Vec2(0, 0) : before;
    EXPECT_EQ(broken->GetPosition().x, expected.x);
    EXPECT_EQ(broken->GetPosition().y, expected.y);
    for (int frame = 0; frame < 30; ++frame) {
        physics::stepWorld(*world, 1.0f / 60);
        ASSERT_TRUE(FiniteBodies::isFinite(*broken)) << "frame " << frame;
        ASSERT_TRUE(FiniteBodies::isFinite(*other)) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(other->GetPosition().x, otherBefore.x);
    EXPECT_LT(other->GetPosition().y, otherBefore.y) << "the healthy body goes on falling";
    bool logged = false;
    for (const std::string& line : logLines) logged |= line.find("it is put back where it was") != std::string::npos;
    EXPECT_TRUE(logged);
}

INSTANTIATE_TEST_SUITE_P(Faults, FiniteBodiesFaultTest,
                         ::testing::Values(Fault::DragTargetNaN, Fault::DragTargetInfinite, Fault::VelocityInfinite,
                                           Fault::SpinNaN, Fault::PositionNaN));

// A drag that is handed a target that is not a number keeps the target it had.
TEST_F(FiniteBodiesTest, ADragIgnoresATargetThatIsNotANumber) {
    physics::MouseDrag drag;
    drag.setup(world.get(), ground, physics::DragSettings{});
    ASSERT_TRUE(drag.begin(broken));
    drag.moveTo(b2Vec2(6, 7));
    drag.moveTo(b2Vec2(kNaN, 7));
    drag.moveTo(b2Vec2(6, kInf));
    EXPECT_FLOAT_EQ(drag.joint()->GetTarget().x, 6.0f);
    EXPECT_FLOAT_EQ(drag.joint()->GetTarget().y, 7.0f);
}

// A healthy world is left exactly as Box2D steps it.
TEST_F(FiniteBodiesTest, HealthyBodiesStepAsBox2DStepsThem) {
    auto twin = physics::createWorld(b2Vec2(0, -10));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(5, 5);
    b2Body* plain = twin->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    plain->CreateFixture(&circle, 1.0f);
    world->DestroyBody(other);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(FiniteBodies::step(*world, 1.0f / 60, 10, 10), 0);
        twin->Step(1.0f / 60, 10, 10);
    }
    EXPECT_EQ(broken->GetPosition().y, plain->GetPosition().y);
    EXPECT_EQ(broken->GetLinearVelocity().y, plain->GetLinearVelocity().y);
}

}  // namespace
