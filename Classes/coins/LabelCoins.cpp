/*
 * Shows the coin balance as a small layer: a panel, a coin that turns without end and a number.
 * The number is read again from ORBRewards at each scheduled update, so code that pays or takes
 * coins needs no link to this layer. Moving a finger only records and logs a position.
 */
#include "coins/LabelCoins.h"

#include "coins/ORBRewards.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"

#include <string>

LabelCoins* LabelCoins::create() { return eng::createAutoreleased<LabelCoins>(); }

eng::Scene* LabelCoins::scene() { return eng::sceneWith<LabelCoins>(); }

bool LabelCoins::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    const float uniform = DesignSpace::uniformScale();

    panel_ = eng::Sprite::create("Minigame_store.png");
    panel_->setPosition(640, 730);
    addChild(panel_, kZOrder);

    coin_ = eng::Sprite::create("TotalCoin.png");
    coin_->setPosition(550, 730);
    coin_->setScale(uniform);
    addChild(coin_, kZOrder);

    total_ = eng::Label::create(std::to_string(ORBRewards::getCoins()), "Babycakes", 30);
    total_->setColor(eng::Color3B{255, 255, 255});
    total_->setPosition(630, 730);
    addChild(total_, kZOrder);

    coin_->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSpinSeconds, kSpinDegrees)));
    // Scheduled after the label exists, because UpdateCoins uses `total_` without a null check.
    schedule(&LabelCoins::UpdateCoins, 0.0f);
    return true;
}

void LabelCoins::UpdateCoins(float) { total_->setString(std::to_string(ORBRewards::getCoins())); }

void LabelCoins::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // With several fingers moving, only the first touch of the list is kept.
    lastTouch_ = touches.front()->getLocation();
    eng::log("POSX*%.0f,POSY*%.0f", static_cast<double>(lastTouch_.x),
             static_cast<double>(lastTouch_.y));
}
