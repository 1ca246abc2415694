/*
 * Gives a popup its dimmed backdrop, its container and the motion between hidden and shown. A
 * subclass calls initPopup first, fills the container while it waits below the screen, then calls
 * slideIn. slideOut only animates: the popup stays in the tree until the subclass removes it, for
 * which kRemoveAfter is provided.
 */
#include "coins/SlideInPopup.h"

#include "ui/ButtonFeedback.h"
#include "ui/DimBackdrop.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <algorithm>

namespace {

constexpr const char* kBackdrop = "Complete_PopupBg.png";
const eng::Vec2 kCentre(384, 512);
// One full container height down, so the container's top edge starts at the bottom of the
// 1024-point design area.
const eng::Vec2 kBelow(0, -1024);
// The pressed button of a closing popup springs back quicker than it went down.
constexpr Bounce kClosingBounce{0.2f, 0.8f, 0.1f};

}  // namespace

bool SlideInPopup::initPopup(uint8_t opacity) {
    if (!eng::Layer::init()) return false;
    // The backdrop only swallows touches: it has no handler.
    backdrop_ = ui::dimBackdrop(kBackdrop);
    backdrop_->setPosition(kCentre);
    backdrop_->setOpacity(opacity);
    // Added before the container, so the dimming is drawn behind the popup's content.
    eng::Menu* dim = eng::Menu::create(backdrop_);
    dim->setPosition(0, 0);
    addChild(dim);
    container_ = eng::Layer::create();
    container_->setContentSize({768, 1024});
    container_->setPosition(kBelow);
    addChild(container_);
    return true;
}

// `menu` is passed by reference: a null pointer is filled with the new menu, and later calls with
// the same pointer add their buttons to it. One picture serves as both normal and pressed look.
eng::MenuItemImage* SlideInPopup::addButton(const char* picture, const eng::Vec2& position, eng::Menu*& menu,
                                            std::function<void(eng::Node*)> handler) {
    eng::MenuItemImage* item = eng::MenuItemImage::create(picture, picture, std::move(handler));
    item->setPosition(position);
    if (!menu) {
        menu = eng::Menu::create(item);
        menu->setPosition(0, 0);
        container_->addChild(menu);
    } else {
        menu->addChild(item);
    }
    return item;
}

void SlideInPopup::placeBesideCoin(eng::Label* amount, eng::Sprite* coin) {
    const eng::Size size = coin->getContentSize();
    // Anchored at the middle of its left edge, so longer amounts grow to the right, away from the
    // coin. For a coin 60 wide and 40 high the text starts at (68, 20).
    amount->setAnchorPoint({0.0f, 0.5f});
    amount->setPosition(size.width + 8, size.height / 2);
    amount->setColor({90, 50, 20});
    coin->addChild(amount);
}

// The back-out ease carries the container a little past (0, 0) before it settles.
void SlideInPopup::slideIn() {
    container_->runAction(eng::EaseBackOut::create(eng::MoveTo::create(kSlideSeconds, {0, 0})));
}

void SlideInPopup::slideOut(eng::Menu* menu, eng::Node* pressed, bool eased) {
    setTouchEnabled(false);
    // The whole menu goes dead at once: no other button of a closing popup may still act.
    if (menu) menu->setEnabled(false);
    ButtonFeedback::bounce(pressed, kClosingBounce);
    // Fade and slide share the same delay, which leaves time for the button's bounce, and both end
    // 0.3 + 1.0 = 1.3 seconds after the tap.
    backdrop_->runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), eng::FadeOut::create(kSlideSeconds)));
    eng::ActionInterval* down = eng::MoveTo::create(kSlideSeconds, kBelow);
    // Without `eased` the container moves down at constant speed.
    eng::FiniteTimeAction* move = eased ? static_cast<eng::FiniteTimeAction*>(eng::EaseBackOut::create(down)) : down;
    container_->runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), move));
}
