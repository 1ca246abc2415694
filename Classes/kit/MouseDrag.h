#pragma once
// Dragging a body with the finger through a Box2D mouse joint.
//
// The joint runs from the scene's ground body to the picked body. Its target starts at the
// picked body's centre of mass (the piece does not jump to the finger) and follows the touch
// afterwards. There is never more than one joint: begin() ends a running drag first.
// The world owns the joint; MouseDrag only remembers it.

#include <box2d/box2d.h>

namespace physics {

// A scene's drag settings: maximum force (N), spring frequency (Hz), damping ratio.
struct DragSettings {
    float maxForce = 50000.0f;
    float frequencyHz = 100.0f;
    float dampingRatio = 0.0f;
};

class MouseDrag {
public:
    MouseDrag() = default;
    MouseDrag(const MouseDrag&) = delete;
    MouseDrag& operator=(const MouseDrag&) = delete;

    void setup(b2World* world, b2Body* ground, const DragSettings& settings);

    // Starts dragging `body` (a running drag is ended first). False without world or ground.
    bool begin(b2Body* body);
    // Moves the joint's target (metres) while a drag runs.
    void moveTo(const b2Vec2& target);
    // Ends the drag: flag cleared, joint destroyed. False when none was running.
    bool end();
    // Forgets the joint without destroying it (its body was destroyed, which took the joint).
    void forget();

    bool isDragging() const { return dragging_; }
    b2MouseJoint* joint() const { return joint_; }
    b2Body* draggedBody() const { return joint_ ? joint_->GetBodyB() : nullptr; }
    const DragSettings& settings() const { return settings_; }

private:
    b2World* world_ = nullptr;
    b2Body* ground_ = nullptr;
    b2MouseJoint* joint_ = nullptr;
    bool dragging_ = false;
    DragSettings settings_;
};

}  // namespace physics
