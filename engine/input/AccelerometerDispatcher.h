#pragma once
// Delivers accelerometer readings to the layers that turned it on.

#include "engine/core/Layer.h"

#include <vector>

namespace eng {

class AccelerometerDispatcher {
public:
    void addListener(Layer* layer);
    void removeListener(Layer* layer);
    void dispatch(const Acceleration& acceleration);

private:
    std::vector<Layer*> listeners_;
};

}  // namespace eng
