#pragma once
// A scene's Box2D stage, owned by the scene that needs one (a treatment, a mini-game): the world
// made from PhysicsSettings (gravity, debug renderer), the walls, the pieces, dragging a piece
// with the finger through a mouse joint, the per-frame step and sprite sync, tilt gravity, the
// collision delay and the debug drawing.
//
// The owner keeps the component for its whole life and forwards to it:
//   touches      -> touchesBegan / touchesMoved / touchesEnded
//   tilt         -> didAccelerate (after setAccelerometerEnabled(true) on the layer)
//   drawing      -> drawDebug, after the layer's own drawing step (under the children)
//   every frame  -> stepAndSync, then the owner's own checks
// Bodies belong to the world and carry their sprite (a child of the owner) as non-owning user
// data. Pieces (addPiece) are counted apart from walls and other static bodies, so a finish
// test asks piecesLeft() and an obstacle with a sprite is never taken for a piece.

#include "kit/BodyPicker.h"
#include "kit/MouseDrag.h"
#include "kit/PhysicsDebugDraw.h"
#include "kit/PhysicsUnits.h"
#include "kit/WallTable.h"

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {
struct Acceleration;
struct AffineTransform;
class Layer;
class Node;
class Renderer;
}

// How a scene's world behaves; one row per physics scene (TreatmentTable), or a mini-game's own.
struct PhysicsSettings {
    b2Vec2 gravity{0.0f, -10.0f};  // m/s²
    bool debugRenderer = false;     // a Box2D debug renderer is attached
    bool ownDrawingStep = false;    // drawDebug draws the world's debug data
    bool drags = true;              // pieces are dragged with the finger
    float maxForce = 50000.0f;      // N
    float frequencyHz = 100.0f;
    float dampingRatio = 0.0f;
    float collisionDelay = 0.0f;    // seconds before drop checks run; 0 = none
    int16 wallGroup = 0;            // collision group of the walls
    // The step: 0 steps by the frame's dt; above 0, by this many seconds whatever the frame took.
    float fixedStep = 0.0f;
    int velocityIterations = physics::kVelocityIterations;
    int positionIterations = physics::kPositionIterations;
};

// The material and collision filter of a fixture built from a plain shape (an edge, a box)
// rather than from a shape file. Box2D's own defaults but for the friction's.
struct FixtureStyle {
    float density = 0.0f;
    float friction = 0.2f;
    float restitution = 0.0f;
    uint16 categoryBits = 1;
    uint16 maskBits = 0xFFFF;
    int16 groupIndex = 0;
};

// How a finger picks a piece, and what it sounds like.
struct DragStyle {
    physics::PickRule pickRule = physics::PickRule::FixtureOrBoundingBox;
    const char* pickSound = nullptr;  // played when a piece is picked (nullptr: none)
};

// What the owner hears of a drag.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    // A piece (a body with a sprite) was picked.
    virtual void onPiecePicked(b2Body* body) { (void)body; }
    // A running drag ended (finger lifted, a second finger, or the owner ended it).
    virtual void onDragEnded() {}
};

class PhysicsComponent {
public:
    // `owner` is the layer the sprites live on: touches are converted to its space and the
    // collision delay runs on its scheduler. `listener` may be null.
    PhysicsComponent(eng::Layer& owner, const PhysicsSettings& settings, PhysicsListener* listener = nullptr);
    ~PhysicsComponent();
    PhysicsComponent(const PhysicsComponent&) = delete;
    PhysicsComponent& operator=(const PhysicsComponent&) = delete;

