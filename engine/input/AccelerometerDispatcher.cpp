/*
 * Hands each reading to the listed layers in the order they were added, at most once per layer.
 * dispatch() walks a copy, so a layer added by a handler waits for the next reading.
 */
#include "engine/input/AccelerometerDispatcher.h"

#include <algorithm>

namespace eng {

void AccelerometerDispatcher::addListener(Layer* layer) {
    if (layer && std::find(listeners_.begin(), listeners_.end(), layer) == listeners_.end()) {
        listeners_.push_back(layer);
    }
}

void AccelerometerDispatcher::removeListener(Layer* layer) {
    auto it = std::find(listeners_.begin(), listeners_.end(), layer);
    if (it != listeners_.end()) {
        listeners_.erase(it);
    }
}

void AccelerometerDispatcher::dispatch(const Acceleration& acceleration) {
    std::vector<Layer*> snapshot = listeners_;
    for (Layer* layer : snapshot) {
        // All are retained before the first call, since one handler may let go of a layer whose
        // turn is still to come.
        layer->retain();
    }
    for (Layer* layer : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), layer) != listeners_.end()) {
            layer->didAccelerate(acceleration);
        }
    }
    for (Layer* layer : snapshot) {
        layer->release();
    }
}

}  // namespace eng
