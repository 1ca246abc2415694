// The physics stage on a plain layer (as a mini-game owns it): walls built from a constant
// table with every unit measured on the window, the rows in table order, the ground row
// anchoring the drags, the lowering of centres, and the count of the scene's pieces.

#include "kit/PhysicsComponent.h"
#include "kit/PhysicsWorld.h"
#include "kit/TreatmentTable.h"

#include "frame/GameGlobals.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace walls;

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
        probe = eng::Layer::create();
        ASSERT_NE(probe, nullptr);
        scene->addChild(probe);
        stage = std::make_unique<PhysicsComponent>(*probe, TreatmentTable::physics(TreatmentKind::BrainView)->settings);
        stage->createWorld();
        harness.run(scene);
    }
    static eng::HarnessOptions window() {
        eng::HarnessOptions options;
        options.surface = eng::Size(900, 1300);  // W/768 and H/1024 are not 1
        options.designSize = false;
        return options;
    }
    eng::Harness harness{window()};
    eng::Layer* probe = nullptr;
    std::unique_ptr<PhysicsComponent> stage;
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
    stage->addWalls(rows);
    const std::vector<b2Body*> built = wallsInOrder(*stage->world());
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
    EXPECT_EQ(stage->groundBody(), built[1]);
}

TEST_F(WallTableTest, LoweringTakesPointsOffEveryCentreOnly) {
    const Row floors[] = {{ofWidth(2), designY(100), points(0), points(0), kGround},
                          {ofWidth(2), designY(5), points(0), designY(20)}};
    stage->addWalls(floors, 131.0f);
    const std::vector<b2Body*> built = wallsInOrder(*stage->world());
    ASSERT_EQ(built.size(), 2u);
    EXPECT_NEAR(physics::toPoints(built[0]->GetPosition()).y, -131.0f, 1e-3f);
    EXPECT_NEAR(physics::toPoints(built[1]->GetPosition()).y, 20 * 1300.0f / 1024 - 131.0f, 1e-3f);
    EXPECT_NEAR(halfExtents(built[1]).y, 5 * 1300.0f / 1024, 1e-3f);
    EXPECT_EQ(stage->groundBody(), built[0]);
}

// Only bodies added as pieces count: walls and a static obstacle that carries a sprite do not,
// so a finish test on piecesLeft() is not fooled by an obstacle.
TEST_F(WallTableTest, PiecesLeftCountsThePiecesNotTheWallsOrObstacles) {
    const Row room[] = {{points(10), ofHeight(1), points(0), ofHeight(0.5f)},
                        {ofWidth(2), designY(20), points(0), designY(100), kGround}};
    stage->addWalls(room);
    EXPECT_EQ(stage->piecesLeft(), 0u);
    auto picture = [this] {
        eng::Sprite* sprite = eng::Sprite::create("Zuli_Brain_Rotate_Circle_Color_1.png");
        probe->addChild(sprite, 5);
        return sprite;
    };
    b2BodyDef fixed = PhysicsComponent::pieceBodyDef();
    fixed.type = b2_staticBody;
    eng::Sprite* obstacleSprite = picture();
    b2Body* obstacle = stage->createBody(obstacleSprite, 500, 300, "BrainShape.plist",
                                         "Zuli_Brain_Rotate_Circle_Color_1", fixed);
    ASSERT_NE(obstacle, nullptr);
    b2Body* first = stage->addPiece(picture(), 300, 400, "BrainShape.plist", "Zuli_Brain_Rotate_Circle_Color_1",
                                    PhysicsComponent::pieceBodyDef());
    b2Body* second = stage->addPiece(picture(), 200, 400, "BrainShape.plist", "Zuli_Brain_Rotate_Circle_Color_1",
                                     PhysicsComponent::pieceBodyDef());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(stage->piecesLeft(), 2u);
    EXPECT_TRUE(stage->isPiece(first));
    EXPECT_FALSE(stage->isPiece(obstacle));

    stage->destroyPiece(first);
    EXPECT_EQ(stage->piecesLeft(), 1u);
    EXPECT_EQ(stage->bodyOf(obstacleSprite), obstacle);  // the obstacle stays
    // A retired piece stays in the world but no longer counts.
    stage->retirePiece(second);
    EXPECT_EQ(stage->piecesLeft(), 0u);
    EXPECT_EQ(physics::bodyCount(*stage->world()), 4);  // two walls, the obstacle, the retired piece
}

// Destroying the piece under the finger ends the drag first, so no joint is left dangling.
TEST_F(WallTableTest, DestroyingTheDraggedPieceEndsTheDrag) {
    const Row floor[] = {{ofWidth(2), designY(20), points(0), designY(100), kGround}};
    stage->addWalls(floor);
    eng::Sprite* sprite = eng::Sprite::create("Zuli_Brain_Rotate_Circle_Color_1.png");
    sprite->setPosition(300, 400);
    probe->addChild(sprite, 5);
    b2Body* piece = stage->addPiece(sprite, 300, 400, "BrainShape.plist", "Zuli_Brain_Rotate_Circle_Color_1",
                                    PhysicsComponent::pieceBodyDef());
    ASSERT_NE(piece, nullptr);
    probe->setTouchEnabled(true);
    eng::Touch touch(0, probe->convertToWorldSpace({300, 400}));
    eng::TouchList touches{&touch};
    stage->touchesBegan(touches);
    ASSERT_EQ(stage->drag().draggedBody(), piece);
    stage->destroyPiece(piece);
    EXPECT_FALSE(stage->drag().isDragging());
    EXPECT_EQ(stage->world()->GetJointCount(), 0);
    EXPECT_EQ(stage->piecesLeft(), 0u);
}

}  // namespace
