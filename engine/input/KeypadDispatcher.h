#pragma once
// The back key: every listening layer receives each press in the order it started listening
// (Layer::keypadEnableOrder); none swallows it. A layer that stops listening during a dispatch gets no further call.

#include <vector>

namespace eng {

class Layer;

class KeypadDispatcher {
public:
    void addListener(Layer* layer);
    void removeListener(Layer* layer);
    void dispatchBack();
    const std::vector<Layer*>& listeners() const { return listeners_; }

private:
    std::vector<Layer*> listeners_;
};

}  // namespace eng
