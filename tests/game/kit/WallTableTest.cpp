// Walls built from a constant table: every unit measured on the window, the rows in table
// order, the ground row anchoring the drags, the lowering of centres, and the walls-only test.

#include "kit/PhysicsTreatmentScene.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace walls;

class WallProbe : public PhysicsTreatmentScene {
public:
    static WallProbe* create() { return eng::createAutoreleased<WallProbe>(); }
    bool init() override {
        if (!initPhysicsTreatment("BrainView")) return false;
        createWorld();
        return true;
    }
    using PhysicsTreatmentScene::addWalls;
    using PhysicsTreatmentScene::createPieceBody;
    using PhysicsTreatmentScene::pieceBodyDef;

protected:
    WallProbe() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);
};

// The walls in the order they were built (Box2D lists the newest first).
std::vector<b2Body*> wallsInOrder(b2World& world) {
    std::vector<b2Body*> bodies;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) bodies.insert(bodies.begin(), body);
    return bodies;
}

// Half extents in points of a wall's box.
eng::Vec2 halfExtents(const b2Body* wall) {
    const auto* box = static_cast<const b2PolygonShape*>(wall->GetFixtureList()->GetShape());
    return physics::toPoints(box->m_vertices[2]);
}

class WallTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        eng::Scene* scene = eng::Scene::create();
        probe = WallProbe::create();
        ASSERT_NE(probe, nullptr);
        scene->addChild(probe);
        harness.run(scene);
    }
    static eng::HarnessOptions window() {
        eng::HarnessOptions options;
        options.surface = eng::Size(900, 1300);  // W/768 and H/1024 are not 1
        options.designSize = false;
        return options;
    }
    eng::Harness harness{window()};
    WallProbe* probe = nullptr;
};

TEST_F(WallTableTest, EveryUnitIsMeasuredOnTheWindowAndRowsKeepTheirOrder) {
    const Row rows[] = {
        {points(10), ofHeight(1), points(0), ofHeight(0.5f)},
        {designX(10), ofWidth(2), ofWidth(1), designY(100), kGround},
        {ofVisibleWidth(0.5f), ofVisibleHeight(0.25f), designX(384), designY(512)},
    };
    struct Expected {
        float hw, hh, x, y;
    };
    const Expected expected[] = {
        {10, 1300, 0, 650},
        {10 * 900.0f / 768, 1800, 900, 100 * 1300.0f / 1024},
        {450, 325, 450, 650},
    };
    probe->addWalls(rows);
    const std::vector<b2Body*> built = wallsInOrder(*probe->world());
    ASSERT_EQ(built.size(), 3u);
    for (size_t i = 0; i < built.size(); ++i) {
        const eng::Vec2 at = physics::toPoints(built[i]->GetPosition());
        const eng::Vec2 half = halfExtents(built[i]);
        EXPECT_NEAR(half.x, expected[i].hw, 1e-3f) << "row " << i;
        EXPECT_NEAR(half.y, expected[i].hh, 1e-3f) << "row " << i;
        EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << "row " << i;
        EXPECT_NEAR(at.y, expected[i].y, 1e-3f) << "row " << i;
        EXPECT_EQ(built[i]->GetType(), b2_staticBody);
    }
    EXPECT_EQ(probe->groundBody(), built[1]);
}

TEST_F(WallTableTest, LoweringTakesPointsOffEveryCentreOnly) {
    const Row floors[] = {{ofWidth(2), designY(100), points(0), points(0), kGround},
                          {ofWidth(2), designY(5), points(0), designY(20)}};
    probe->addWalls(floors, 131.0f);
    const std::vector<b2Body*> built = wallsInOrder(*probe->world());
    ASSERT_EQ(built.size(), 2u);
    EXPECT_NEAR(physics::toPoints(built[0]->GetPosition()).y, -131.0f, 1e-3f);
    EXPECT_NEAR(physics::toPoints(built[1]->GetPosition()).y, 20 * 1300.0f / 1024 - 131.0f, 1e-3f);
    EXPECT_NEAR(halfExtents(built[1]).y, 5 * 1300.0f / 1024, 1e-3f);
    EXPECT_EQ(probe->groundBody(), built[0]);
}

TEST_F(WallTableTest, OnlyWallsLeftOnceEveryPieceHasGone) {
    const Row room[] = {{points(10), ofHeight(1), points(0), ofHeight(0.5f)},
                        {ofWidth(2), designY(20), points(0), designY(100), kGround}};
    probe->addWalls(room);
    EXPECT_TRUE(probe->onlyWallsLeft());
    eng::Sprite* sprite = eng::Sprite::create("Zuli_Brain_Rotate_Circle_Color_1.png");
    probe->addChild(sprite, 5);
    b2Body* piece = probe->createPieceBody(sprite, 300, 400, "BrainShape.plist", "Zuli_Brain_Rotate_Circle_Color_1",
                                           WallProbe::pieceBodyDef());
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(probe->onlyWallsLeft());
    probe->world()->DestroyBody(piece);
    EXPECT_TRUE(probe->onlyWallsLeft());
}

}  // namespace
