#include "engine/ui/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create(MenuHandler handler) {
    MenuItem* item = new MenuItem();
    if (item->init(std::move(handler))) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool MenuItem::init(MenuHandler handler) {
    if (!Node::init()) {
        return false;
    }
    handler_ = std::move(handler);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Rect MenuItem::rect() const {
    // What the child sees is what it taps: the scaled, turned picture's bounds.
    return boundingBox();
}

bool MenuItem::containsTouch(const Vec2& worldPoint) const {
    const Node* parent = getParent();
    return rect().containsPoint(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    if (!enabled_ || !handler_) {
        return;
    }
    RetainGuard keep(this);
    // A copy: the handler may replace itself (setHandler) while it runs.
    const MenuHandler handler = handler_;
    handler(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        selected_ = false;
    }
}

}  // namespace eng
