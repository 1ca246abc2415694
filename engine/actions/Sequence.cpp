#include "engine/actions/IntervalActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    sequence->actions_.reserve(actions.size());
    sequence->ends_.reserve(actions.size());
    double end = 0;
    for (FiniteTimeAction* part : actions) {
        if (!part) {
            log("Sequence: skipping a missing part");
            continue;
        }
        part->retain();
        sequence->actions_.push_back(part);
        end += part->getDuration();
        sequence->ends_.push_back(static_cast<float>(end));
    }
    if (sequence->actions_.empty()) {
        log("Sequence: no parts");
        sequence->release();
        return nullptr;
    }
    sequence->initWithDuration(static_cast<float>(end));
    return detail::autoreleased(sequence);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* part : actions_) {
        part->release();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = -1;
    partRunning_ = false;
    partFinished_ = false;
}

void Sequence::stop() {
    if (current_ >= 0 && partRunning_) {
        partRunning_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

// Gives the current part its end (once) and stops it. A handler inside may stop this
// sequence: callers check target_ afterwards.
void Sequence::finishCurrent() {
    FiniteTimeAction* part = actions_[current_];
    if (!partFinished_) {
        partFinished_ = true;
        part->update(1.0f);
        if (!target_) {
            return;
        }
    }
    if (partRunning_) {
        partRunning_ = false;
        part->stop();
    }
}

void Sequence::update(float t) {
    if (!target_) {
        return;
    }
    const double time = std::clamp(static_cast<double>(t), 0.0, 1.0) * duration_;
    const double slack = detail::kBoundarySlack * duration_;
    const int last = static_cast<int>(actions_.size()) - 1;
    // The part whose span holds `time`; a part of zero length is passed as soon as its moment
    // comes, so an instant between two parts fires when the first one ends.
    int found = last;
    for (int i = 0; i < last; ++i) {
        if (time + slack < ends_[i]) {
            found = i;
            break;
        }
    }
    if (found < current_) {
        // Eased progress went backwards past a part boundary: restart from that part.
        if (partRunning_) {
            partRunning_ = false;
            actions_[current_]->stop();
        }
        partFinished_ = true;
        current_ = found - 1;
    }
    // Finish every part passed since the last frame, starting each one first.
    while (current_ < found) {
        if (current_ >= 0) {
            finishCurrent();
            if (!target_) {
                return;
            }
        }
        ++current_;
        actions_[current_]->startWithTarget(target_);
        partRunning_ = true;
        partFinished_ = false;
    }
    if (partFinished_) {
        return;
    }
    FiniteTimeAction* part = actions_[found];
    const double begin = found == 0 ? 0.0 : ends_[found - 1];
    const double length = part->getDuration();
    double local = length > 0 ? std::clamp((time - begin) / length, 0.0, 1.0) : 1.0;
    if (found == last && t >= 1.0f) {
        local = 1.0;  // the end of the whole is the end of the last part, whatever the rounding
    }
    partFinished_ = local >= 1.0;
    part->update(static_cast<float>(local));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const FiniteTimeAction* part : actions_) {
        copies.push_back(part->clone());
    }
    return create(copies);
}

}  // namespace eng
