/*
 * Runs a list of pictures on a sprite as a timed action, and flips sprites as instant actions. An
 * Animation holds the frames and settings; an Animate retains it, takes its duration from it and
 * turns progress into a frame index on each update. Targets that are not sprites are left alone.
 */
#include "engine/render/Animation.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

Animation* Animation::create(float delayPerFrame) {
    auto* animation = new Animation();
    animation->delay_ = delayPerFrame;
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithNames(const std::vector<std::string>& names, float delayPerFrame) {
    Animation* animation = create(delayPerFrame);
    for (const std::string& name : names) {
        animation->addFrameWithName(name);
    }
    return animation;
}

void Animation::addFrameWithName(const std::string& name) {
    // A missing picture is left out (the texture cache has logged it).
    addFrame(SpriteFrameCache::instance().frameByName(name));
}

void Animation::addFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // Balanced by the release in the destructor; a frame added twice is retained twice.
    frame->retain();
    frames_.push_back(frame);
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) {
        frame->release();
    }
}

Animate* Animate::create(Animation* animation) {
    auto* action = new Animate();
    action->animation_ = animation;
    if (animation) {
        animation->retain();
    }
    // Zero loops counts as one, here and in update.
    const float loops = animation ? static_cast<float>(animation->loops() ? animation->loops() : 1) : 1.0f;
    const float frames = animation ? static_cast<float>(animation->frames().size()) : 0.0f;
    // Four frames of 0.1 s with two loops last 0.8 s. The duration is worked out only here, while
    // update reads the frames and loops afresh, so set both before creating the action.
    action->initWithDuration(animation ? frames * animation->delayPerUnit() * loops : 0.0f);
    action->autorelease();
    return action;
}

Animate::~Animate() {
    if (animation_) {
        animation_->release();
    }
    if (original_) {
        original_->release();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    lastFrame_ = -1;
    // A restart without a stop in between would otherwise leak the picture kept from the earlier
    // run.
    if (original_) {
        original_->release();
        original_ = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && animation_ && animation_->restoreOriginalFrame() && sprite->getTexture()) {
        // Keeps what the sprite shows at this moment, which need not be the animation's first
        // frame; stop puts it back.
        original_ = SpriteFrame::create(sprite->getTexture(), sprite->getTextureRect(), false, Vec2(),
                                        sprite->getContentSize());
        original_->retain();
    }
}

void Animate::stop() {
    // target_ is read before the base class's stop runs.
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && original_) {
        sprite->setDisplayFrame(original_);
    }
    if (original_) {
        original_->release();
        original_ = nullptr;
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->frames().empty()) {
        return;
    }
    const auto& frames = animation_->frames();
    const int count = static_cast<int>(frames.size());
    const unsigned loops = animation_->loops() ? animation_->loops() : 1;
    // t is the progress over all loops together. With 4 frames and 2 loops, t = 0.6 gives 4.8, cut
    // to 4, and 4 % 4 = 0: the second loop's first frame. At t = 1 the same sum would wrap to
    // frame 0, so the end is pinned to the last frame.
    int index = count - 1;
    if (t < 1.0f) {
        index = static_cast<int>(t * static_cast<float>(count) * static_cast<float>(loops)) % count;
    }
    // The picture is set only when the index changes; the -1 from startWithTarget makes the first
    // update of a run set it.
    if (index != lastFrame_) {
        lastFrame_ = index;
        sprite->setDisplayFrame(frames[static_cast<size_t>(index)]);
    }
}

// The copy shares the Animation and works out its duration from the current settings.
Animate* Animate::clone() const { return create(animation_); }

FlipX* FlipX::create(bool flip) {
    auto* action = new FlipX();
    action->flip_ = flip;
    action->autorelease();
    return action;
}

void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        sprite->setFlipX(flip_);
    }
}

FlipX* FlipX::clone() const { return create(flip_); }

FlipY* FlipY::create(bool flip) {
    auto* action = new FlipY();
    action->flip_ = flip;
    action->autorelease();
    return action;
}

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        sprite->setFlipY(flip_);
    }
}

FlipY* FlipY::clone() const { return create(flip_); }

}  // namespace eng
