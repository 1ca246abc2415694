#include "ui/TapCue.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace {

// The fingertip in the hand's picture, from its top left (the art tool draws it there).
constexpr float kTipX = 58.0f, kTipY = 16.0f;
// One nod: down towards the spot and a little smaller, then back.
constexpr float kNod = 0.45f;
constexpr float kNodDepth = 14.0f;
constexpr float kNodScale = 0.9f;

}  // namespace

TapCue* TapCue::create() { return eng::createAutoreleased<TapCue>(); }

bool TapCue::init() {
    if (!eng::Node::init()) return false;

    ring_ = eng::Sprite::create(kRing);
    ring_->setScale(0.3f);
    ring_->setOpacity(0);
    addChild(ring_, 0);

    hand_ = eng::Sprite::create(kHand);
    const eng::Size size = hand_->getContentSize();
    if (size.width > 0 && size.height > 0) hand_->setAnchorPoint({kTipX / size.width, 1.0f - kTipY / size.height});
    addChild(hand_, 1);
    hand_->setOpacity(0);
    hand_->runAction(eng::FadeIn::create(0.4f));

    // The hand nods onto the spot; as its fingertip lands, the ring spreads out and fades.
    hand_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(kNod, {0, -kNodDepth}), eng::ScaleTo::create(kNod, kNodScale)),
        eng::Spawn::create(eng::MoveBy::create(kNod, {0, kNodDepth}), eng::ScaleTo::create(kNod, 1.0f)),
        eng::DelayTime::create(0.3f))));
    ring_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(kNod), eng::CallFunc::create([this] {
            ring_->setScale(0.3f);
            ring_->setOpacity(230);
        }),
        eng::Spawn::create(eng::ScaleTo::create(kNod + 0.3f, 1.2f), eng::FadeTo::create(kNod + 0.3f, 0)))));
    return true;
}
