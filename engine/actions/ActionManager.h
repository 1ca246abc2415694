#pragma once
// Runs the actions of every node. Stopping is immediate; an action added to a paused target
// waits until the target resumes.

#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        std::vector<Action*> actions;  // retained
        bool paused = false;
    };
    void purge();

    std::unordered_map<const Node*, Entry> entries_;
    std::vector<const Node*> order_;
    bool updating_ = false;
};

}  // namespace eng
