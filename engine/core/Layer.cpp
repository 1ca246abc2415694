/*
 * Gives a node the size of the window and connects it to touch, back-key and accelerometer input.
 * Each enable setter records a flag and tells its dispatcher at once only while the layer is
 * running; otherwise onEnter reads the flags and registers then. onExit takes the layer off all
 * three dispatchers but leaves the flags set, so a layer that comes back is registered again.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/AccelerometerDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

Layer::Layer() = default;

Layer::~Layer() { unregisterInput(); }

// The pool takes over the reference from new, so a caller that keeps the layer past the next drain
// must retain it or add it to a parent.
Layer* Layer::create() {
    Layer* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// A 480x320 layer at (0,0) with scale 0.5 has its origin at (240,160), so its lower-left corner
// lands at (240,160) - (120,80) = (120,80).
AffineTransform Layer::nodeToParentTransform() const {
    // Placed by the lower-left corner, turned and scaled about the anchor.
    return cachedTransform(getPosition() + getAnchorPointInPoints());
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (!isRunning()) {
        return;
    }
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    if (enabled) {
        touches.addLayer(this);
    } else {
        touches.removeLayer(this);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) {
        return;
    }
    keypadEnabled_ = enabled;
    // Numbered before the running check, so a layer enabled off-scene still gets its place. With A
    // at 1 and B at 2, switching A off and on gives it 3, behind B.
    if (enabled) {
        static unsigned long enableCount = 0;
        keypadOrder_ = ++enableCount;
    }
    if (!isRunning()) {
        return;
    }
    KeypadDispatcher& keypad = Director::instance().keypadDispatcher();
    if (enabled) {
        keypad.addListener(this);
    } else {
        keypad.removeListener(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_) {
        return;
    }
    accelerometerEnabled_ = enabled;
    if (!isRunning()) {
        return;
    }
    AccelerometerDispatcher& accel = Director::instance().accelerometerDispatcher();
    if (enabled) {
        accel.addListener(this);
    } else {
        accel.removeListener(this);
    }
}

void Layer::touchesBegan(const TouchList& touches) { (void)touches; }
void Layer::touchesMoved(const TouchList& touches) { (void)touches; }
void Layer::touchesEnded(const TouchList& touches) { (void)touches; }
void Layer::touchesCancelled(const TouchList& touches) { (void)touches; }
void Layer::keyBackClicked() {}
void Layer::didAccelerate(const Acceleration& acceleration) { (void)acceleration; }

void Layer::onEnter() {
    // Sets the running flag and enters the children, so child layers register before this one.
    Node::onEnter();
    registerInput();
}

void Layer::onExit() {
    unregisterInput();
    Node::onExit();
}

void Layer::registerInput() {
    Director& director = Director::instance();
    if (touchEnabled_) {
        director.touchDispatcher().addLayer(this);
    }
    if (keypadEnabled_) {
        director.keypadDispatcher().addListener(this);
    }
    if (accelerometerEnabled_) {
        director.accelerometerDispatcher().addListener(this);
    }
}

void Layer::unregisterInput() {
    Director& director = Director::instance();
    director.touchDispatcher().removeLayer(this);
    director.keypadDispatcher().removeListener(this);
    director.accelerometerDispatcher().removeListener(this);
}

}  // namespace eng
