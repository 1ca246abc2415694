/*
 * Runs several actions side by side on one target, for as long as the longest of them lasts.
 * create() retains the parts, startWithTarget() clears the finished_ flags before starting them,
 * and update() turns the overall progress into progress for the parts still running. finished_
 * runs parallel to actions_, so the two must keep the same length and order.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace eng {

// Null entries are skipped; when nothing is left the result is null, so callers have to check it.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    spawn->actions_.reserve(actions.size());
    float longest = 0;
    for (FiniteTimeAction* part : actions) {
        if (!part) {
            log("Spawn: skipping a missing part");
            continue;
        }
        part->retain();
        spawn->actions_.push_back(part);
        longest = std::max(longest, part->getDuration());
    }
    if (spawn->actions_.empty()) {
        log("Spawn: no parts");
        spawn->release();
        return nullptr;
    }
    spawn->finished_.assign(spawn->actions_.size(), 0);
    spawn->initWithDuration(longest);
    return detail::autoreleased(spawn);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* part : actions_) {
        part->release();
    }
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), 0);
    for (FiniteTimeAction* part : actions_) {
        part->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (FiniteTimeAction* part : actions_) {
        part->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    const double slack = detail::kBoundarySlack * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A handler in one part may stop the whole spawn.
        if (!target_) {
            return;
        }
        // A finished part already got its final 1.0 and is not updated again until the next start.
        if (finished_[i]) {
            continue;
        }
        FiniteTimeAction* part = actions_[i];
        const float length = part->getDuration();
        if (length >= duration_) {
            part->update(t);  // the longest part follows the (possibly eased) progress as is
            continue;
        }
        // A shorter part runs at its own pace and then holds its end.
        double local = length > 0 ? time / length : 1.0;
        // With a duration of 4 and a part of length 2, t = 0.25 gives time 1 and local 0.5; from t
        // = 0.5 the part gets 1.0 once. The slack lets a time just short of the end count as the
        // end.
        if (time + slack >= length) {
            local = 1.0;
            finished_[i] = 1;
        }
        // Easing may push t below zero; a shorter part then stays at its start.
        part->update(static_cast<float>(std::max(local, 0.0)));
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const FiniteTimeAction* part : actions_) {
        copies.push_back(part->clone());
    }
    return create(copies);
}

}  // namespace eng
