// Property actions over time: move, scale, rotate, fade, tint, jump, delay.
// (Sequence, Spawn, Repeat and RepeatForever have their own sources.)

#include "engine/actions/IntervalActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

#include <cmath>

namespace eng {

using detail::autoreleased;

// --- MoveTo / MoveBy ------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->end_ = position;
    return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start is read when the action starts, not at create(), so the move begins wherever the
    // node stands by then.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) {
        // The result depends only on start_, end_ and t, so a position set by other code is
        // overwritten at the next update, unlike in MoveBy.
        target_->setPosition(detail::lerp(start_, end_, t));
    }
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // With both equal, the first update() counts only movement made after this point as an outside
    // shift.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) {
        return;
    }
    // Whatever moved the node since our last frame moves our path too.
    start_ += target_->getPosition() - previous_;
    // Example: with start x 0 and delta x 10, t 0.5 puts the node at 5. If other code then moves
    // it to 8, the next update at t 0.6 shifts start_ by 3 and sets 3 + 6 = 9.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
// Undoes the displacement from wherever the node is when the reversed action starts; it does not
// go back to a remembered position.
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

// --- ScaleTo / ScaleBy ----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->endX_ = sx;
    action->endY_ = sy;
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) {
        target_->setScaleX(detail::lerp(startX_, endX_, t));
        target_->setScaleY(detail::lerp(startY_, endY_, t));
    }
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->byX_ = sx;
    action->byY_ = sy;
    return autoreleased(action);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    if (target_) {
        // The goal comes from the scale saved at start, not the current one, so the factor does
        // not compound from frame to frame. Start scale 2 with factor 3 heads for 6 and passes 4
        // halfway.
        target_->setScaleX(detail::lerp(startX_, startX_ * byX_, t));
        target_->setScaleY(detail::lerp(startY_, startY_ * byY_, t));
    }
}

ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

ScaleBy* ScaleBy::reverse() const {
    // The reverse uses 1 / factor on both axes, so a 0 on either one has no answer; callers must
    // be ready for nullptr.
    if (byX_ == 0.0f || byY_ == 0.0f) {
        log("ScaleBy: a scale by 0 has no reverse");
        return nullptr;
    }
    return create(duration_, 1.0f / byX_, 1.0f / byY_);
}

// --- RotateTo / RotateBy --------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->target_deg_ = degrees;
    return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The short way round: the turn is brought into (-180, 180].
    diff_ = std::fmod(target_deg_ - start_, 360.0f);
    // fmod keeps the sign of its first argument, so the turn is strictly between -360 and 360 here
    // and one correction is enough. From 350 to 10 gives -340, which becomes 20; from 10 to 350
    // gives 340, which becomes -20.
    if (diff_ > 180.0f) {
        diff_ -= 360.0f;
    } else if (diff_ <= -180.0f) {
        // The test includes -180, so a half turn comes out as +180 whichever angle was the larger.
        diff_ += 360.0f;
    }
}

void RotateTo::update(float t) {
    if (!target_) {
        return;
    }
    // At the end the angle is the one asked for (the same direction as start + diff, without
    // the whole turns), so later code reading the rotation sees that value.
    target_->setRotation(t == 1.0f ? target_deg_ : start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, target_deg_); }

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->by_ = degrees;
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) {
        // No wrapping is done, so 720 makes two full turns and ends 720 above the start.
        target_->setRotation(start_ + by_ * t);
    }
}

RotateBy* RotateBy::clone() const { return create(duration_, by_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -by_); }

// --- FadeTo / FadeIn / FadeOut --------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->to_ = opacity;
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) {
        target_->setOpacity(detail::lerpChannel(from_, to_, t));
    }
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    // Only the end is set; the fade begins at the opacity the node has when the action starts. A
    // node already at 255 shows no change, so a fade from nothing needs its opacity set to 0
    // beforehand.
    action->to_ = 255;
    return autoreleased(action);
}

// Without this override the inherited clone() would return a plain FadeTo.
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->to_ = 0;
    return autoreleased(action);
}

FadeOut* FadeOut::clone() const { return create(duration_); }

// --- TintTo / TintBy ------------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->to_ = Color3B{r, g, b};
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) {
        target_->setColor(detail::lerpColor(from_, to_, t));
    }
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->dr_ = dr;
    action->dg_ = dg;
    action->db_ = db;
    return autoreleased(action);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (target_) {
        // Adding uint8_t and int16_t gives an int, so 200 + 100 is 300 in the sum and does not
        // wrap to 44.
        target_->setColor({detail::lerpChannel(from_.r, from_.r + dr_, t),
                           detail::lerpChannel(from_.g, from_.g + dg_, t),
                           detail::lerpChannel(from_.b, from_.b + db_, t)});
    }
}

TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }

// --- JumpBy / JumpTo ------------------------------------------------------------------------

namespace {
// Zero is a valid count: update() then finds no lift and the node moves in a straight line.
int checkedJumps(int jumps) {
    if (jumps < 0) {
        log("Jump: %d jumps is not a count; using 0", jumps);
        return 0;
    }
    return jumps;
}
}  // namespace

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->height_ = height;
    action->jumps_ = checkedJumps(jumps);
    return autoreleased(action);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    // Progress through the current hop in double: with 100000 hops t * jumps needs the digits.
    const double frac = std::fmod(static_cast<double>(t) * jumps_, 1.0);
    // 4 * frac * (1 - frac) is 0 at both ends of a hop and 1 in the middle. With height 40 and 2
    // jumps, t 0.25 gives frac 0.5 and lift 40; t 1 gives frac 0, so the node lands with no lift.
    const double lift = static_cast<double>(height_) * 4.0 * frac * (1.0 - frac);
    const Vec2 offset(delta_.x * t, static_cast<float>(lift + static_cast<double>(delta_.y) * t));
    // previous_ still holds the position set last time, so the difference is what others moved the
    // node by; it must be taken before previous_ is overwritten.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offset;
    target_->setPosition(previous_);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration);
    action->end_ = position;
    action->height_ = height;
    action->jumps_ = checkedJumps(jumps);
    return autoreleased(action);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_, which JumpBy::startWithTarget() has just read. From x 10 to x 50 the delta is
    // 40. As update() is inherited, an outside move during the jump shifts the landing point away
    // from end_ by the same amount.
    delta_ = end_ - start_;
}

// Passes end_ rather than delta_, which is worked out anew at each start.
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// --- DelayTime ------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

// The wait comes from the duration alone; the target is left as it is.
void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace eng
