#pragma once
// Named notifications ("event_come_to_foreground") for whoever listens.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter& instance();
    // Returns an id for removeObserver.
    int addObserver(const std::string& name, std::function<void()> handler);
    void removeObserver(int id);
    void postNotification(const std::string& name);
    void clear() { observers_.clear(); }

private:
    struct Observer { int id; std::string name; std::function<void()> handler; };
    std::vector<Observer> observers_;
    int nextId_ = 1;
};

}  // namespace eng
