#pragma once
// Runs the actions of every node. Stopping is immediate; an action added to a paused target
// waits until the target resumes.
//
// An added action is retained until it finishes or is stopped. It starts (startWithTarget) at
// its first step, so settings made between runAction and the node entering the scene are its
// start state. Actions added during update() take their first step in the next update.
// Stopping or adding actions from inside an action's own handler is safe: removed slots are
// cleared at once and compacted after the walk. The target is not owned; it is retained only
// while its actions step (a handler may remove it), so a node must remove its actions before
// it dies (Node does this in cleanup and in its destructor).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` applies when the target has no running action yet; otherwise the target keeps
    // its state. Returns the action that runs: the same one, or a copy when that very object
    // is already running (one object cannot drive two nodes); nullptr for bad arguments.
    Action* addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Stops every action of every target (director reset).
    void removeAllActions();
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps each action of each unpaused target by dt; removes finished ones.
    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;  // retained; nullptr once removed (until compacted)
        uint64_t addedInUpdate = 0;  // update count when added: steps only in later updates
        bool started = false;
    };
    struct Entry {
        Node* target = nullptr;
        std::vector<Slot> actions;
        size_t live = 0;  // slots with an action
        bool paused = false;
    };

    void detach(Entry& entry, size_t index);
    void purge();

    // unordered_map keeps element references valid across rehashing, so an entry may be held
    // while handlers add actions to other targets; entries are erased only in purge().
    std::unordered_map<const Node*, Entry> entries_;
    std::vector<const Node*> order_;  // targets in the order they got their first action
    uint64_t updates_ = 0;
    bool updating_ = false;
    bool needsPurge_ = false;
};

}  // namespace eng
