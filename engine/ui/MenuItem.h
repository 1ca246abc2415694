#pragma once
// A tappable item of a Menu: enabled flag, pressed state, handler on release with the sender.

#include "engine/core/Node.h"

#include <functional>

namespace eng {

class MenuItem;
using MenuHandler = std::function<void(Node* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(MenuHandler handler);
    using Node::init;
    bool init(MenuHandler handler);

    // The item's rectangle in its parent's space (the hit area).
    Rect rect() const;
    // Whether a finger at `worldPoint` is on the item: inside rect() by default.
    virtual bool containsTouch(const Vec2& worldPoint) const;
    virtual void selected();
    virtual void unselected();
    // Runs the handler (the item stays alive until it returns).
    virtual void activate();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }

protected:
    MenuItem() = default;
    MenuHandler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
