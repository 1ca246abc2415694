/*
 * Keeps a list of named callbacks and runs those that match a posted name, synchronously and in
 * the order they were added. The id from addObserver is the handle for removal.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

// An empty handler is refused with 0, which matches no observer because ids start at 1.
int NotificationCenter::addObserver(const std::string& name, std::function<void()> handler) {
    if (!handler) {
        return 0;
    }
    const int id = nextId_++;
    observers_.push_back({id, name, std::move(handler)});
    return id;
}

void NotificationCenter::removeObserver(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const Observer& o) { return o.id == id; }),
                     observers_.end());
}

void NotificationCenter::postNotification(const std::string& name) {
    // Copies: a handler may add or remove observers, itself included.
    std::vector<Observer> due;
    for (const Observer& o : observers_) {
        if (o.name == name) {
            due.push_back(o);
        }
    }
    for (Observer& o : due) {
        // Checked before each call, so an observer removed by an earlier handler is skipped. One
        // added meanwhile waits for the next post.
        const bool stillThere = std::any_of(observers_.begin(), observers_.end(),
                                            [&](const Observer& x) { return x.id == o.id; });
        if (stillThere) {
            o.handler();
        }
    }
}

}  // namespace eng
