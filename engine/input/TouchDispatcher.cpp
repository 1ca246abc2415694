#include "engine/input/TouchDispatcher.h"

#include "engine/core/Layer.h"

#include <algorithm>

namespace eng {

namespace {

// Menus are reference counted; keep one alive while it handles a touch.
Ref* refOf(TargetedTouchHandler* handler) { return dynamic_cast<Ref*>(handler); }

void callTargeted(TargetedTouchHandler* handler, TouchPhase phase, Touch* touch) {
    RetainGuard keep(refOf(handler));
    switch (phase) {
    case TouchPhase::Began: break;
    case TouchPhase::Moved: handler->touchMoved(touch); break;
    case TouchPhase::Ended: handler->touchEnded(touch); break;
    case TouchPhase::Cancelled: handler->touchCancelled(touch); break;
    }
}

}  // namespace

void TouchDispatcher::addTargetedHandler(TargetedTouchHandler* handler) {
    if (handler && !hasTargeted(handler)) {
        targeted_.push_back(handler);
    }
}

void TouchDispatcher::removeTargetedHandler(TargetedTouchHandler* handler) {
    auto it = std::find(targeted_.begin(), targeted_.end(), handler);
    if (it == targeted_.end()) {
        return;
    }
    targeted_.erase(it);
    for (auto& [id, active] : active_) {
        if (active.claimedBy == handler) {
            active.claimedBy = nullptr;  // the rest of that touch is dropped
        }
    }
}

void TouchDispatcher::addLayer(Layer* layer) {
    if (layer && !hasLayer(layer)) {
        layers_.push_back(layer);
    }
}

void TouchDispatcher::removeLayer(Layer* layer) {
    auto it = std::find(layers_.begin(), layers_.end(), layer);
    if (it != layers_.end()) {
        layers_.erase(it);
    }
}

bool TouchDispatcher::hasTargeted(const TargetedTouchHandler* handler) const {
    return std::find(targeted_.begin(), targeted_.end(), handler) != targeted_.end();
}

bool TouchDispatcher::hasLayer(const Layer* layer) const {
    return std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, const Vec2& location) {
    if (blocked_) {
        return;
    }
    if (phase == TouchPhase::Began) {
        began(id, location);
        return;
    }
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;  // a move or lift of a finger we never saw go down
    }
    Touch* touch = it->second.touch;
    RetainGuard keep(touch);
    touch->moveTo(location);
    const Active active = it->second;
    if (phase != TouchPhase::Moved) {
        finish(phase, id);
    }
    if (active.claimed) {
        if (active.claimedBy && hasTargeted(active.claimedBy)) {
            callTargeted(active.claimedBy, phase, touch);
        }
    } else {
        deliverToLayers(phase, touch, active.outOfReach);
    }
}

void TouchDispatcher::began(int id, const Vec2& location) {
    if (active_.count(id)) {
        // The platform lost the lift of this finger: end the old touch first.
        auto old = active_.find(id)->second;
        RetainGuard keep(old.touch);
        finish(TouchPhase::Cancelled, id);
        if (old.claimed && old.claimedBy && hasTargeted(old.claimedBy)) {
            callTargeted(old.claimedBy, TouchPhase::Cancelled, old.touch);
        } else if (!old.claimed) {
            deliverToLayers(TouchPhase::Cancelled, old.touch, old.outOfReach);
        }
    }
    Touch* touch = new Touch(id, location);  // the active list owns this reference
    active_[id].touch = touch;
    RetainGuard keep(touch);

    // Topmost first; among equals the later registered one (drawn later when added later).
    std::vector<TargetedTouchHandler*> askOrder(targeted_.rbegin(), targeted_.rend());
    std::stable_sort(askOrder.begin(), askOrder.end(),
                     [](const TargetedTouchHandler* a, const TargetedTouchHandler* b) {
                         return a->drawOrder() > b->drawOrder();
                     });
    for (TargetedTouchHandler* handler : askOrder) {
        if (!hasTargeted(handler)) {
            continue;  // removed by an earlier handler of this touch
        }
        bool claimed = false;
        {
            RetainGuard keepHandler(refOf(handler));
            claimed = handler->touchBegan(touch);
        }
        if (claimed) {
            auto it = active_.find(id);
            if (it != active_.end() && it->second.touch == touch) {
                it->second.claimed = true;
                it->second.claimedBy = hasTargeted(handler) ? handler : nullptr;
            }
            return;
        }
    }
    // A layer scaled to 0 covers nothing a finger could land on; it keeps out of the whole
    // touch, so it never sees a touch end that it did not see begin.
    std::vector<const Layer*> outOfReach;
    for (const Layer* layer : layers_) {
        if (layer->isCollapsed()) {
            outOfReach.push_back(layer);
        }
    }
    auto it = active_.find(id);
    if (it != active_.end() && it->second.touch == touch) {
        it->second.outOfReach = outOfReach;
    }
    deliverToLayers(TouchPhase::Began, touch, outOfReach);
}

void TouchDispatcher::deliverToLayers(TouchPhase phase, Touch* touch, const std::vector<const Layer*>& skip) {
    // A retained copy: handlers may turn touches off, remove layers or add new ones.
    std::vector<Layer*> snapshot = layers_;
    for (Layer* layer : snapshot) {
        layer->retain();
    }
    const TouchList touches{touch};
    for (Layer* layer : snapshot) {
        if (hasLayer(layer) && std::find(skip.begin(), skip.end(), layer) == skip.end()) {
            switch (phase) {
            case TouchPhase::Began: layer->touchesBegan(touches); break;
            case TouchPhase::Moved: layer->touchesMoved(touches); break;
            case TouchPhase::Ended: layer->touchesEnded(touches); break;
            case TouchPhase::Cancelled: layer->touchesCancelled(touches); break;
            }
        }
    }
    for (Layer* layer : snapshot) {
        layer->release();
    }
}

void TouchDispatcher::finish(TouchPhase phase, int id) {
    (void)phase;
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    Touch* touch = it->second.touch;
    active_.erase(it);
    touch->release();
}

TouchDispatcher::~TouchDispatcher() {
    for (auto& entry : active_) {
        entry.second.touch->release();
    }
}

void TouchDispatcher::cancelAll() {
    std::map<int, Active> cancelled;
    cancelled.swap(active_);
    for (auto& [id, active] : cancelled) {
        if (active.claimed) {
            if (active.claimedBy && hasTargeted(active.claimedBy)) {
                callTargeted(active.claimedBy, TouchPhase::Cancelled, active.touch);
            }
        } else {
            deliverToLayers(TouchPhase::Cancelled, active.touch, active.outOfReach);
        }
        active.touch->release();
    }
}

}  // namespace eng
