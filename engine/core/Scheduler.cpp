/*
 * Drives per-node updates and timers from update(dt). A node has one entry holding its timers,
 * update flag and pause flag; the map finds it by node, and order_ points at the same entries to
 * give a fixed running order. A pass makes the update() calls first and runs the timers after
 * them. Handlers may schedule and unschedule in between, because removal only marks things while a
 * pass runs and the memory is freed at its end.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Float frame times summed over many frames land a hair short of round intervals
// (60 frames of 1/60 s); this slack makes such a timer fire on the frame it is due.
constexpr double kDueSlack = 1e-6;
}  // namespace

bool Scheduler::isLive(const Entry& entry) {
    if (entry.hasUpdate) {
        return true;
    }
    for (const auto& timer : entry.timers) {
        if (!timer->removed) {
            return true;
        }
    }
    return false;
}

Scheduler::Entry* Scheduler::findEntry(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : const_cast<Entry*>(&it->second);
}

// The paused argument counts only for a new or emptied entry; a live one keeps its own state,
// which pauseTarget() and resumeTarget() change. An emptied entry is still in order_, so it is
// reused in place and not pushed a second time.
Scheduler::Entry& Scheduler::entryFor(Node* target, bool paused) {
    auto [it, inserted] = entries_.try_emplace(target);
    Entry& entry = it->second;
    if (inserted) {
        entry.target = target;
        entry.paused = paused;
        order_.push_back(&entry);
    } else if (!isLive(entry)) {
        // A leftover of an earlier owner of this address, or of all timers gone: start afresh.
        entry.target = target;
        entry.paused = paused;
    }
    return entry;
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const SchedulerKey& key) const {
    Entry* entry = findEntry(target);
    if (!entry) {
        return nullptr;
    }
    for (const auto& timer : entry->timers) {
        // A removed timer may linger until the pass ends; skipping it here frees its key for a new
        // timer at once.
        if (!timer->removed && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const SchedulerKey& key, std::function<void(float)> handler,
                         float interval, unsigned repeat, float delay, bool paused) {
    if (!target || !handler) {
        return;
    }
    // A negative interval becomes 0, which makes the timer due on every frame it runs.
    const double safeInterval = std::max(0.0, static_cast<double>(interval));
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = safeInterval;  // scheduling again only changes the interval
        return;
    }
    Entry& entry = entryFor(target, paused);
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->handler = std::move(handler);
    timer->interval = safeInterval;
    timer->repeat = repeat;
    timer->delay = std::max(0.0, static_cast<double>(delay));
    timer->useDelay = delay > 0.0f;
    // Added by a handler in pass 5, the timer carries 5 and is skipped until pass 6; added between
    // frames, it carries the number of the finished pass and can run in the next one.
    timer->bornPass = pass_;
    entry.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const SchedulerKey& key) {
    if (Timer* timer = findTimer(target, key)) {
        timer->removed = true;
        purgeEntry(target);
    }
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    for (auto& timer : entry->timers) {
        timer->removed = true;
    }
    entry->hasUpdate = false;
    purgeEntry(target);
}

bool Scheduler::isScheduled(const Node* target, const SchedulerKey& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (!target) {
        return;
    }
    Entry& entry = entryFor(target, paused);
    if (!entry.hasUpdate) {
        entry.hasUpdate = true;
        entry.updateBornPass = pass_;
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Entry* entry = findEntry(target)) {
        entry->hasUpdate = false;
        purgeEntry(target);
    }
}

void Scheduler::pauseTarget(Node* target) {
    if (Entry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void Scheduler::resumeTarget(Node* target) {
    if (Entry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

bool Scheduler::isTargetPaused(const Node* target) const {
    const Entry* entry = findEntry(target);
    return entry && entry->paused;
}

void Scheduler::update(float dt) {
    updating_ = true;
    ++pass_;
    // Targets added by handlers during this pass wait for the next one.
    const size_t count = order_.size();
    // Going by index keeps the loop valid when a handler's new target makes order_ grow and move
    // its storage.
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *order_[i];
        if (entry.hasUpdate && !entry.paused && entry.updateBornPass != pass_) {
            RetainGuard keep(entry.target);
            entry.target->update(dt);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *order_[i];
        // The flag is read anew here, so a target paused by an update() call above gets no timers
        // in this same pass.
        if (!entry.paused) {
            runTimers(entry, dt);
        }
    }
    updating_ = false;
    if (needsPurge_) {
        purgeRemoved();
    }
}

void Scheduler::runTimers(Entry& entry, float dt) {
    // Index loop: a handler may add timers to this very list.
    for (size_t i = 0; i < entry.timers.size(); ++i) {
        Timer& timer = *entry.timers[i];
        if (timer.removed || timer.bornPass == pass_ || entry.paused) {
            continue;
        }
        fireIfDue(entry, timer, dt);
    }
}

void Scheduler::fireIfDue(Entry& entry, Timer& timer, float dt) {
    timer.elapsed += dt;
    const double due = timer.useDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kDueSlack < due) {
        return;
    }
    const float passed = static_cast<float>(timer.elapsed);
    // Keep the phase, but a long frame fires only once: drop whole intervals it skipped.
    timer.elapsed -= due;
    if (timer.interval <= 0.0) {
        timer.elapsed = 0.0;
    } else if (timer.elapsed >= timer.interval) {
        // With an interval of 0.5 and 1.7 elapsed, 1.2 is left after the subtraction and 0.2 after
        // fmod, so the next fire is due 0.3 later; the handler still receives 1.7.
        timer.elapsed = std::fmod(timer.elapsed, timer.interval);
    }
    timer.useDelay = false;
    ++timer.timesFired;
    // repeat counts the fires after the first: with 2, the third fire brings timesFired to 3 and
    // ends the timer.
    if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) {
        // Marked before the call so the handler may schedule itself anew.
        timer.removed = true;
        needsPurge_ = true;
    }
    RetainGuard keep(entry.target);
    // The timer outlives its own handler even when it is unscheduled from inside it, since purging
    // waits while updating_ is set.
    timer.handler(passed);
}

void Scheduler::purgeEntry(const Node* target) {
    if (updating_) {
        needsPurge_ = true;  // the update loop holds references; tidy up after it
        return;
    }
    auto it = entries_.find(target);
    if (it == entries_.end()) {
        return;
    }
    Entry& entry = it->second;
    auto& timers = entry.timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->removed; }),
                 timers.end());
    if (timers.empty() && !entry.hasUpdate) {
        // order_ holds the entry's address, so it must be dropped there before the map frees the
        // entry; the other way round, the search would compare against an entry that is gone.
        order_.erase(std::find(order_.begin(), order_.end(), &entry));
        entries_.erase(it);
    }
}

void Scheduler::purgeRemoved() {
    needsPurge_ = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        auto& timers = entry.timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->removed; }),
                     timers.end());
        if (timers.empty() && !entry.hasUpdate) {
            order_.erase(std::find(order_.begin(), order_.end(), &entry));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
