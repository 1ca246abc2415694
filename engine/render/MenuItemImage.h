/*
 * Declares two menu items that differ in what they are given: MenuItemSprite takes ready sprites,
 * while MenuItemImage takes picture names and inherits the storage and state handling. The item
 * keeps a pointer per state, and its overrides take in changes of selection, enabled state,
 * opacity and colour.
 */
#pragma once
// Image buttons: normal, pressed and disabled pictures (as sprites); the item's size is the
// normal picture's size.

#include "engine/ui/MenuItem.h"

#include <string>

namespace eng {

class Sprite;

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Sprite* normal, Sprite* pressed, Sprite* disabled, MenuHandler handler);
    // Passes null as the disabled sprite, so null must stay a valid argument there. The handler is
    // taken by value and moved on.
    static MenuItemSprite* create(Sprite* normal, Sprite* pressed, MenuHandler handler) {
        return create(normal, pressed, nullptr, std::move(handler));
    }
    bool initWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled, MenuHandler handler);

    void setNormalImage(Sprite* sprite);
    void setSelectedImage(Sprite* sprite);
    void setDisabledImage(Sprite* sprite);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return pressed_; }
    Sprite* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

protected:
    MenuItemSprite() = default;
    void updateShown();

    // These are null until sprites are set, so the getters can return null.
    Sprite* normal_ = nullptr;    // children of the item
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // `pressed` and `disabled` may be empty names (then the normal picture shows).
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, MenuHandler handler);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, MenuHandler handler) {
        return create(normal, pressed, std::string(), std::move(handler));
    }
    // An overload taking a name would hide the inherited Sprite* one, so the using declarations
    // below are needed to keep both callable.
    void setNormalImage(const std::string& picture);
    void setSelectedImage(const std::string& picture);
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;

protected:
    MenuItemImage() = default;
};

}  // namespace eng
