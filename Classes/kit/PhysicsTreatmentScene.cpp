/*
 * Runs a treatment whose pieces are bodies in a Box2D world, set up from the physics row found
 * under the scene's class name. initPhysicsTreatment() has to succeed before createWorld(), which
 * reads that row; walls, ground and pieces come after, since they need the world. stepAndSync()
 * advances the bodies and then moves their sprites. Touches are converted to this layer's space,
 * pick a body and drive the mouse joint, and the settings button can be hidden while the drag
 * lasts.
 */
#include "kit/PhysicsTreatmentScene.h"

#include "kit/PhysicsWorld.h"
#include "kit/ShapeCache.h"

#include "frame/GameGlobals.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/render/MenuItemImage.h"

namespace {

// A table length in points on this window.
float inPoints(const walls::Length& length) {
    const eng::Director& director = eng::Director::instance();
    const eng::Size win = director.getWinSize();
    switch (length.unit) {
        case walls::Unit::Points: return length.value;
        case walls::Unit::Width: return length.value * win.width;
        case walls::Unit::Height: return length.value * win.height;
        // Stretches a 768 x 1024 layout to the window: 384 DesignX on a 1536-point-wide window
        // gives 768 points.
        case walls::Unit::DesignX: return length.value * win.width / 768;
        case walls::Unit::DesignY: return length.value * win.height / 1024;
        case walls::Unit::VisibleWidth: return length.value * director.getVisibleSize().width;
        case walls::Unit::VisibleHeight: return length.value * director.getVisibleSize().height;
    }
    return length.value;
}

}  // namespace

PhysicsTreatmentScene::~PhysicsTreatmentScene() {
    // The joint and bodies go with the world; the sprites are this layer's children.
    drag_.forget();
}

bool PhysicsTreatmentScene::initPhysicsTreatment(const char* className) {
    if (!initTreatment(className)) return false;
    physicsInfo_ = TreatmentTable::findPhysics(className);
    // A class without a physics row fails here although the base set-up has already succeeded.
    return physicsInfo_ != nullptr;
}

void PhysicsTreatmentScene::createWorld() {
    world_ = physics::createWorld(physicsInfo_->gravity);
    if (physicsInfo_->debugRenderer) {
        debugDraw_ = std::make_unique<physics::PhysicsDebugDraw>(physics::kPtmRatio);
        world_->SetDebugDraw(debugDraw_.get());
    }
}

b2Body* PhysicsTreatmentScene::addWall(float halfWidth, float halfHeight, float x, float y) {
    if (!world_) return nullptr;
    // onlyWallsLeft() compares this count with the world's bodies, so a static body made any other
    // way is not counted and keeps that test false.
    ++wallCount_;
    return physics::addWallBody(*world_, halfWidth, halfHeight, x, y, physicsInfo_->wallGroup);
}

void PhysicsTreatmentScene::addWalls(const walls::Row* rows, size_t count, float lowerBy) {
    for (size_t i = 0; i < count; ++i) {
        const walls::Row& row = rows[i];
        // lowerBy is in plain points and does not scale with the window as the row's own lengths
        // can.
        b2Body* wall = addWall(inPoints(row.halfWidth), inPoints(row.halfHeight), inPoints(row.x),
                               inPoints(row.y) - lowerBy);
        if (row.ground) setGroundBody(wall);
    }
}

bool PhysicsTreatmentScene::onlyWallsLeft() const {
    // With four walls and two pieces the world holds six bodies, and the test turns true once both
    // pieces are destroyed. It is just as true before the first piece is added.
    return world_ && physics::bodyCount(*world_) == wallCount_;
}

void PhysicsTreatmentScene::setGroundBody(b2Body* ground) {
    ground_ = ground;
    physics::DragSettings settings{physicsInfo_->maxForce, physicsInfo_->frequencyHz, physicsInfo_->dampingRatio};
    drag_.setup(world_.get(), ground_, settings);
}

void PhysicsTreatmentScene::startCollisionDelay() {
    // This flag does not reach Box2D: the bodies collide from the first step whatever it says.
    collision_ = false;
    scheduleOnce(&PhysicsTreatmentScene::activateCollision, physicsInfo_->collisionDelay);
}

