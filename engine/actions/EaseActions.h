#pragma once
// Easing wrappers: change the progress curve of an inner interval action. The curves are the
// usual ones; each maps 0 to 0 and 1 to 1 exactly (back and elastic overshoot in between).

#include "engine/actions/Action.h"

namespace eng {

namespace easing {
float backOut(float t);        // overshoot 1.70158
float backInOut(float t);      // overshoot 1.70158 x 1.525
float elasticOut(float t, float period);
float bounceOut(float t);
float exponentialInOut(float t);
}  // namespace easing

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    ~ActionEase() override;
    ActionInterval* getInner() const { return inner_; }
protected:
    // Without an inner action: logged, false.
    bool initWithAction(ActionInterval* inner);
    // The create() of every wrapper: init with `inner`, autoreleased; nullptr if it fails.
    template <class T>
    static T* finishCreate(T* ease, ActionInterval* inner);
    ActionInterval* inner_ = nullptr;  // retained
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    void update(float t) override;
    EaseBackOut* clone() const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    void update(float t) override;
    EaseBackInOut* clone() const override;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    void update(float t) override;
    EaseElasticOut* clone() const override;
private:
    float period_ = 0.3f;
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    void update(float t) override;
    EaseBounceOut* clone() const override;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    void update(float t) override;
    EaseExponentialInOut* clone() const override;
};

}  // namespace eng
