/*
 * Bends the progress of a wrapped interval action: an ease runs its own clock, sends t through a
 * curve and passes the result to inner_->update(). The inner action is started and stopped with
 * the wrapper but not stepped, so its own elapsed time plays no part. The back and elastic curves
 * leave 0..1 on the way, and inner actions have to cope with that.
 */
#include "engine/actions/EaseActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/platform/Platform.h"

#include <cmath>

namespace eng {

namespace easing {

namespace {
constexpr float kOvershoot = 1.70158f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

// The ends are exact (an eased action ends precisely on its target value).

float backOut(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float u = t - 1.0f;
    // Passes the target and returns: at t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1,
    // about 1.088.
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

float backInOut(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float s = kOvershoot * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    // Shifts u to run from -1 to 0 for the second half; both formulas give 0.5 at the joint.
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

float elasticOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float s = period / 4.0f;
    // The sine swings around 1 while the power damps it. The quarter-period shift makes the sine
    // -1 at t = 0, so the curve sets out from 0.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float bounceOut(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    // This is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75. Later arcs are
    // centred on their lowest point, and the added constant is that low: at its edges the second
    // gives 0.25 + 0.75 = 1, so the pieces join.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) {
        return k * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float exponentialInOut(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float u = t * 2.0f - 1.0f;
    if (u < 0.0f) {
        return 0.5f * std::pow(2.0f, 10.0f * u);
    }
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * u));
}

}  // namespace easing

// --- the wrapper ----------------------------------------------------------------------------

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) {
        log("Ease: no action to ease");
        return false;
    }
    inner->retain();
    inner_ = inner;
    // The duration is copied once, so changing the inner action's duration later does not alter
    // the ease.
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase() {
    if (inner_) {
        inner_->release();
    }
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

template <class T>
T* ActionEase::finishCreate(T* ease, ActionInterval* inner) {
    if (!ease->initWithAction(inner)) {
        ease->release();
        return nullptr;
    }
    return detail::autoreleased(ease);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return finishCreate(new EaseBackOut(), action); }
void EaseBackOut::update(float t) { inner_->update(easing::backOut(t)); }
// The inner action is cloned too, since it holds a single target that two eases cannot share.
EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return finishCreate(new EaseBackInOut(), action);
}
void EaseBackInOut::update(float t) { inner_->update(easing::backInOut(t)); }
EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    // The negated test also catches NaN; elasticOut() divides by the period.
    if (!(period > 0.0f)) {
        log("EaseElasticOut: period %f is not positive; using 0.3", static_cast<double>(period));
        period = 0.3f;
    }
    EaseElasticOut* ease = finishCreate(new EaseElasticOut(), action);
    if (ease) {
        ease->period_ = period;
    }
    return ease;
}
void EaseElasticOut::update(float t) { inner_->update(easing::elasticOut(t, period_)); }
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return finishCreate(new EaseBounceOut(), action);
}
void EaseBounceOut::update(float t) { inner_->update(easing::bounceOut(t)); }
EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return finishCreate(new EaseExponentialInOut(), action);
}
void EaseExponentialInOut::update(float t) { inner_->update(easing::exponentialInOut(t)); }
EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_->clone()); }

}  // namespace eng
