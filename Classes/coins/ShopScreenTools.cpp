/*
 * Builds the offer popup on the sliding container of its base class, spends coins when the unlock
 * button is tapped, and takes itself off the screen again. Opening, stacking the not-enough-coins
 * popup and closing are each reported to NavigationState, which also decides what the back key
 * does here. Closing runs in two steps: CloseAction starts the animation and a timer, and
 * RemoveView does the final clean-up when the timer fires.
 */
#include "coins/ShopScreenTools.h"

#include "coins/CustomInApp.h"
#include "coins/InappChoice.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "ui/ButtonFeedback.h"

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

#include <string>

namespace {

constexpr const char* kPriceFont = "Arial Black";
constexpr uint8_t kBackdropOpacity = 150;
constexpr uint8_t kBoughtOpacity = 150;

}  // namespace

ShopScreenTools* ShopScreenTools::create() { return eng::createAutoreleased<ShopScreenTools>(); }

// initPopup has to come first because it creates the container that everything else is added to.
// The two buttons get separate menus, so each can be disabled on its own.
bool ShopScreenTools::init() {
    if (!initPopup(kBackdropOpacity)) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    GoogleAnalytics::sendScreenView(*this, "ShopScreenTools");
    JavaBridge::instance().ORBPromotion_HideMoreButton();

    eng::Sprite* panel = eng::Sprite::create("Tools_popup.png");
    panel->setPosition(384, 512);
    container()->addChild(panel);
    unlock_ = addButton("Tools_lock-levels.png", {384, 522}, unlockMenu_, [this](eng::Node* item) { InAppAction(item); });
    price_ = eng::Sprite::create("Tools_coin.png");
    price_->setPosition(376, 150);
    container()->addChild(price_);
    // The label is made from the same constant that InAppAction charges, so the price shown and
    // the price taken cannot drift apart.
    eng::Label* amount = eng::Label::create(std::to_string(CustomInApp::kToolsPrice), kPriceFont, 40);
    placeBesideCoin(amount, price_);
    close_ = addButton("Zuli_Doctor_Close.png", {691, 886}, closeMenu_, [this](eng::Node* item) { CloseAction(item); });
    slideIn();
    return true;
}

// Does nothing once checkInApp1 reports true. A refused purchase leaves the offer as it was and
// stacks the coins popup over it.
void ShopScreenTools::InAppAction(eng::Node*) {
    if (CustomInApp::checkInApp1()) return;
    if (!CustomInApp::PurchaseInApp1(CustomInApp::kToolsPrice)) {
        NavigationState::coinsPopupOpened();
        if (InappChoice* popup = InappChoice::create()) addChild(popup, kPopupZ, kPopupTag);
        ButtonFeedback::playSound();
        return;
    }
    ButtonFeedback::playSound();
    price_->setOpacity(0);
    price_->setVisible(false);
    unlock_->setOpacity(kBoughtOpacity);
}

void ShopScreenTools::CloseAction(eng::Node* item) {
    NavigationState::shopClosing();
    ButtonFeedback::playSound();
    // Both buttons go dead: the unlock button of a closing shop must not open its popup.
    unlockMenu_->setEnabled(false);
    // slideOut disables only the menu it is given, here the close button's, so a second tap cannot
    // schedule RemoveView twice.
    slideOut(closeMenu_, item, false);
    scheduleOnce(&ShopScreenTools::RemoveView, kRemoveAfter);
}

// Detaching comes last, since the parent may hold the last reference to this popup.
void ShopScreenTools::RemoveView(float) {
    if (isShowMore == 1) JavaBridge::instance().ORBPromotion_ShowMoreButton();
    NavigationState::shopGone();
    removeFromParent();
}

// Acts on a single answer, CloseCoinsPopup; after any other the shop stays as it is.
void ShopScreenTools::keyBackClicked() {
    if (NavigationState::backStep(BackScreen::ToolsShop) != BackStep::CloseCoinsPopup) return;
    removeChildByTag(kPopupTag);
    NavigationState::coinsPopupClosed();
}
