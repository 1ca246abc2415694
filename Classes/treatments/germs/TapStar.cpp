/*
 * Reuses one sprite for every flash, so a single star shows at a time. Flashes do nothing until
 * create has run.
 */
#include "treatments/germs/TapStar.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"

namespace germs {

void TapStar::create(eng::Node* layer, int z) {
    star_ = eng::Sprite::create(kKillPicture);
    star_->setScale(1.0f);
    // The huge x keeps the full-size star out of view.
    star_->setPosition(10000000.0f, eng::Director::instance().getWinSize().height * 0.5f);
    layer->addChild(star_, z);
}

void TapStar::killFlash(const eng::Vec2& at) { flash(kKillPicture, at, kKillScale); }

void TapStar::missFlash(const eng::Vec2& at) { flash(kMissPicture, at, kKillScale); }

void TapStar::sparkle(const eng::Vec2& at) { flash(kKillPicture, at, kSparkleScale); }

void TapStar::flash(const char* picture, const eng::Vec2& at, float scale) {
    if (!star_) return;
    // A shrink still running would go on changing the scale set below.
    star_->stopAllActions();
    star_->setTexture(picture);
    star_->setPosition(at);
    star_->setScale(scale);
    // Shrinking starts from the scale just set, such as 0.3 for a sparkle.
    star_->runAction(eng::EaseBackInOut::create(eng::ScaleTo::create(kShrinkSeconds, 0.0f)));
}

}  // namespace germs
