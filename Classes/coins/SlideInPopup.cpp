/*
 * Gives a popup its dimmed backdrop, its moving container and the animations in and out. initPopup
 * has to run first, since the buttons and both slides work on the nodes it creates. The backdrop
 * hangs on the layer and not in the container, so it fades in place while the container moves.
 * slideOut only animates; removing the layer is left to the derived class.
 */
#include "coins/SlideInPopup.h"

#include "ui/ButtonFeedback.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

#include <algorithm>

namespace {

constexpr const char* kBackdrop = "Complete_PopupBg.png";
const eng::Vec2 kCentre(384, 512);
const eng::Vec2 kBelow(0, -1024);
// The pressed button of a closing popup springs back quicker than it went down.
constexpr Bounce kClosingBounce{0.2f, 0.8f, 0.1f};

}  // namespace

bool SlideInPopup::initPopup(uint8_t opacity) {
    if (!eng::Layer::init()) return false;
    // The backdrop only swallows touches: it has no handler.
    backdrop_ = eng::MenuItemImage::create(kBackdrop, kBackdrop, nullptr);
    backdrop_->setPosition(kCentre);
    backdrop_->setOpacity(opacity);
    eng::Menu* dim = eng::Menu::create(backdrop_);
    dim->setPosition(0, 0);
    addChild(dim);
    container_ = eng::Layer::create();
    container_->setContentSize({768, 1024});
    container_->setPosition(kBelow);
    addChild(container_);
    return true;
}

void SlideInPopup::onEnter() {
    eng::Layer::onEnter();
    // Under a squeezed screen layer the picture would leave strips of live screen above and
    // below: stretch it until its box covers the window.
    const eng::Size win = eng::Director::instance().getWinSize();
    // The box is in the menu's coordinates. Its corners go through world space so that the scale
    // of every parent counts in the measured size.
    const eng::Rect box = backdrop_->boundingBox();
    const eng::Vec2 low = backdrop_->getParent()->convertToWorldSpace({box.minX(), box.minY()});
    const eng::Vec2 high = backdrop_->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
    const float height = high.y - low.y;
    const float width = high.x - low.x;
    // A parent scaled to zero or mirrored leaves no usable size to divide by, so the backdrop
    // keeps its scale.
    if (height <= 0.0f || width <= 0.0f) return;
    const eng::Vec2 centre = backdrop_->getParent()->convertToWorldSpace(backdrop_->getPosition());
    // The backdrop grows about its centre, so it must reach the farther window edge on both sides.
    // With a window 1024 high, a centre at 600 and a height of 800, the factor is 2 * 600 / 800 =
    // 1.5.
    const float needY = 2.0f * std::max(centre.y, win.height - centre.y) / height;
    const float needX = 2.0f * std::max(centre.x, win.width - centre.x) / width;
    // The factor multiplies the current scale because the measured size already includes it.
    // Entering again under the same window gives about 1, so the growth does not add up.
    if (needY > 1.0f) backdrop_->setScaleY(backdrop_->getScaleY() * needY);
    if (needX > 1.0f) backdrop_->setScaleX(backdrop_->getScaleX() * needX);
}

// The menu is a reference to the caller's pointer: the first call creates it and stores it there,
// and later calls with the same pointer add to it. Buttons sharing a menu are disabled together by
// slideOut.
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
    // Anchored at its left edge, the text grows away from the coin however many digits it has:
    // beside a coin 100 wide it starts at 108.
    amount->setAnchorPoint({0.0f, 0.5f});
    amount->setPosition(size.width + 8, size.height / 2);
    amount->setColor({90, 50, 20});
    coin->addChild(amount);
}

void SlideInPopup::slideIn() {
    container_->runAction(eng::EaseBackOut::create(eng::MoveTo::create(kSlideSeconds, {0, 0})));
}

void SlideInPopup::slideOut(eng::Menu* menu, eng::Node* pressed, bool eased) {
    setTouchEnabled(false);
    // The whole menu goes dead at once: no other button of a closing popup may still act.
    if (menu) menu->setEnabled(false);
    ButtonFeedback::bounce(pressed, kClosingBounce);
    // The delay of 0.3 s matches the bounce, 0.2 down and 0.1 back. Backdrop and container wait
    // equally long, so they start and finish together.
    backdrop_->runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), eng::FadeOut::create(kSlideSeconds)));
    eng::ActionInterval* down = eng::MoveTo::create(kSlideSeconds, kBelow);
    eng::FiniteTimeAction* move = eased ? static_cast<eng::FiniteTimeAction*>(eng::EaseBackOut::create(down)) : down;
    container_->runAction(eng::Sequence::create(eng::DelayTime::create(kCloseDelay), move));
}
