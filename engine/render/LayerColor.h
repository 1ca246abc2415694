#pragma once
// A window-sized layer filled with one colour (popups' backdrops, fades).

#include "engine/core/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
