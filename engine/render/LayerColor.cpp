/*
 * Fills a rectangle with one colour, sized to the window unless a size is given. The window size
 * is read once at creation, so a later change does not resize the layer.
 */
#include "engine/render/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::instance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    // The colour is split between the node's colour and opacity, and draw() joins them again, so
    // later changes to either show up in the fill.
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Color3B& c = getColor();
    renderer.drawRect(getContentSize(), toWorld, Color4B{c.r, c.g, c.b, getOpacity()});
}

}  // namespace eng
