#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace eng {

namespace {
constexpr size_t kTargetsReserve = 256;
constexpr size_t kActionsPerTargetReserve = 4;
}  // namespace

ActionManager::ActionManager() {
    entries_.reserve(kTargetsReserve);
    order_.reserve(kTargetsReserve);
}

ActionManager::~ActionManager() { removeAllActions(); }

Action* ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: ignoring an action without %s", action ? "a target" : "an action");
        return nullptr;
    }
    if (action->managedBy_) {
        // One object holds one target and one clock: a second run gets its own copy.
        log("ActionManager: action already running; running a copy of it");
        action = action->clone();
        if (!action) {
            return nullptr;
        }
    }
    auto [it, inserted] = entries_.try_emplace(target);
    Entry& entry = it->second;
    if (inserted) {
        entry.target = target;
        entry.actions.reserve(kActionsPerTargetReserve);
        order_.push_back(target);
    }
    if (entry.live == 0) {
        entry.paused = paused;
    }
    action->retain();
    action->managedBy_ = target;
    entry.actions.push_back(Slot{action, updates_, false});
    ++entry.live;
    return action;
}

// Stops and releases the action in slot `index`. During an update the slot stays (empty) so
// indices held by the walk remain valid.
void ActionManager::detach(Entry& entry, size_t index) {
    Slot& slot = entry.actions[index];
    Action* action = slot.action;
    if (!action) {
        return;
    }
    slot.action = nullptr;
    --entry.live;
    needsPurge_ = true;
    action->managedBy_ = nullptr;
    if (slot.started) {
        action->stop();
    }
    action->release();
    if (!updating_) {
        purge();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->managedBy_) {
        return;
    }
    auto it = entries_.find(action->managedBy_);
    if (it == entries_.end()) {
        return;
    }
    Entry& entry = it->second;
    for (size_t i = 0; i < entry.actions.size(); ++i) {
        if (entry.actions[i].action == action) {
            detach(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) {
        return;
    }
    // Stopping one action cannot add or remove entries (stop runs no handlers), but detach
    // may purge when not updating: hold off purging until every slot is cleared.
    const bool wasUpdating = updating_;
    updating_ = true;
    Entry& entry = it->second;
    for (size_t i = 0; i < entry.actions.size(); ++i) {
        detach(entry, i);
    }
    updating_ = wasUpdating;
    if (!updating_) {
        purge();
    }
}

void ActionManager::removeAllActions() {
    const bool wasUpdating = updating_;
    updating_ = true;
    for (size_t t = 0; t < order_.size(); ++t) {
        auto it = entries_.find(order_[t]);
        if (it == entries_.end()) {
            continue;
        }
        for (size_t i = 0; i < it->second.actions.size(); ++i) {
            detach(it->second, i);
        }
    }
    updating_ = wasUpdating;
    if (!updating_) {
        purge();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) {
        return;
    }
    Entry& entry = it->second;
    for (size_t i = 0; i < entry.actions.size(); ++i) {
        if (entry.actions[i].action && entry.actions[i].action->getTag() == tag) {
            detach(entry, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = entries_.find(target);
    if (it == entries_.end()) {
        return nullptr;
    }
    for (const Slot& slot : it->second.actions) {
        if (slot.action && slot.action->getTag() == tag) {
            return slot.action;
        }
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? 0 : it->second.live;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = entries_.find(target);
    if (it != entries_.end()) {
        it->second.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    auto it = entries_.find(target);
    if (it != entries_.end()) {
        it->second.paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = entries_.find(target);
    return it != entries_.end() && it->second.paused;
}

void ActionManager::update(float dt) {
    if (updating_) {
        return;  // a handler stepping the frame loop again would walk the lists twice
    }
    ++updates_;
    updating_ = true;
    // order_ and each entry's slots may grow while handlers run: walk by index, re-reading
    // the sizes; new slots are skipped by their update count.
    for (size_t t = 0; t < order_.size(); ++t) {
        auto it = entries_.find(order_[t]);
        if (it == entries_.end() || it->second.live == 0 || it->second.paused) {
            continue;
        }
        Entry& entry = it->second;
        Node* target = entry.target;
        // The node stays alive while its actions step, even if a handler removes it.
        RetainGuard keepTarget(target);
        for (size_t i = 0; i < entry.actions.size() && !entry.paused; ++i) {
            Action* action = entry.actions[i].action;
            if (!action || entry.actions[i].addedInUpdate >= updates_) {
                continue;
            }
            RetainGuard keepAction(action);
            if (!entry.actions[i].started) {
                entry.actions[i].started = true;
                action->startWithTarget(target);
            }
            action->step(dt);
            // The step may have stopped it (slot cleared) or grown the slot list.
            if (entry.actions[i].action == action && action->isDone()) {
                detach(entry, i);
            }
        }
    }
    updating_ = false;
    if (needsPurge_) {
        purge();
    }
}

// Drops cleared slots and targets without actions. Allocates nothing.
void ActionManager::purge() {
    needsPurge_ = false;
    size_t kept = 0;
    for (size_t t = 0; t < order_.size(); ++t) {
        auto it = entries_.find(order_[t]);
        if (it == entries_.end()) {
            continue;
        }
        if (it->second.live == 0) {
            entries_.erase(it);
            continue;
        }
        auto& slots = it->second.actions;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const Slot& s) { return s.action == nullptr; }),
                    slots.end());
        order_[kept++] = order_[t];
    }
    order_.resize(kept);
}

}  // namespace eng
