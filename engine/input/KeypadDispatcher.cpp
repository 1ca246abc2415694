#include "engine/input/KeypadDispatcher.h"

#include "engine/core/Layer.h"

#include <algorithm>

namespace eng {

void KeypadDispatcher::addListener(Layer* layer) {
    if (layer && std::find(listeners_.begin(), listeners_.end(), layer) == listeners_.end()) {
        listeners_.push_back(layer);
    }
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
