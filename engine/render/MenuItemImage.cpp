/*
 * Keeps up to three sprites as children of a menu item and shows the one that fits its state.
 * Setters for pictures and changes of state all end in updateShown(), which makes one sprite
 * visible and hides the rest. The second class builds the same item from picture names.
 */
#include "engine/render/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* pressed, Sprite* disabled, MenuHandler handler) {
    auto* item = new MenuItemSprite();
    if (item->initWithSprites(normal, pressed, disabled, std::move(handler))) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

bool MenuItemSprite::initWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled, MenuHandler handler) {
    if (!MenuItem::init(std::move(handler))) {
        return false;
    }
    // Set before the pictures are added; the item has a centred anchor while its pictures are
    // anchored at their lower-left corner.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

namespace {

// Puts `next` in the place of `current` among the item's children; the pictures sit with
// their lower-left corner on the item's.
void swapImage(Node* item, Sprite*& current, Sprite* next, int zOrder) {
    // Setting the same sprite again has to stop here: going on would add a child that is already
    // there and then remove it.
    if (current == next) {
        return;
    }
    if (next) {
        next->setAnchorPoint(Vec2(0, 0));
        next->setPosition(Vec2(0, 0));
        item->addChild(next, zOrder);
    }
    // A null next gets this far too, which takes the old picture away and leaves the slot empty.
    if (current) {
        item->removeChild(current, true);
    }
    current = next;
}

}  // namespace

void MenuItemSprite::setNormalImage(Sprite* sprite) {
    swapImage(this, normal_, sprite, 0);
    // The item takes its size from the normal picture alone; pressed and disabled pictures of
    // another size do not change it.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
    updateShown();
}

void MenuItemSprite::setSelectedImage(Sprite* sprite) {
    swapImage(this, pressed_, sprite, 0);
    updateShown();
}

void MenuItemSprite::setDisabledImage(Sprite* sprite) {
    swapImage(this, disabled_, sprite, 0);
    updateShown();
}

void MenuItemSprite::selected() {
    // The base class goes first because updateShown() reads the state it sets; the same order
    // holds in unselected() and setEnabled().
    MenuItem::selected();
    updateShown();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShown();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShown();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Passed on to the pictures held now, any of which may be null. A picture set later keeps its
    // own opacity until the next call, and the same goes for setColor().
    for (Sprite* image : {normal_, pressed_, disabled_}) {
        if (image) {
            image->setOpacity(opacity);
        }
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Sprite* image : {normal_, pressed_, disabled_}) {
        if (image) {
            image->setColor(color);
        }
    }
}

void MenuItemSprite::updateShown() {
    // The picture for the state, falling back to the normal one when there is none.
    Sprite* shown = normal_;
    // Disabled wins over selected: a disabled item without a disabled picture shows the normal one
    // even while selected. If the chosen slot is empty, shown is null and every picture is hidden.
    if (!isEnabled()) {
        if (disabled_) {
            shown = disabled_;
        }
    } else if (isSelected() && pressed_) {
        shown = pressed_;
    }
    for (Sprite* image : {normal_, pressed_, disabled_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, MenuHandler handler) {
    auto* item = new MenuItemImage();
    Sprite* normalSprite = Sprite::create(normal);
    // An empty name leaves the slot null, so that state falls back to the normal picture.
    Sprite* pressedSprite = pressed.empty() ? nullptr : Sprite::create(pressed);
    Sprite* disabledSprite = disabled.empty() ? nullptr : Sprite::create(disabled);
    if (item->initWithSprites(normalSprite, pressedSprite, disabledSprite, std::move(handler))) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}

void MenuItemImage::setNormalImage(const std::string& picture) { MenuItemSprite::setNormalImage(Sprite::create(picture)); }

void MenuItemImage::setSelectedImage(const std::string& picture) {
    // An empty name removes the pressed picture.
    MenuItemSprite::setSelectedImage(picture.empty() ? nullptr : Sprite::create(picture));
}

}  // namespace eng
