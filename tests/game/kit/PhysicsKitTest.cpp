// Units, walls, the step and sprite sync, the safe body walk, tilt gravity, the mouse-joint
// drag and picking, plain-shape bodies, and the body-driven AddBox sprite.

#include "kit/AddBox.h"
#include "kit/BodyPicker.h"
#include "kit/MouseDrag.h"
#include "kit/PhysicsComponent.h"
#include "kit/PhysicsDebugDraw.h"
#include "kit/PhysicsWorld.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a Box2D world beside a running engine scene and checks the helpers that join the two.
// Bodies live in metres and counterclockwise radians, sprites in points and clockwise degrees,
// with 32 points to the metre. A body carries its sprite as a pointer in its user data, so a step
// moves the bodies and a sync after it moves the sprites. The fixture supplies scene, layer and
// world; the two stage tests let PhysicsComponent make its own world instead, which has to be
// created before bodies can be added.
constexpr float kHalfPi = 1.57079633f;

class PhysicsKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        harness.run(scene);
        // A gravity of 10 m/s² keeps the expected numbers easy: 0.1 s of falling gives 1 m/s.
        world = physics::createWorld(b2Vec2(0, -10));
    }
    // The world owns the new body. Its circle of radius 1 m and density 1 gives it mass, so it can
    // fall and be dragged. The position is in metres, unlike the wall helper, which takes points.
    b2Body* dynamicBody(float xMetres, float yMetres, eng::Node* sprite = nullptr) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(xMetres, yMetres);
        // A null sprite is stored as 0, the same value a wall carries, and the body then counts as
        // having no sprite.
        def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 1.0f;
        body->CreateFixture(&circle, 1.0f);
        return body;
    }
    eng::Sprite* sprite(const char* picture = "Zuli_Brain_Rotate_Circle_Color_1.png") {
        eng::Sprite* s = eng::Sprite::create(picture);
        layer->addChild(s);
        return s;
    }

    eng::Harness harness;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    // Members are destroyed in reverse order, so the world and the sprite pointers its bodies hold
    // are gone before the harness shuts down.
    std::unique_ptr<b2World> world;
};

