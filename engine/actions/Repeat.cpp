/*
 * Plays one inner action a fixed number of times by splitting the progress of the whole into runs.
 * update() first ends each run that has fallen due, restarting the inner action in between, then
 * gives the current run its own progress. total_ counts finished runs, and innerRunning_ tells
 * whether the inner action still needs a stop().
 */
#include "engine/actions/IntervalActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) {
        log("Repeat: %s", action ? "a repeat count of 0" : "no action to repeat");
        return nullptr;
    }
    auto* repeat = new Repeat();
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return detail::autoreleased(repeat);
}

Repeat::~Repeat() {
    if (inner_) {
        inner_->release();
    }
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    total_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    if (innerRunning_) {
        // Cleared before the call, so a nested stop() does not stop the inner action twice.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

bool Repeat::isDone() const { return total_ >= times_; }

void Repeat::update(float t) {
    const double length = inner_->getDuration();
    // A zero-length inner action keeps this value, so all its runs happen in one update().
    unsigned due = times_;  // runs that have ended by now
    double local = 1.0;
    if (length > 0) {
        const double runs = std::clamp(static_cast<double>(t), 0.0, 1.0) * times_;
        const double slack = detail::kBoundarySlack * times_;
        // With 4 runs, t 0.625 gives runs 2.5, so due is 2 and local is 0.5. When the slack ends a
        // run slightly early, runs - due is negative and the clamp makes local 0.
        due = std::min(times_, static_cast<unsigned>(std::floor(runs + slack)));
        local = std::clamp(runs - due, 0.0, 1.0);
    }
    // End every run passed since the last frame (each with update(1)), restarting for the next.
    while (total_ < due) {
        if (!target_) {
            return;
        }
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        inner_->update(1.0f);
        if (!target_) {
            return;  // a handler in the run stopped the repeat
        }
        inner_->stop();
        innerRunning_ = false;
        ++total_;
        if (total_ < times_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
    }
    if (target_ && total_ < times_ && length > 0) {
        inner_->update(static_cast<float>(local));
    }
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

}  // namespace eng
