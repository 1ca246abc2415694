/*
 * Lays out menu items and turns touches into item presses. The menu is registered with the touch
 * dispatcher from onEnter() to onExit(). touchBegan() picks and retains one item, touchMoved()
 * switches its pressed look, and touchEnded() or touchCancelled() lets it go. Only touchEnded()
 * can fire it.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Director.h"

#include <algorithm>

namespace eng {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (!menu->init()) {
        menu->release();
        return nullptr;
    }
    for (MenuItem* item : items) {
        if (item) {
            menu->addChild(item);
        }
    }
    menu->autorelease();
    return menu;
}

Menu::~Menu() {
    // Repeats the removal in onExit(), so that the dispatcher keeps no pointer to a destroyed
    // menu.
    Director::instance().touchDispatcher().removeTargetedHandler(this);
    releasePressed();
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    // Items are placed relative to the window's centre until the game moves the menu.
    const Size win = Director::instance().getWinSize();
    setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    return true;
}

void Menu::alignItemsVertically(float padding) {
    // Starts at minus one padding because the loop adds one too many. Items 40 and 60 high with
    // padding 5 give 105, so the column runs from 52.5 down to -52.5 with centres at 32.5 and
    // -22.5. Hidden children take up room too.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height * 0.5f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0.0f, y - h * 0.5f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Items 30 and 50 wide with padding 5 make 85, so the row starts at -42.5 and the centres are
    // -27.5 and 17.5.
    float x = -width * 0.5f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w * 0.5f, 0.0f));
        x += w + padding;
    }
}

void Menu::onEnter() {
    Layer::onEnter();
    Director::instance().touchDispatcher().addTargetedHandler(this);
}

void Menu::onExit() {
    Director::instance().touchDispatcher().removeTargetedHandler(this);
    if (pressed_) {
        pressed_->unselected();
    }
    releasePressed();
    Layer::onExit();
}

void Menu::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Taken before the children are visited, so a menu nested in this one gets its number later.
    drawOrder_ = Director::instance().nextDrawOrder();
    Layer::visit(renderer, parentToWorld);
}

bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Menu::isUnderFinger(MenuItem* item, Touch* touch) const {
    // The null test also covers children that are not menu items, for which itemForTouch() passes
    // null. The parent test drops a pressed item that has since been taken out of this menu.
    if (!item || item->getParent() != this || !item->isVisible() || !item->isEnabled()) {
        return false;
    }
    // An item scaled to 0 (itself or through the popup it sits in) is not on screen.
    if (item->isCollapsed()) {
        return false;
    }
    return item->containsTouch(touch->getLocation());
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const std::vector<Node*>& children = getChildren();
    // Topmost item first: the last drawn.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (isUnderFinger(item, touch)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // While one item is pressed, a second finger is not claimed.
    if (!enabled_ || pressed_ || !isShownOnScreen()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    pressed_ = item;
    pressed_->retain();
    pressed_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!pressed_) {
        return;
    }
    // Pressed while the finger is on the item it went down on.
    const bool on = isUnderFinger(pressed_, touch);
    // Calls the item only when its state changes, not on every move.
    if (on && !pressed_->isSelected()) {
        pressed_->selected();
    } else if (!on && pressed_->isSelected()) {
        pressed_->unselected();
    }
}

void Menu::touchEnded(Touch* touch) {
    if (!pressed_) {
        return;
    }
    MenuItem* item = pressed_;
    // releasePressed() gives up the menu's own reference, so this one keeps the item alive to the
    // end.
    RetainGuard keep(item);
    // Cleared before the handler runs, so if the handler takes the menu off the scene, onExit()
    // finds nothing pressed.
    releasePressed();
    item->unselected();
    if (enabled_ && isUnderFinger(item, touch)) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    (void)touch;
    if (pressed_) {
        pressed_->unselected();
    }
    releasePressed();
}

void Menu::releasePressed() {
    if (pressed_) {
        MenuItem* item = pressed_;
        // Cleared first, as release() may destroy the item. The pressed look is left to the
        // callers.
        pressed_ = nullptr;
        item->release();
    }
}

}  // namespace eng
