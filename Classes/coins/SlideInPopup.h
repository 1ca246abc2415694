#pragma once
// The skeleton of the tools shop's popups: a dimming backdrop that swallows every touch, and a
// full-design-size container that slides in from below the screen and, on closing, slides back
// down while the backdrop fades, after the pressed button's bounce.

#include "engine/core/Layer.h"

#include <cstdint>
#include <functional>

namespace eng {
class Label;
class Menu;
class Sprite;
class MenuItemImage;
class WindowBackdrop;
}

class SlideInPopup : public eng::Layer {
public:
    // The backdrop covers the whole window under any squeezed parent (a window backdrop).
    eng::Layer* container() const { return container_; }
    eng::WindowBackdrop* backdrop() const { return backdrop_; }

    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kCloseDelay = 0.3f;
    static constexpr float kRemoveAfter = 1.2f;

protected:
    SlideInPopup() = default;

    // Backdrop "Complete_PopupBg.png" at the centre with `opacity`, in a menu at (0, 0), and
    // the container below the screen. False when the layer could not be built.
    bool initPopup(uint8_t opacity);
    // A button in the container: `picture` at `position` (design points) in the menu `menu`
    // (created in the container at (0, 0) when null).
    eng::MenuItemImage* addButton(const char* picture, const eng::Vec2& position, eng::Menu*& menu,
                                  std::function<void(eng::Node*)> handler);
    // An amount of coins beside its coin picture: starting just right of the coin, in dark ink
    // (white lettering over the coin and the light panels could not be read).
    static void placeBesideCoin(eng::Label* amount, eng::Sprite* coin);
    // The container rises to (0, 0) with a back-out ease.
    void slideIn();
    // The closing: touches off, `menu` disabled, the pressed button bounces, the backdrop fades
    // and the container goes back below the screen (eased like it came in when `eased`).
    void slideOut(eng::Menu* menu, eng::Node* pressed, bool eased);

private:
    eng::WindowBackdrop* backdrop_ = nullptr;
    eng::Layer* container_ = nullptr;
};
