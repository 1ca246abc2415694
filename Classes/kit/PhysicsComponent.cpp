/*
 * Runs a scene's Box2D world on behalf of its layer, taking points from the scene and handing
 * metres to Box2D. createWorld comes first, since the building methods return null without a
 * world; the ground body is set next, because drags need both. Touches then pass through
 * updateTouchPoint to drag_, whose joint pulls the picked body while stepAndSync advances the
 * world and moves the sprites. The world owns the bodies, and pieces_ and ground_ only point at
 * them, so a piece has to leave pieces_ before its body is destroyed.
 */
#include "kit/PhysicsComponent.h"

#include "kit/FiniteBodies.h"
#include "kit/PhysicsWorld.h"
#include "kit/ShapeCache.h"

#include "frame/GameGlobals.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"

#include <algorithm>

namespace {

// A table length in points on this window.
float inPoints(const walls::Length& length) {
    // Read on each call, so a length follows the window's current size: 0.5 of Width in a window
    // 800 points wide is 400.
    const eng::Director& director = eng::Director::instance();
    const eng::Size win = director.getWinSize();
    switch (length.unit) {
        case walls::Unit::Points: return length.value;
        case walls::Unit::Width: return length.value * win.width;
        case walls::Unit::Height: return length.value * win.height;
        case walls::Unit::DesignX: return DesignSpace::x(length.value);
        case walls::Unit::DesignY: return DesignSpace::y(length.value);
        case walls::Unit::VisibleWidth: return length.value * director.getVisibleSize().width;
        case walls::Unit::VisibleHeight: return length.value * director.getVisibleSize().height;
    }
    // Reached only by a unit outside the enum's listed values, which is then taken as points.
    return length.value;
}

// The result points at `shape` without copying it, so the shape must live until CreateFixture,
// which makes its own clone. That is why callers can build the shape on the stack.
b2FixtureDef fixtureDef(const b2Shape& shape, const FixtureStyle& style) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = style.density;
    fixture.friction = style.friction;
    fixture.restitution = style.restitution;
    fixture.filter.categoryBits = style.categoryBits;
    fixture.filter.maskBits = style.maskBits;
    fixture.filter.groupIndex = style.groupIndex;
    return fixture;
}

// The scheduler key of the collision delay on the owner.
constexpr const char* kCollisionDelayKey = "PhysicsComponent.activateCollision";

}  // namespace

PhysicsComponent::PhysicsComponent(eng::Layer& owner, const PhysicsSettings& settings, PhysicsListener* listener)
    : owner_(owner), settings_(settings), listener_(listener) {}

PhysicsComponent::~PhysicsComponent() {
    // The joint and bodies go with the world; the sprites are the owner's children.
    drag_.forget();
}

void PhysicsComponent::createWorld() {
    world_ = physics::createWorld(settings_.gravity);
    if (settings_.debugRenderer) {
        // The world keeps only a raw pointer to the renderer, so debugDraw_ has to stay alive as
        // long as the world may draw.
        debugDraw_ = std::make_unique<physics::PhysicsDebugDraw>(physics::kPtmRatio);
        world_->SetDebugDraw(debugDraw_.get());
    }
}

b2Body* PhysicsComponent::addWall(float halfWidth, float halfHeight, float x, float y) {
    if (!world_) return nullptr;
    return physics::addWallBody(*world_, halfWidth, halfHeight, x, y, settings_.wallGroup);
}

void PhysicsComponent::addWalls(const walls::Row* rows, size_t count, float lowerBy) {
    for (size_t i = 0; i < count; ++i) {
        const walls::Row& row = rows[i];
        // `lowerBy` is subtracted after the conversion, so it is in points whatever the row's
        // unit: a centre at 100 with lowerBy 20 lands at 80.
        b2Body* wall = addWall(inPoints(row.halfWidth), inPoints(row.halfHeight), inPoints(row.x),
                               inPoints(row.y) - lowerBy);
        // If several rows are marked as ground, the last one wins.
        if (row.ground) setGroundBody(wall);
    }
}

