// Tilt gravity on a physics treatment scene: readings set the world's gravity, except while a
// piece is dragged or while the settings panel has switched tilting off.

#include "kit/TreatmentScene.h"
#include "kit/SettingPanel.h"

#include "frame/GameGlobals.h"

#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

// A scene with FaceView's physics row: one piece on a floor, tilting on.
class TiltProbe : public TreatmentScene {
public:
    static TiltProbe* create() { return eng::createAutoreleased<TiltProbe>(); }
    bool init() override {
        if (!initPhysicsTreatment(TreatmentKind::FaceView)) return false;
        enableTouchAndBackKey();
        addBackground();
        physics()->createWorld();
        // The floor is also set as the ground body, the fixed end that a mouse joint needs, so a
        // drag can start. The world has to be created before the wall is put into it.
        physics()->setGroundBody(physics()->addWall(768, 20, 384, 100));
        piece = eng::Sprite::create("Zuli_Brain_Rotate_Circle_Color_1.png");
        piece->setPosition(384, 300);
        addChild(piece, 5);
        physics()->addPiece(piece, 384, 300, "BrainShape.plist", "Zuli_Brain_Rotate_Circle_Color_1",
                            PhysicsComponent::pieceBodyDef());
        addSettingsButton();
        setAccelerometerEnabled(true);
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { physics()->stepAndSync(dt); }
    eng::Sprite* piece = nullptr;

protected:
    TiltProbe() = default;
    // The constructor is protected so that probes are made through create; this friend declaration
    // lets createAutoreleased call it.
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);
};

class TiltGravityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flags are globals that outlive a test, and the settings panel changes them, so they
        // are reset before the scene is built.
        resetGameGlobals();
        eng::Scene* scene = eng::Scene::create();
        probe = TiltProbe::create();
        scene->addChild(probe);
        harness.run(scene);
        harness.step();
    }
    b2Vec2 gravity() const { return probe->physics()->world()->GetGravity(); }
    eng::Harness harness;
    TiltProbe* probe = nullptr;
};

TEST_F(TiltGravityTest, AReadingSetsGravityTenTimesTheTilt) {
    EXPECT_FLOAT_EQ(gravity().y, -5.0f);  // FaceView's own gravity
    // The reading replaces the scene's own gravity instead of adding to it: 0.3 * 10 = 3 and -0.6
    // * 10 = -6. The third value, -0.7, plays no part.
    harness.tilt(0.3, -0.6, -0.7);
    EXPECT_FLOAT_EQ(gravity().x, 3.0f);
    EXPECT_FLOAT_EQ(gravity().y, -6.0f);
}

TEST_F(TiltGravityTest, APieceAsleepOnTheFloorWakesAndRollsWhenTheDeviceTilts) {
    // Long enough for the piece to land, come to rest and be put to sleep by Box2D, which takes
    // half a second without movement.
    harness.advance(4.0);
    b2Body* body = probe->physics()->bodyOf(probe->piece);
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->IsAwake());  // settled and asleep
    const float x = probe->piece->getPositionX();
    // In Box2D a change of gravity doesn't wake sleeping bodies, so the tilt has to wake them as
    // well, or the piece would stay where it lies.
    harness.tilt(1.0, -0.2, 0.0);
    harness.advance(0.5);
    EXPECT_GT(probe->piece->getPositionX(), x + 20.0f);
}

TEST_F(TiltGravityTest, WhileDraggingTiltIsIgnoredUntilTheFingerLifts) {
    harness.advance(1.0);
    // The piece has been falling for a second, so the finger goes to where it is now and not to
    // its starting point.
    eng::Vec2 at = probe->piece->getPosition();
    harness.down(at.x, at.y);
    ASSERT_TRUE(probe->physics()->drag().isDragging());
    harness.tilt(1.0, 0.0, 0.0);
    EXPECT_FLOAT_EQ(gravity().x, 0.0f);
    harness.up(at.x, at.y);
    // The same reading that was refused during the drag now counts: 1.0 * 10 = 10.
    harness.tilt(1.0, 0.0, 0.0);
    EXPECT_FLOAT_EQ(gravity().x, 10.0f);
}

TEST_F(TiltGravityTest, TheOpenSettingsPanelStopsTiltAndClosingItBringsItBack) {
    // This is where the settings button sits in the window.
    harness.tap(67, 958);
    ASSERT_TRUE(isOpenSettingPanel);
    harness.tilt(-0.5, 0.0, 0.0);
    EXPECT_FLOAT_EQ(gravity().x, 0.0f);
    // The panel slides in, so its buttons are at their final places only after about a second; a
    // position read earlier would make the tap miss.
    harness.advance(1.1);
    auto* panel = dynamic_cast<SettingPanel*>(probe->getChildByTag(9999));
    ASSERT_NE(panel, nullptr);
    eng::MenuItemImage* close = panel->button(SettingPanel::kCloseButton);
    eng::Vec2 where = close->getParent()->convertToWorldSpace(close->getPosition());
    harness.tap(where.x, where.y);
    // Sent straight after the tap with no time in between, so tilting has to work again at once
    // and not just when the panel has slid away.
    harness.tilt(-0.5, 0.0, 0.0);
    EXPECT_FLOAT_EQ(gravity().x, -5.0f);
}

}  // namespace