    // --- building -------------------------------------------------------------------------
    // The world with the settings' gravity; the debug renderer attached when they say so.
    void createWorld();
    // A static box: half extents and centre in points; the walls' group from the settings.
    b2Body* addWall(float halfWidth, float halfHeight, float x, float y);
    // The walls of a table, in its order; the ground row becomes the ground body. `lowerBy`
    // points are taken off every row's centre y.
    void addWalls(const walls::Row* rows, size_t count, float lowerBy = 0.0f);
    template <size_t N>
    void addWalls(const walls::Row (&rows)[N], float lowerBy = 0.0f) {
        addWalls(rows, N, lowerBy);
    }
    // The first body of every mouse joint.
    void setGroundBody(b2Body* ground);
    // A body for `sprite` at (x, y) points with the fixtures of `shapeName` from `shapeFile`
    // (loaded just before), user data = the sprite (unless null). Not counted as a piece: use
    // it for obstacles and other static bodies built from a shape file.
    b2Body* createBody(eng::Node* sprite, float x, float y, const char* shapeFile, const std::string& shapeName,
                       const b2BodyDef& def);
    // The same, counted as one of the scene's pieces.
    b2Body* addPiece(eng::Node* sprite, float x, float y, const char* shapeFile, const std::string& shapeName,
                     const b2BodyDef& def);
    // A static body at the world's origin with no fixture yet: the frame a room's edges hang on.
    b2Body* createStaticBody();
    // A two-sided edge from `from` to `to` (points) on `body`.
    b2Fixture* addEdge(b2Body* body, const eng::Vec2& from, const eng::Vec2& to, const FixtureStyle& style);
    // A body for `sprite` at (x, y) points with one box fixture of the given half extents
    // (points), user data = the sprite (unless null). Not counted as a piece.
    b2Body* createBoxBody(eng::Node* sprite, float x, float y, float halfWidth, float halfHeight, const b2BodyDef& def,
                          const FixtureStyle& style);
    // The body settings every piece starts from: dynamic, bullet, awake, no damping.
    static b2BodyDef pieceBodyDef();
    void setDragStyle(const DragStyle& style) { dragStyle_ = style; }

    // --- pieces -----------------------------------------------------------------------------
    // Destroys a piece's body (ending its drag first) and stops counting it.
    void destroyPiece(b2Body* body);
    // Stops counting a piece without destroying its body (it stays in the world, e.g. switched
    // off under a picture that glides away).
    void retirePiece(b2Body* body);
    // How many pieces are still in play.
    size_t piecesLeft() const { return pieces_.size(); }
    bool isPiece(const b2Body* body) const;
    // The body carrying `sprite`, or nullptr.
    b2Body* bodyOf(const eng::Node* sprite) const;

    // --- running ----------------------------------------------------------------------------
    // One step of the world by dt, then every sprite moved after its body.
    void stepAndSync(float dt);
    // Clears the collision flag and sets it again once after the settings' delay.
    void startCollisionDelay();
    void activateCollision() { collision_ = true; }
    bool isCollisionEnabled() const { return collision_; }
    // Ends a running drag (the listener hears it).
    void endDrag();

    void touchesBegan(const eng::TouchList& touches);
    void touchesMoved(const eng::TouchList& touches);
    void touchesEnded(const eng::TouchList& touches);
    // Gravity = (x × 10, y × 10) m/s² unless a drag is in progress or tilting is off.
    void didAccelerate(const eng::Acceleration& acceleration);
    // The world's debug shapes, when the settings give the scene its own drawing step.
    void drawDebug(eng::Renderer& renderer, const eng::AffineTransform& toWorld);

    b2World* world() const { return world_.get(); }
    b2Body* groundBody() const { return ground_; }
    const physics::MouseDrag& drag() const { return drag_; }
    const PhysicsSettings& settings() const { return settings_; }
    const DragStyle& dragStyle() const { return dragStyle_; }
    const eng::Vec2& touchPoint() const { return touchPoint_; }
    physics::PhysicsDebugDraw* debugDraw() const { return debugDraw_.get(); }

private:
    void updateTouchPoint(const eng::TouchList& touches);

    eng::Layer& owner_;
    PhysicsSettings settings_;
    PhysicsListener* listener_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<physics::PhysicsDebugDraw> debugDraw_;
    b2Body* ground_ = nullptr;
    physics::MouseDrag drag_;
    DragStyle dragStyle_;
    std::vector<b2Body*> pieces_;
    eng::Vec2 touchPoint_;
    b2Vec2 touchTarget_{0.0f, 0.0f};
    bool collision_ = true;
};