void PhysicsComponent::setGroundBody(b2Body* ground) {
    ground_ = ground;
    physics::DragSettings drag{settings_.maxForce, settings_.frequencyHz, settings_.dampingRatio};
    // Hands over the current world pointer, so the world must already exist; with a null world or
    // ground, each later begin() returns false and nothing can be dragged.
    drag_.setup(world_.get(), ground_, drag);
}

b2BodyDef PhysicsComponent::pieceBodyDef() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.angle = 0.0f;
    def.linearDamping = 0.0f;
    def.angularDamping = 0.0f;
    def.allowSleep = true;
    def.awake = true;
    def.fixedRotation = false;
    // A bullet gets continuous collision against other dynamic bodies too, so a piece pulled fast
    // by the finger does not tunnel through another one.
    def.bullet = true;
    def.enabled = true;
    def.gravityScale = 1.0f;
    return def;
}

b2Body* PhysicsComponent::createBody(eng::Node* sprite, float x, float y, const char* shapeFile,
                                     const std::string& shapeName, const b2BodyDef& overrides) {
    if (!world_) return nullptr;
    ShapeCache& shapes = ShapeCache::instance();
    // The file is loaded before the body is made, so that `shapeName` can be looked up below.
    shapes.addShapesWithFile(shapeFile);
    b2BodyDef def = overrides;
    // Position and user data replace whatever `overrides` holds; its other settings are kept.
    def.position.Set(x * physics::kMetresPerPoint, y * physics::kMetresPerPoint);
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = world_->CreateBody(&def);
    shapes.addFixturesToBody(body, shapeName);
    return body;
}

b2Body* PhysicsComponent::createStaticBody() {
    if (!world_) return nullptr;
    // A default b2BodyDef is static, so no type needs setting.
    b2BodyDef def;
    def.position.Set(0, 0);
    return world_->CreateBody(&def);
}

b2Fixture* PhysicsComponent::addEdge(b2Body* body, const eng::Vec2& from, const eng::Vec2& to,
                                     const FixtureStyle& style) {
    if (!body) return nullptr;
    b2EdgeShape shape;
    shape.SetTwoSided(physics::toMetres(from), physics::toMetres(to));
    const b2FixtureDef fixture = fixtureDef(shape, style);
    return body->CreateFixture(&fixture);
}

b2Body* PhysicsComponent::createBoxBody(eng::Node* sprite, float x, float y, float halfWidth, float halfHeight,
                                        const b2BodyDef& overrides, const FixtureStyle& style) {
    if (!world_) return nullptr;
    b2BodyDef def = overrides;
    def.position = physics::toMetres(eng::Vec2(x, y));
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = world_->CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half extents, as this method does, so only the unit changes.
    box.SetAsBox(halfWidth * physics::kMetresPerPoint, halfHeight * physics::kMetresPerPoint);
    const b2FixtureDef fixture = fixtureDef(box, style);
    body->CreateFixture(&fixture);
    return body;
}

b2Body* PhysicsComponent::addPiece(eng::Node* sprite, float x, float y, const char* shapeFile,
                                   const std::string& shapeName, const b2BodyDef& def) {
    b2Body* body = createBody(sprite, x, y, shapeFile, shapeName, def);
    // Without a world there is no body, and a null must not be counted by piecesLeft().
    if (body) pieces_.push_back(body);
    return body;
}

// Only compares pointers, so a body that is not in the list, or is listed no longer, changes
// nothing.
void PhysicsComponent::retirePiece(b2Body* body) {
    pieces_.erase(std::remove(pieces_.begin(), pieces_.end(), body), pieces_.end());
}

