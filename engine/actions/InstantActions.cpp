/*
 * Each action does its whole effect in one update() call and ignores the progress value, so every
 * further call repeats the effect. clone() goes back through create() with the stored argument,
 * which gives a fresh action that has not been started.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/core/Node.h"

#include <utility>

namespace eng {

using detail::autoreleased;

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (target_) {
        target_->setVisible(true);
    }
}

Show* Show::clone() const { return create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (target_) {
        target_->setVisible(false);
    }
}

Hide* Hide::clone() const { return create(); }

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->position_ = position;
    return autoreleased(action);
}

void Place::update(float) {
    if (target_) {
        target_->setPosition(position_);
    }
}

Place* Place::clone() const { return create(position_); }

CallFunc* CallFunc::create(std::function<void()> handler) {
    auto* action = new CallFunc();
    action->handler_ = std::move(handler);
    return autoreleased(action);
}

void CallFunc::update(float) {
    // Calling an empty std::function throws, so an action without a handler does nothing. No
    // target is needed here, unlike in CallFuncN.
    if (handler_) {
        handler_();
    }
}

CallFunc* CallFunc::clone() const { return create(handler_); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> handler) {
    auto* action = new CallFuncN();
    action->handler_ = std::move(handler);
    return autoreleased(action);
}

void CallFuncN::update(float) {
    // The handler is given the target, so without one it is not called.
    if (handler_ && target_) {
        handler_(target_);
    }
}

CallFuncN* CallFuncN::clone() const { return create(handler_); }

}  // namespace eng
