#include "kit/MouseDrag.h"

#include <cmath>

namespace physics {

void MouseDrag::setup(b2World* world, b2Body* ground, const DragSettings& settings) {
    world_ = world;
    ground_ = ground;
    settings_ = settings;
}

bool MouseDrag::begin(b2Body* body) {
    if (!world_ || !ground_ || !body) return false;
    end();
    b2MouseJointDef def;
    def.bodyA = ground_;
    def.bodyB = body;
    def.target = body->GetWorldCenter();
    def.collideConnected = false;
    def.maxForce = settings_.maxForce;
    // Box2D 2.4 takes a stiffness and a damping; they come from the frequency and damping
    // ratio the scenes are tuned with.
    b2LinearStiffness(def.stiffness, def.damping, settings_.frequencyHz, settings_.dampingRatio, ground_, body);
    joint_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
    body->SetAwake(true);
    dragging_ = true;
    return true;
}

void MouseDrag::moveTo(const b2Vec2& target) {
    // A target that is not a number (a touch through a broken layer transform) would make the
    // joint's force, and then the body, not a number too: the drag keeps its last target.
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return;
    if (dragging_ && joint_) joint_->SetTarget(target);
}

bool MouseDrag::end() {
    if (!joint_ || !dragging_) {
        return false;
    }
    dragging_ = false;
    world_->DestroyJoint(joint_);
    joint_ = nullptr;
    return true;
}

// Has to replace end() once Box2D has freed the joint along with a body or the world, since
// DestroyJoint would then work on freed memory.
void MouseDrag::forget() {
    joint_ = nullptr;
    dragging_ = false;
}

}  // namespace physics
