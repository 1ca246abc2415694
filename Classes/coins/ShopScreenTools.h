#pragma once
// The tools shop: one offer, the doctor's tools for 1500 coins. The hub opens it when the child
// taps the doctor without the tools. With too few coins the unlock button opens the
// not-enough-coins popup on top of the shop instead.
//
// The back key closes the popup on top of it (state 2 -> 1); the hub's own back key closes the
// shop itself (state 1 -> 0), one popup per press.

#include "coins/SlideInPopup.h"

namespace eng {
class Label;
class Sprite;
}

class ShopScreenTools : public SlideInPopup {
public:
    static ShopScreenTools* create();
    // The same as a plain layer, for the game's screen wiring.
    static eng::Layer* createLayer() { return create(); }
    bool init() override;

    void InAppAction(eng::Node* item);
    void CloseAction(eng::Node* item);
    void RemoveView(float dt);
    void keyBackClicked() override;

    eng::MenuItemImage* unlockButton() const { return unlock_; }
    eng::MenuItemImage* closeButton() const { return close_; }
    eng::Sprite* price() const { return price_; }

    static constexpr int kTag = 1002;       // on the hub
    static constexpr int kZOrder = 10000000;
    static constexpr int kPopupTag = 999;   // the not-enough-coins popup on the shop
    static constexpr int kPopupZ = 1000;

protected:
    ShopScreenTools() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::MenuItemImage* unlock_ = nullptr;
    eng::MenuItemImage* close_ = nullptr;
    eng::Menu* unlockMenu_ = nullptr;
    eng::Menu* closeMenu_ = nullptr;
    eng::Sprite* price_ = nullptr;  // the coin with the price label
};