TEST_F(PhysicsKitTest, WorldAndWallsFollowTheSharedSettings) {
    EXPECT_TRUE(world->GetContinuousPhysics());
    EXPECT_TRUE(world->GetAllowSleeping());
    // All four numbers are points, and the first two are half sizes: half width 10, half height
    // 512, centre (768, 512). Divided by 32 the centre is (24, 16) m. The last argument becomes
    // the collision group.
    b2Body* wall = physics::addWallBody(*world, 10, 512, 768, 512, 50);
    EXPECT_EQ(wall->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(wall->GetPosition().x, 24.0f);
    EXPECT_FLOAT_EQ(wall->GetPosition().y, 16.0f);
    EXPECT_EQ(wall->GetUserData().pointer, 0u);
    const b2Fixture* f = wall->GetFixtureList();
    EXPECT_FLOAT_EQ(f->GetFriction(), 10.0f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
    EXPECT_EQ(f->GetFilterData().groupIndex, 50);
    EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
    // Box2D's box polygons keep the corner (+half width, +half height) at index 2, so this one
    // vertex shows both half sizes: 10 / 32 = 0.3125 m and 512 / 32 = 16 m.
    const auto* box = static_cast<const b2PolygonShape*>(f->GetShape());
    EXPECT_FLOAT_EQ(box->m_vertices[2].x, 10 * 0.03125f);
    EXPECT_FLOAT_EQ(box->m_vertices[2].y, 16.0f);
}

TEST_F(PhysicsKitTest, SpritesFollowTheirBodiesInPointsAndClockwiseDegrees) {
    eng::Sprite* s = sprite();
    b2Body* body = dynamicBody(12, 16, s);
    // A quarter turn counterclockwise in the world must come out as -90, because node rotation
    // counts clockwise.
    body->SetTransform(b2Vec2(12, 16), kHalfPi);
    physics::syncSprites(*world);
    EXPECT_FLOAT_EQ(s->getPositionX(), 384.0f);
    EXPECT_FLOAT_EQ(s->getPositionY(), 512.0f);
    EXPECT_NEAR(s->getRotation(), -90.0f, 1e-4);
}

TEST_F(PhysicsKitTest, AStepMovesAFallingBodyAndItsSprite) {
    eng::Sprite* s = sprite();
    dynamicBody(12, 16, s);
    physics::stepWorld(*world, 0.5f);  // one long step, no accumulator
    physics::syncSprites(*world);
    EXPECT_LT(s->getPositionY(), 512.0f);
    EXPECT_FLOAT_EQ(s->getPositionX(), 384.0f);
}

TEST_F(PhysicsKitTest, AStageWithAFixedStepIgnoresTheFramesLength) {
    struct Row {
        float fixedStep, dt, speed;  // m/s after one step under 10 m/s² of gravity
    };
    // A fixedStep of 0 means the frame's own time is used: 10 x 0.1 = 1 m/s. With 0.01 a frame of
    // 0.5 s and one of 0.001 s both advance the world by a single step of 0.01 s, so the speed is
    // 0.1 m/s either way: long frames are not caught up and short ones are not saved up.
    for (const Row& row : {Row{0.0f, 0.1f, 1.0f}, Row{0.01f, 0.5f, 0.1f}, Row{0.01f, 0.001f, 0.1f}}) {
        PhysicsSettings settings;
        settings.gravity = b2Vec2(0, -10);
        settings.fixedStep = row.fixedStep;
        PhysicsComponent stage(*layer, settings);
        stage.createWorld();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = stage.world()->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 1.0f;
        body->CreateFixture(&circle, 1.0f);
        stage.stepAndSync(row.dt);
        EXPECT_NEAR(body->GetLinearVelocity().y, -row.speed, 1e-4) << row.fixedStep << " " << row.dt;
    }
}

TEST_F(PhysicsKitTest, AStageBuildsEdgesAndBoxesFromPlainShapes) {
    PhysicsSettings settings;
    PhysicsComponent stage(*layer, settings);
    EXPECT_EQ(stage.createStaticBody(), nullptr);  // no world yet
    stage.createWorld();
    b2Body* room = stage.createStaticBody();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetType(), b2_staticBody);
    FixtureStyle floorStyle;
    floorStyle.groupIndex = -1;
    // Edge ends are given in points: y 64 is 2 m and x 768 is 24 m. The style sets only the group,
    // so the friction of 0.2 checked below is its default.
    b2Fixture* floor = stage.addEdge(room, eng::Vec2(0, 64), eng::Vec2(768, 64), floorStyle);
    ASSERT_NE(floor, nullptr);
    const auto* edge = static_cast<const b2EdgeShape*>(floor->GetShape());
    EXPECT_FLOAT_EQ(edge->m_vertex1.y, 2.0f);
    EXPECT_FLOAT_EQ(edge->m_vertex2.x, 24.0f);
    EXPECT_FLOAT_EQ(floor->GetFriction(), 0.2f);
    EXPECT_EQ(floor->GetFilterData().groupIndex, -1);

    eng::Sprite* s = sprite();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // A box that cannot turn lands flat, which makes its resting height predictable and its angle
    // exactly 0.
    def.fixedRotation = true;
    FixtureStyle heavy;
    heavy.density = 10.0f;
    heavy.friction = 0.0f;
    // 16 and 8 are half sizes in points. The stage links the sprite to the body by itself, yet a
    // box made this way does not count as a piece.
    b2Body* box = stage.createBoxBody(s, 384, 320, 16, 8, def, heavy);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(physics::spriteOf(box), s);
    EXPECT_FLOAT_EQ(box->GetPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(box->GetMass(), 10.0f * 1.0f * 0.5f);  // 1 m x 0.5 m at density 10
    EXPECT_FALSE(stage.isPiece(box));
    for (int i = 0; i < 240; ++i) stage.stepAndSync(1.0f / 60.0f);
    // The box comes to rest on the floor edge, its sprite with it.
    EXPECT_NEAR(box->GetPosition().y, 2.0f + 0.25f, 0.02f);
    // Floor at 2 m plus half the box's height, 0.25 m, is 2.25 m or 72 points. The tolerance is
    // the 0.02 m above turned into points and rounded up.
    EXPECT_NEAR(s->getPositionY(), 72.0f, 0.7f);
    EXPECT_FLOAT_EQ(box->GetAngle(), 0.0f);
}

TEST_F(PhysicsKitTest, DestroyingTheVisitedBodyDuringTheWalkIsSafe) {
    for (int i = 0; i < 4; ++i) dynamicBody(static_cast<float>(i * 3), 5, sprite());
    physics::addWallBody(*world, 100, 10, 0, 0);
    int visited = 0;
    // DestroyBody frees the body the walk is standing on, so the walk must have its successor in
    // hand before it calls back.
    physics::forEachBody(*world, [&](b2Body* body) {
        ++visited;
        if (physics::spriteOf(body)) world->DestroyBody(body);
    });
    EXPECT_EQ(visited, 5);
    EXPECT_EQ(physics::bodyCount(*world), 1);
}

TEST_F(PhysicsKitTest, TiltSetsGravityOnlyWhenNotDraggingAndEnabled) {
    struct Case { bool dragging; int enabled; bool applied; };
    // Both conditions are needed: a running drag or a disabled accelerometer leaves gravity as it
    // was, and the return value reports which happened.
    const Case cases[] = {{false, 1, true}, {true, 1, false}, {false, 0, false}};
    for (const Case& c : cases) {
        world->SetGravity(b2Vec2(0, -10));
        EXPECT_EQ(physics::applyTiltGravity(*world, 0.5, -0.25, c.dragging, c.enabled), c.applied);
        b2Vec2 g = world->GetGravity();
        // The readings are scaled by 10: 0.5 and -0.25 become 5 and -2.5.
        EXPECT_FLOAT_EQ(g.x, c.applied ? 5.0f : 0.0f);
        EXPECT_FLOAT_EQ(g.y, c.applied ? -2.5f : -10.0f);
    }
}

TEST_F(PhysicsKitTest, DragStartsAtTheCentreOfMassAndFollowsTheFinger) {
    b2Body* ground = physics::addWallBody(*world, 768, 10, 0, 0);
    b2Body* piece = dynamicBody(5, 6, sprite());
    physics::MouseDrag drag;
    // The settings are maximum force, frequency in hertz and damping ratio, in that order. The
    // ground is the joint's fixed side.
    drag.setup(world.get(), ground, {5000.0f, 100.0f, 5.0f});
    ASSERT_TRUE(drag.begin(piece));
    b2MouseJoint* joint = drag.joint();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetBodyA(), ground);
    EXPECT_EQ(joint->GetBodyB(), piece);
    EXPECT_FLOAT_EQ(joint->GetTarget().x, 5.0f);
    EXPECT_FLOAT_EQ(joint->GetTarget().y, 6.0f);
    EXPECT_FLOAT_EQ(joint->GetMaxForce(), 5000.0f);
    float stiffness = 0, damping = 0;
    // The joint stores stiffness and damping, not the frequency and ratio it was set up with, so
    // the expected pair comes from Box2D's own conversion for these two bodies.
    b2LinearStiffness(stiffness, damping, 100.0f, 5.0f, ground, piece);
    EXPECT_FLOAT_EQ(joint->GetStiffness(), stiffness);
    EXPECT_FLOAT_EQ(joint->GetDamping(), damping);
    EXPECT_FALSE(joint->GetCollideConnected());

    drag.moveTo(b2Vec2(10, 12));
    // Two seconds of steps. Targets are in metres, and gravity keeps pulling on the piece, hence
    // the loose tolerance.
    for (int i = 0; i < 120; ++i) physics::stepWorld(*world, 1.0f / 60.0f);
    EXPECT_NEAR(piece->GetPosition().x, 10.0f, 0.3f);
    EXPECT_NEAR(piece->GetPosition().y, 12.0f, 0.3f);

    // Ending destroys the joint, so the pointer taken above must not be used from here on. A
    // second end() finds no drag and says so by returning false.
    EXPECT_TRUE(drag.end());
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(world->GetJointCount(), 0);
    EXPECT_FALSE(drag.end());
}

TEST_F(PhysicsKitTest, ASecondPickEndsTheRunningDragSoThereIsOneJoint) {
    b2Body* ground = physics::addWallBody(*world, 768, 10, 0, 0);
    physics::MouseDrag drag;
    drag.setup(world.get(), ground, {});
    drag.begin(dynamicBody(3, 3, sprite()));
    drag.begin(dynamicBody(8, 3, sprite()));
    // Without ending the first drag, two joints would pull at once and the first would have no
    // owner left to remove it.
    EXPECT_EQ(world->GetJointCount(), 1);
    EXPECT_FLOAT_EQ(drag.draggedBody()->GetPosition().x, 8.0f);
}

TEST_F(PhysicsKitTest, PickingFollowsTheRule) {
    eng::Sprite* a = sprite();  // 128 x 128 picture
    // Nothing syncs sprites here, so the picture is placed by hand to match its body. It covers 36
    // to 164 points both ways.
    a->setPosition(100, 100);
    dynamicBody(100 / 32.0f, 100 / 32.0f, a);
    // Box2D puts new bodies at the head of its list, so this wall comes before the piece, and a
    // rule that took the first body it met would return the wall.
    physics::addWallBody(*world, 768, 10, 0, 0);
    // The fixture (radius 1 m = 32 points) does not reach (150, 150); the picture does.
    b2Body* byFixture = physics::pickBody(*world, {120, 100}, physics::PickRule::FixtureOrBoundingBox);
    b2Body* byBox = physics::pickBody(*world, {150, 150}, physics::PickRule::BoundingBox);
    ASSERT_NE(byFixture, nullptr);
    ASSERT_NE(byBox, nullptr);
    EXPECT_EQ(physics::spriteOf(byBox), a);
    EXPECT_EQ(physics::pickBody(*world, {300, 300}, physics::PickRule::BoundingBox), nullptr);
    // Anywhere ignores the distance, but still passes over the wall, which has no sprite.
    EXPECT_EQ(physics::spriteOf(physics::pickBody(*world, {700, 900}, physics::PickRule::Anywhere)), a);
}

TEST_F(PhysicsKitTest, AddBoxDrawsWhereItsBodyIs) {
    AddBox* box = AddBox::create("Zuli_Brain_Rotate_Circle_Color_1.png");
    layer->addChild(box);
    box->setBody(world.get(), 384, 512, 7);
    EXPECT_EQ(box->getValue(), 7);
    EXPECT_EQ(box->getBody()->GetUserData().pointer, 0u);  // the owner links it
    EXPECT_TRUE(box->getBody()->IsBullet());
    // The body moves without telling the node, so a cached transform would go stale; staying dirty
    // makes the node work it out again from the body.
    EXPECT_TRUE(box->isTransformDirty());

    // Body at (12, 16) m: the picture's centre is drawn at (384, 512).
    eng::Vec2 centre = box->convertToWorldSpaceAR(eng::Vec2(0, 0));
    EXPECT_NEAR(centre.x, 384.0f, 1e-3);
    EXPECT_NEAR(centre.y, 512.0f, 1e-3);

    // Turned by +pi/2: drawn like a sprite at rotation -90 degrees.
    box->getBody()->SetTransform(box->getBody()->GetPosition(), kHalfPi);
    eng::Sprite* reference = sprite();
    reference->setPosition(384, 512);
    reference->setRotation(-90.0f);
    eng::AffineTransform a = box->nodeToParentTransform();
    eng::AffineTransform b = reference->nodeToParentTransform();
    // The four matrix terms have no unit and are compared tightly; the offsets are in points and
    // get more room.
    EXPECT_NEAR(a.a, b.a, 1e-5);
    EXPECT_NEAR(a.b, b.b, 1e-5);
    EXPECT_NEAR(a.c, b.c, 1e-5);
    EXPECT_NEAR(a.d, b.d, 1e-5);
    EXPECT_NEAR(a.tx, b.tx, 1e-3);
    EXPECT_NEAR(a.ty, b.ty, 1e-3);

    box->death();
    box->replaceValue(9);
    EXPECT_FALSE(box->isExist());
    EXPECT_EQ(box->getValue(), 9);
}

TEST_F(PhysicsKitTest, AddBoxBodyIsFourByFourPointSevenMetresOnTheDesignWindow) {
    AddBox* box = AddBox::create("Zuli_Brain_Rotate_Circle_Color_1.png");
    layer->addChild(box);
    box->setBody(world.get(), 100, 100, 0);
    const b2Fixture* f = box->getBody()->GetFixtureList();
    const auto* shape = static_cast<const b2PolygonShape*>(f->GetShape());
    // Half sizes again: 2 and 2.35 m from the centre make a body of 4 by 4.7 m.
    EXPECT_FLOAT_EQ(shape->m_vertices[2].x, 2.0f);
    EXPECT_FLOAT_EQ(shape->m_vertices[2].y, 2.35f);
    EXPECT_FLOAT_EQ(f->GetFriction(), 1.0f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.5f);
}

TEST_F(PhysicsKitTest, DebugDrawingCollectsTheWorldsShapes) {
    physics::PhysicsDebugDraw debug;
    world->SetDebugDraw(&debug);
    physics::addWallBody(*world, 10, 10, 0, 0);
    dynamicBody(5, 5);
    debug.collect(*world);
    EXPECT_EQ(debug.node()->shapeCount(), 3u);  // a box, a circle and its axis line
    EXPECT_EQ(debug.GetFlags(), static_cast<uint32>(b2Draw::e_shapeBit));
    // The world keeps only a bare pointer to the drawer and outlives this local, so it is detached
    // before the drawer goes.
    world->SetDebugDraw(nullptr);
}

}  // namespace
