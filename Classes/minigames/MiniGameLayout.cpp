/*
 * Works out how far a mini-game's layer is squeezed for the window's shape, how far the HUD rises
 * to make up for it, and which backgrounds need their edges extended. One scale has to serve both
 * hudLiftFor and fitToWindow, or the bar and the strips will not meet.
 */
#include "minigames/MiniGameLayout.h"

#include "frame/DeviceMetrics.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/EdgeRows.h"
#include "engine/render/Sprite.h"

namespace MiniGameLayout {

namespace {

constexpr float kDesignHeight = 1024.0f;
constexpr float kCentreY = kDesignHeight / 2.0f;
// A picture this close to the full design height and the window's foot counts as a background.
constexpr float kFullHeightSlack = 1.0f;

bool spansDesignHeight(const eng::Rect& box) {
    // One point of slack at each end: a box from 0.5 to 1023.2 passes, one from 2 to 1024 does
    // not.
    return box.minY() <= kFullHeightSlack && box.maxY() >= kDesignHeight - kFullHeightSlack;
}

// The node's box in `layer`'s points.
eng::Rect boxInLayer(const eng::Node* node, const eng::Layer* layer) {
    const eng::Rect box = node->boundingBox();
    const eng::Node* parent = node->getParent();
    if (parent == layer) return box;
    // Two opposite corners, taken through world space, describe the box as long as nothing on the
    // way is rotated.
    const eng::Vec2 low = layer->convertToNodeSpace(parent->convertToWorldSpace({box.minX(), box.minY()}));
    const eng::Vec2 high = layer->convertToNodeSpace(parent->convertToWorldSpace({box.maxX(), box.maxY()}));
    return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// `depth` counts the layers that may still be entered: starting at 1, layers directly inside the
// game's layer are searched, but not layers within those. Sprites are tested and never entered.
void collect(eng::Node* node, eng::Layer* layer, int depth, std::vector<eng::Sprite*>& out) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
            if (spansDesignHeight(boxInLayer(sprite, layer))) out.push_back(sprite);
        } else if (depth > 0 && dynamic_cast<eng::Layer*>(child)) {
            collect(child, layer, depth - 1, out);  // a scrolling strip of backgrounds
        }
    }
}

}  // namespace

float layerScaleFor(float surfaceWidth, float surfaceHeight) {
    return DeviceMetrics::shapeRatio(surfaceWidth, surfaceHeight);
}

float layerScale() {
    const eng::Size surface = eng::Director::instance().getFrameSize();
    return layerScaleFor(surface.width, surface.height);
}

// At scale 0.8 the lift is 512 * (1.25 - 1) = 128: a point at 1152 is 640 above the centre, and
// the squeeze brings it to 512, the design's top. A scale of zero or less gives no lift instead of
// a division by zero.
float hudLiftFor(float scale) { return scale > 0.0f ? kCentreY * (1.0f / scale - 1.0f) : 0.0f; }

std::vector<eng::Sprite*> backgroundsOf(eng::Layer* layer) {
    std::vector<eng::Sprite*> found;
    if (layer) collect(layer, layer, 1, found);
    return found;
}

void fitToWindow(eng::Layer* layer, float scale, float hiddenFrom, int z) {
    // Written as a negation so that a NaN scale is turned away too.
    if (!layer || !(scale < 1.0f)) return;
    // The list is complete before the loop starts, so adding rows to the layer does not disturb
    // the search.
    for (eng::Sprite* background : backgroundsOf(layer)) {
        eng::EdgeRows* rows = eng::EdgeRows::create(background);
        if (!rows) continue;
        // The HUD bar's foot in the picture's own points (the picture may sit in a strip).
        const eng::Vec2 foot = background->convertToNodeSpace(layer->convertToWorldSpace({0.0f, hiddenFrom}));
        rows->setTopStripFrom(foot.y);
        layer->addChild(rows, z);
    }
    layer->setScaleY(scale);
}

}  // namespace MiniGameLayout
