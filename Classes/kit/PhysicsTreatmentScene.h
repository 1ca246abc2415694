#pragma once
// A treatment scene with a Box2D world: the world made from the class's physics row (gravity,
// debug renderer), walls, dragging pieces with the finger through a mouse joint, the
// per-frame step and sprite sync, the collision delay and the debug drawing step.
//
// The scene owns its world for its whole life; bodies belong to the world and carry their
// sprite (a child of this layer) as non-owning user data.

#include "kit/BodyPicker.h"
#include "kit/MouseDrag.h"
#include "kit/PhysicsDebugDraw.h"
#include "kit/TreatmentScene.h"
#include "kit/WallTable.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <memory>
#include <string>

struct DragStyle {
    physics::PickRule pickRule = physics::PickRule::FixtureOrBoundingBox;
    const char* pickSound = nullptr;      // played when a piece is picked (nullptr: none)
    bool hideSettingsWhileDragging = true;
};

class PhysicsTreatmentScene : public TreatmentScene {
public:
    ~PhysicsTreatmentScene() override;

    // A static box: half extents and centre in points; the walls' group comes from the row.
    b2Body* addWall(float halfWidth, float halfHeight, float x, float y);
    // The walls of a table, in its order; the ground row becomes the ground body. `lowerBy`
    // points are taken off every row's centre y.
    void addWalls(const walls::Row* rows, size_t count, float lowerBy = 0.0f);
    template <size_t N>
    void addWalls(const walls::Row (&rows)[N], float lowerBy = 0.0f) {
        addWalls(rows, N, lowerBy);
    }
    // Whether every body left in the world is a wall (each piece has gone).
    bool onlyWallsLeft() const;
    // Drop checks may run from now on.
    void activateCollision(float dt = 0.0f);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    // Tilt readings set the world's gravity (scenes that called enableTiltGravity).
    void didAccelerate(const eng::Acceleration& acceleration) override;
    void draw(eng::Renderer& renderer, const eng::AffineTransform& toWorld) override;

    b2World* world() const { return world_.get(); }
    b2Body* groundBody() const { return ground_; }
    const physics::MouseDrag& drag() const { return drag_; }
    bool isCollisionEnabled() const { return collision_; }
    const PhysicsSceneInfo& physicsInfo() const { return *physicsInfo_; }
    const eng::Vec2& touchPoint() const { return touchPoint_; }
    physics::PhysicsDebugDraw* debugDraw() const { return debugDraw_.get(); }
    const DragStyle& dragStyle() const { return dragStyle_; }
    // The body carrying `sprite`, or nullptr.
    b2Body* bodyOf(const eng::Node* sprite) const;

protected:
    PhysicsTreatmentScene() = default;

    // initTreatment plus the class's physics row. False when either is missing.
    bool initPhysicsTreatment(const char* className);
    // The world with the row's gravity; the debug renderer attached when the row says so.
    void createWorld();
    void setGroundBody(b2Body* ground);
    void setDragStyle(const DragStyle& style) { dragStyle_ = style; }
    // Clears the collision flag and calls activateCollision once after the row's delay.
    void startCollisionDelay();
    // Accelerometer on: each reading sets gravity to (x × 10, y × 10) m/s² unless a drag is
    // in progress or tilting is off (`isAccelometerEnabled`, cleared by the settings panel).
    void enableTiltGravity();

    // A dynamic body for `sprite` at (x, y) points, the fixtures of `shapeName` from
    // `shapeFile` (loaded just before), user data = the sprite (unless null).
    b2Body* createPieceBody(eng::Node* sprite, float x, float y, const char* shapeFile,
                            const std::string& shapeName, const b2BodyDef& overrides);
    static b2BodyDef pieceBodyDef();

    // One step of the world by dt, then every sprite moved after its body.
    void stepAndSync(float dt);
    // Ends a running drag: flag cleared, joint destroyed, the settings button shown again.
    void endDrag();
    // Called after a piece was picked (the body has a sprite).
    virtual void onPiecePicked(b2Body* body) { (void)body; }
    // Called at the end of touchesEnded, after the drag ended.
    virtual void onTouchEnded() {}

private:
    void updateTouchPoint(const eng::TouchList& touches);

    const PhysicsSceneInfo* physicsInfo_ = nullptr;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<physics::PhysicsDebugDraw> debugDraw_;
    b2Body* ground_ = nullptr;
    physics::MouseDrag drag_;
    DragStyle dragStyle_;
    eng::Vec2 touchPoint_;
    b2Vec2 touchTarget_{0.0f, 0.0f};
    int wallCount_ = 0;
    bool collision_ = true;
};
