#pragma once
// Actions over time: move, scale, rotate, fade, tint, jump, delay, sequence, spawn, repeat.
// Every create() returns an autoreleased action (nullptr on bad arguments: a missing inner
// action or part; a negative duration is logged and taken as 0).
//
// Units: points, degrees clockwise, opacity and colour channels 0..255, seconds.
// The "by" moves (MoveBy, JumpBy) are relative: each frame they add their own change to
// wherever the node is, so they stack with other actions and with direct setPosition calls.

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <initializer_list>
#include <vector>

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
protected:
    Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
protected:
    Vec2 delta_, start_, previous_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the scale at start by (sx, sy).
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
protected:
    float byX_ = 1, byY_ = 1, startX_ = 1, startY_ = 1;
};

// Rotates to an angle the short way round (at most 180 degrees; exactly 180 turns clockwise).
// It ends on the given angle itself (350 -> 10 turns +20 and ends at 10, not 370).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
protected:
    float target_deg_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
protected:
    float by_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
protected:
    uint8_t from_ = 255, to_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
protected:
    Color3B from_, to_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
protected:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Parabolic hops: `jumps` arcs of `height` points while moving by `delta`. Each hop peaks at
// its middle and lands back on the straight line from start to end.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
protected:
    Vec2 start_, delta_, previous_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
protected:
    Vec2 end_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
    DelayTime* clone() const override;
};

// Runs its parts one after another. Each part starts when the one before ends, gets update(1)
// once when its time has passed (even inside one long frame) and is stopped then; instant
// parts happen exactly once, at their moment.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    ~Sequence() override;
protected:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<float> ends_;                 // cumulative end time of each part, in seconds
    int current_ = -1;
private:
    void finishCurrent();
    bool partRunning_ = false;   // the current part is started and not yet stopped
    bool partFinished_ = false;  // the current part has had update(1)
};

// Runs its parts together; lasts as long as the longest. A shorter part gets update(1) once
// at its own end and then waits.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    ~Spawn() override;
protected:
    std::vector<FiniteTimeAction*> actions_;  // retained
private:
    std::vector<unsigned char> finished_;  // per part: shorter part already ended
};

// Runs the inner action `times` times (at least once); each run ends with update(1).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Repeat* clone() const override;
    ~Repeat() override;
protected:
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned times_ = 1;
    unsigned total_ = 0;
private:
    bool innerRunning_ = false;
};

// Restarts the inner action each time it ends, without allocating. The time a frame runs past
// the end of a loop counts towards the next loop, so the period holds over any number of
// loops. An inner action of zero length runs once per frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    ~RepeatForever() override;
protected:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace eng
