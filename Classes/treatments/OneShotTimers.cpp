/*
 * Keeps a list of names and keys beside the node's scheduler, which holds the callbacks. Each
 * after() first prunes entries that are no longer scheduled.
 */
#include "treatments/OneShotTimers.h"

#include "engine/core/Node.h"

#include <algorithm>

void OneShotTimers::after(const std::string& name, float seconds, std::function<void()> fire) {
    prune();
    // count_ is shared by all names: two calls for "a" on a new object get "oneshot:a#1" and
    // "oneshot:a#2".
    std::string key = "oneshot:" + name + "#" + std::to_string(++count_);
    owner_->scheduleOnce(eng::SchedulerKey(key), [fire = std::move(fire)](float) { fire(); }, seconds);
    entries_.push_back({name, std::move(key)});
}

void OneShotTimers::cancel(const std::string& name) {
    for (const Entry& e : entries_) {
        if (e.name == name) owner_->unschedule(eng::SchedulerKey(e.key));
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }),
                   entries_.end());
}

int OneShotTimers::pending(const std::string& name) const {
    // A fired timer's entry stays until the next prune(), so the scheduler is asked as well.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.name == name && owner_->isScheduled(eng::SchedulerKey(e.key));
    }));
}

void OneShotTimers::prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return !owner_->isScheduled(eng::SchedulerKey(e.key)); }),
                   entries_.end());
}
