#pragma once
// One-shot timers on a node that stay independent of each other: the engine's scheduleOnce
// keys a timer by its handler, so scheduling the same handler again while it is pending would
// only move the pending one. Here every call gets a key of its own (the name and a count), so
// two calls both fire; cancel(name) takes back every pending call of that name.
//
// The timers run on the node's scheduler: they wait while the node is paused and go with it.

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}

class OneShotTimers {
public:
    explicit OneShotTimers(eng::Node* owner) : owner_(owner) {}

    // Calls `fire` once after `seconds`.
    void after(const std::string& name, float seconds, std::function<void()> fire);
    // Every pending call of `name` is dropped.
    void cancel(const std::string& name);
    // How many calls of `name` are still waiting.
    int pending(const std::string& name) const;

private:
    struct Entry {
        std::string name;
        std::string key;
    };
    void prune();

    eng::Node* owner_;  // not owned: the timers live in its scheduler
    std::vector<Entry> entries_;
    unsigned count_ = 0;
};
