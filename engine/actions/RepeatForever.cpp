#include "engine/actions/IntervalActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/platform/Platform.h"

#include <cmath>

namespace eng {

namespace {
// A frame longer than this many loops (the app coming back after a long pause) skips whole
// loops instead of replaying each one; the phase still carries over.
constexpr double kMaxLoopsPerStep = 100;
}  // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->inner_ = action;
    repeat->initWithDuration(0.0f);
    return detail::autoreleased(repeat);
}

RepeatForever::~RepeatForever() {
    if (inner_) {
        inner_->release();
    }
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) {
        return;
    }
    inner_->step(dt);
    const double period = inner_->getDuration();
    if (period <= 0) {
        // Nothing to carry over: restart now, run again next frame (never loop in one step).
        if (target_ && inner_->isDone()) {
            inner_->stop();
            inner_->startWithTarget(target_);
        }
        return;
    }
    // Reuse the same inner action: restart it and hand it the time past the loop's end.
    while (target_ && inner_->isDone()) {
        double extra = inner_->elapsedSeconds() - period;
        if (extra > period * kMaxLoopsPerStep) {
            extra = std::fmod(extra, period);
        }
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(0.0f);  // time 0 of the new loop
        if (!target_ || extra <= 0) {
            return;
        }
        inner_->step(static_cast<float>(extra));
    }
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

}  // namespace eng
