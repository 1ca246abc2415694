/*
 * Supplies the do-nothing defaults of the base action and the clocks of timed and instant ones.
 * startWithTarget() rearms the action, step() turns frame time into progress for update(), and
 * isDone() gives its useful answer after that step. The same object can therefore run again after
 * a new start.
 */
#include "engine/actions/Action.h"

#include "engine/platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        log("Action: duration %f is not a time; using 0", static_cast<double>(duration));
        duration = 0.0f;
    }
    duration_ = duration;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ >= duration_; }

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        // The first dt is ignored: a 1 s action stepped by 0.5 gets progress 0, 0.5 and 1, and is
        // done on its third step.
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    const double t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0;
    update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Done before the handler runs: a handler that looks at its own action sees it finished.
    done_ = true;
    update(1.0f);
}

}  // namespace eng
