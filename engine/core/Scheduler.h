#pragma once
// Timers per node. A timer fires at most once per frame. Timers of a paused target wait.
// Only targets in the running scene advance (the director pauses the others).

#include "engine/core/SchedulerKey.h"

#include <functional>
#include <memory>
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
        double interval = 0;
        double elapsed = 0;       // since the last fire (or since scheduling)
        double delay = 0;
        unsigned repeat = 0;      // fires left after the first (kRepeatForever = endless)
        unsigned timesFired = 0;
        unsigned long bornPass = 0;  // the update pass it was added in (skipped in that pass)
        bool useDelay = false;
        bool removed = false;
    };
    struct Entry {
        Node* target = nullptr;
        // Owned one by one so a handler may schedule more timers while it runs.
        std::vector<std::unique_ptr<Timer>> timers;
        bool hasUpdate = false;
        unsigned long updateBornPass = 0;
        bool paused = false;
    };

    static bool isLive(const Entry& entry);
    Entry& entryFor(Node* target, bool paused);
    Entry* findEntry(const Node* target) const;
    Timer* findTimer(const Node* target, const SchedulerKey& key) const;
    void runTimers(Entry& entry, float dt);
    void fireIfDue(Entry& entry, Timer& timer, float dt);
    void purgeEntry(const Node* target);
    void purgeRemoved();

    // Node-based map: entries keep their address while others are added.
    std::unordered_map<const Node*, Entry> entries_;
    std::vector<Entry*> order_;  // targets in the order they were first scheduled
    unsigned long pass_ = 0;
    bool updating_ = false;
    bool needsPurge_ = false;
};

}  // namespace eng
