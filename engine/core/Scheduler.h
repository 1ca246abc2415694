#pragma once
// Timers per node. A timer fires at most once per frame. Timers of a paused target wait.
// Only targets in the running scene advance (the director pauses the others).

#include "engine/core/SchedulerKey.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    void schedule(Node* target, const SchedulerKey& key, std::function<void(float)> handler,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Node* target, const SchedulerKey& key);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(const Node* target, const SchedulerKey& key) const;

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Advances every timer by dt and runs what is due.
    void update(float dt);

private:
    struct Timer {
        SchedulerKey key;
        std::function<void(float)> handler;
        float interval = 0;
        float elapsed = 0;
        float delay = 0;
        unsigned repeat = 0;      // fires left after the first (kRepeatForever = endless)
        unsigned timesFired = 0;
        bool useDelay = false;
        bool removed = false;
    };
    struct Entry {
        std::vector<Timer> timers;
        bool hasUpdate = false;
        bool paused = false;
        bool removed = false;
    };

    Entry& entryFor(Node* target, bool paused);
    void purgeRemoved();

    std::unordered_map<Node*, Entry> entries_;
    std::vector<Node*> order_;  // targets in the order they were first scheduled
    bool updating_ = false;
    bool needsPurge_ = false;
};

}  // namespace eng
