#include "engine/input/KeypadDispatcher.h"

#include "engine/core/Layer.h"

#include <algorithm>

namespace eng {

void KeypadDispatcher::addListener(Layer* layer) {
    if (!layer || std::find(listeners_.begin(), listeners_.end(), layer) != listeners_.end()) {
        return;
    }
    // Sorted by when each layer turned the key on, not by when it entered the scene.
    auto at = std::upper_bound(listeners_.begin(), listeners_.end(), layer, [](const Layer* a, const Layer* b) {
        return a->keypadEnableOrder() < b->keypadEnableOrder();
    });
    listeners_.insert(at, layer);
}

void KeypadDispatcher::removeListener(Layer* layer) {
    auto it = std::find(listeners_.begin(), listeners_.end(), layer);
    if (it != listeners_.end()) {
        listeners_.erase(it);
    }
}

void KeypadDispatcher::dispatchBack() {
    // Walk a retained copy; a layer that stopped listening meanwhile is skipped.
    std::vector<Layer*> snapshot = listeners_;
    for (Layer* layer : snapshot) {
        layer->retain();
    }
    for (Layer* layer : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), layer) != listeners_.end()) {
            layer->keyBackClicked();
        }
    }
    for (Layer* layer : snapshot) {
        layer->release();
    }
}

}  // namespace eng