void PhysicsComponent::destroyPiece(b2Body* body) {
    if (!world_ || !body) return;
    // The drag ends first because DestroyBody also destroys the joints on the body, which would
    // leave drag_ holding a dead joint. The listener thus hears of the end while the body still
    // exists. Box2D does not allow any of this during a world step.
    if (drag_.draggedBody() == body) endDrag();
    retirePiece(body);
    world_->DestroyBody(body);
}

bool PhysicsComponent::isPiece(const b2Body* body) const {
    return std::find(pieces_.begin(), pieces_.end(), body) != pieces_.end();
}

b2Body* PhysicsComponent::bodyOf(const eng::Node* sprite) const {
    // Walls carry no sprite, so a null sprite is turned away here instead of matching one of them.
    // The search covers all bodies of the world, so obstacles and retired pieces are found too.
    if (!world_ || !sprite) return nullptr;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (physics::spriteOf(body) == sprite) return body;
    }
    return nullptr;
}

void PhysicsComponent::stepAndSync(float dt) {
    if (!world_) return;
    // With a fixed step the world advances by the same amount per call: at 0.016 s, a frame of
    // 0.033 s still moves it only 0.016 s.
    FiniteBodies::step(*world_, settings_.fixedStep > 0.0f ? settings_.fixedStep : dt, settings_.velocityIterations,
                       settings_.positionIterations);
    physics::syncSprites(*world_);
}

void PhysicsComponent::startCollisionDelay() {
    // collision_ starts out true, so a scene that never calls this has its checks on from the
    // beginning. The callback captures this component, which must still exist when the delay runs
    // out.
    collision_ = false;
    owner_.scheduleOnce(kCollisionDelayKey, [this](float) { activateCollision(); }, settings_.collisionDelay);
}

void PhysicsComponent::endDrag() {
    // end() returns true only when it destroyed a joint, so the listener hears once per drag. The
    // drag is already cleared by then, and a listener that calls endDrag again does nothing.
    if (drag_.end() && listener_) listener_->onDragEnded();
}

// Callers must rule out an empty list first, since front() needs an element. Only the first touch
// counts; its point is kept in points for picking and in metres for the joint.
void PhysicsComponent::updateTouchPoint(const eng::TouchList& touches) {
    touchPoint_ = owner_.convertToNodeSpace(touches.front()->getLocation());
    touchTarget_ = physics::toMetres(touchPoint_);
}

void PhysicsComponent::touchesBegan(const eng::TouchList& touches) {
    // `drags` needs testing only here: without a running drag, moveTo and endDrag have no effect.
    if (touches.empty() || !world_ || !settings_.drags) return;
    updateTouchPoint(touches);
    // A second finger ends the running drag first: never more than one joint.
    endDrag();
    b2Body* body = physics::pickBody(*world_, touchPoint_, dragStyle_.pickRule);
    if (!body || !drag_.begin(body)) return;
    if (dragStyle_.pickSound) eng::AudioPlayer::instance().playEffect(dragStyle_.pickSound, false);
    // Called once the joint exists, so the listener can already end this drag from inside the
    // callback.
    if (listener_) listener_->onPiecePicked(body);
}

void PhysicsComponent::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty() || !world_) return;
    updateTouchPoint(touches);
    drag_.moveTo(touchTarget_);
}

void PhysicsComponent::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty() || !world_) return;
    updateTouchPoint(touches);
    // The lifted finger is not matched to the one that picked the piece: any touch that ends stops
    // the drag.
    endDrag();
}

void PhysicsComponent::didAccelerate(const eng::Acceleration& acceleration) {
    if (!world_) return;
    physics::applyTiltGravity(*world_, acceleration.x, acceleration.y, drag_.isDragging(), isAccelometerEnabled);
}

void PhysicsComponent::drawDebug(eng::Renderer& renderer, const eng::AffineTransform& toWorld) {
    // Drawn from the owner's own step, before its children: the outlines lie under the pictures.
    if (settings_.ownDrawingStep && debugDraw_ && world_) debugDraw_->drawWorld(*world_, renderer, toWorld);
}
