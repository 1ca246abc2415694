#pragma once
// A window-sized node that can receive touches, the back key and the accelerometer.
// Positioned by its lower-left corner ((0,0) fills the window) but scaled and rotated about its
// anchor point, which starts at (0.5, 0.5): changing the anchor moves the pivot, not the layer.

#include "engine/core/Node.h"
#include "engine/input/Touch.h"

namespace eng {

struct Acceleration {
    double x = 0, y = 0, z = 0;  // in g, device axes: x right, y up, z out of the screen
    double timestamp = 0;
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    AffineTransform nodeToParentTransform() const override;

    // Touch sets for this layer while it is in the running scene.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void touchesBegan(const TouchList& touches);
    virtual void touchesMoved(const TouchList& touches);
    virtual void touchesEnded(const TouchList& touches);
    virtual void touchesCancelled(const TouchList& touches);

    // Back key: every enabled layer gets each press, in the order they enabled it (kept when
    // the layer leaves the running scene and comes back, say under a pushed scene).
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // When this layer last turned the back key on, on a process-wide count.
    unsigned long keypadEnableOrder() const { return keypadOrder_; }
    virtual void keyBackClicked();

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    virtual void didAccelerate(const Acceleration& acceleration);

    void onEnter() override;
    void onExit() override;

protected:
    Layer();
    ~Layer() override;

private:
    void registerInput();
    void unregisterInput();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
    unsigned long keypadOrder_ = 0;
};

}  // namespace eng
