#pragma once
// Base classes of actions. An action changes its target over time; `update(t)` receives the
// eased progress 0..1 of finite actions.
//
// Lifetimes: create() and clone() hand back autoreleased actions. The action manager retains
// the actions it runs; composite actions (sequence, spawn, repeat, easing) retain their parts.
// An action does not own its target.

#include "engine/core/Ref.h"

namespace eng {

class Node;

class ActionManager;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const;
    // Called once per frame with the frame delta.
    virtual void step(float dt);
    // Progress 0..1 (finite actions).
    virtual void update(float t);
    // A fresh copy that has not started (for repeats and reuse).
    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = -1;

private:
    friend class ActionManager;
    // The node whose action list holds this action (set and cleared by the action manager),
    // so stopping by pointer finds the list at once and a second run of the same object is
    // caught.
    const Node* managedBy_ = nullptr;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// Time-driven action: elapsed / duration becomes update(t), clamped to 0..1. The first step
// after a start counts as time 0 (the action shows its start state in the frame it begins);
// a zero-length action finishes on that first step with update(1).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    // Seconds since the start, unrounded (repeats carry the overshoot of a loop over).
    double elapsedSeconds() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    // Negative or non-finite durations are logged and become 0.
    bool initWithDuration(float duration);
    // Seconds are summed in double: actions of a day's length (a hop every second for
    // 100000 s) keep frame precision.
    double elapsed_ = 0;
    bool firstTick_ = true;
};

// Happens at once (show, hide, place, call a handler).
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    bool done_ = false;
};

}  // namespace eng