void PhysicsTreatmentScene::activateCollision(float) { collision_ = true; }

void PhysicsTreatmentScene::enableTiltGravity() { setAccelerometerEnabled(true); }

void PhysicsTreatmentScene::didAccelerate(const eng::Acceleration& acceleration) {
    // Tilt events that arrive before createWorld() are dropped.
    if (!world_) return;
    physics::applyTiltGravity(*world_, acceleration.x, acceleration.y, drag_.isDragging(), isAccelometerEnabled);
}

b2BodyDef PhysicsTreatmentScene::pieceBodyDef() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.angle = 0.0f;
    def.linearDamping = 0.0f;
    def.angularDamping = 0.0f;
    // A resting piece may fall asleep, which is why MouseDrag::begin() wakes the body it picks.
    def.allowSleep = true;
    def.awake = true;
    def.fixedRotation = false;
    def.bullet = true;
    def.enabled = true;
    def.gravityScale = 1.0f;
    return def;
}

b2Body* PhysicsTreatmentScene::createPieceBody(eng::Node* sprite, float x, float y, const char* shapeFile,
                                               const std::string& shapeName, const b2BodyDef& overrides) {
    if (!world_) return nullptr;
    ShapeCache& shapes = ShapeCache::instance();
    shapes.addShapesWithFile(shapeFile);
    b2BodyDef def = overrides;
    def.position.Set(x * physics::kMetresPerPoint, y * physics::kMetresPerPoint);
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = world_->CreateBody(&def);
    shapes.addFixturesToBody(body, shapeName);
    return body;
}

b2Body* PhysicsTreatmentScene::bodyOf(const eng::Node* sprite) const {
    // A null sprite would match the first body that carries none, such as a wall, so it is
    // refused.
    if (!world_ || !sprite) return nullptr;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (physics::spriteOf(body) == sprite) return body;
    }
    return nullptr;
}

void PhysicsTreatmentScene::stepAndSync(float dt) {
    if (!world_) return;
    physics::stepWorld(*world_, dt);
    // Comes after the step, or the pictures would trail their bodies by one frame.
    physics::syncSprites(*world_);
}

void PhysicsTreatmentScene::endDrag() {
    // Brings the button back only when a drag was really running, whether or not the drag style
    // had hidden it.
    if (drag_.end()) showSettingsButton(true);
}

void PhysicsTreatmentScene::updateTouchPoint(const eng::TouchList& touches) {
    // Callers have already turned away an empty list, on which front() would be undefined. Further
    // touches in the list are ignored.
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    touchTarget_ = physics::toMetres(touchPoint_);
}

void PhysicsTreatmentScene::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty() || !world_ || !physicsInfo_->drags) return;
    updateTouchPoint(touches);
    // A second finger ends the running drag first: never more than one joint.
    endDrag();
    b2Body* body = physics::pickBody(*world_, touchPoint_, dragStyle_.pickRule);
    if (!body || !drag_.begin(body)) return;
    // Has to follow endDrag() above, which shows the button again when a second finger takes over
    // from a running drag.
    if (dragStyle_.hideSettingsWhileDragging) showSettingsButton(false);
    if (dragStyle_.pickSound) eng::AudioPlayer::instance().playEffect(dragStyle_.pickSound, false);
    // The joint already exists here, so an override can rely on the drag being in progress.
    onPiecePicked(body);
}

void PhysicsTreatmentScene::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty() || !world_) return;
    updateTouchPoint(touches);
    drag_.moveTo(touchTarget_);
}

void PhysicsTreatmentScene::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty() || !world_) return;
    updateTouchPoint(touches);
    endDrag();
    // Called after the drag has ended, and also when the lifted finger held no piece.
    onTouchEnded();
}

void PhysicsTreatmentScene::draw(eng::Renderer& renderer, const eng::AffineTransform& toWorld) {
    // The base class draws first, so the outlines lie over whatever it draws itself.
    TreatmentScene::draw(renderer, toWorld);
    // The layer draws before its children: the outlines lie under the scene's pictures.
    if (physicsInfo_ && physicsInfo_->ownDrawingStep && debugDraw_ && world_) {
        debugDraw_->drawWorld(*world_, renderer, toWorld);
    }
}
