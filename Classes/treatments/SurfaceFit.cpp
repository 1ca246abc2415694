/*
 * Computes how far a box must move to lie inside the visible area. A caller takes visibleRect()
 * for the bounds and childrenBox() for the box, then passes both to shiftInside(), which treats x
 * and y independently. Both rectangles must be in the same coordinate space, so the layer given to
 * the first should be the holder's parent.
 */
#include "treatments/SurfaceFit.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace surface {
namespace {

// Shift along one axis that puts [lo, hi] inside [min, max].
float shiftAxis(float lo, float hi, float min, float max) {
    // With bounds 0 to 100, a span of -20 to 80 moves by 20.
    if (lo < min) return min - lo;
    // A span of 50 to 130 moves by max(-30, -50) = -30. One of 10 to 150 is too long to fit, and
    // max(-50, -10) = -10 stops it with its low edge at 0.
    if (hi > max) return std::max(max - hi, min - lo);
    return 0.0f;
}

}  // namespace

// The inverse transform undoes the layer's own scale and offset: at scale 2, a window 400 wide
// covers 200 layer points.
eng::Rect visibleRect(const eng::Node* layer) {
    const eng::Size win = eng::Director::instance().getWinSize();
    return layer->worldToNodeTransform().apply(eng::Rect(0, 0, win.width, win.height));
}

eng::Rect childrenBox(const eng::Node* holder) {
    const eng::AffineTransform toParent = holder->nodeToParentTransform();
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const eng::Node* child : holder->getChildren()) {
        const eng::Size size = child->getContentSize();
        if (!child->isVisible() || size.width <= 0.0f || size.height <= 0.0f) continue;
        const eng::Rect box = toParent.apply(child->boundingBox());
        // A child with a content size can still be scaled to nothing, so the transformed box is
        // checked too.
        if (box.size.width <= 0.0f || box.size.height <= 0.0f) continue;
        // The first box replaces the zeros outright. Merging with them would stretch a box of 50
        // to 80 into 0 to 80.
        if (!any) {
            minX = box.minX(), minY = box.minY(), maxX = box.maxX(), maxY = box.maxY();
            any = true;
            continue;
        }
        minX = std::min(minX, box.minX());
        minY = std::min(minY, box.minY());
        maxX = std::max(maxX, box.maxX());
        maxY = std::max(maxY, box.maxY());
    }
    if (!any) return eng::Rect(holder->getPositionX(), holder->getPositionY(), 0, 0);
    return eng::Rect(minX, minY, maxX - minX, maxY - minY);
}

eng::Vec2 shiftInside(const eng::Rect& box, const eng::Rect& bounds) {
    return {shiftAxis(box.minX(), box.maxX(), bounds.minX(), bounds.maxX()),
            shiftAxis(box.minY(), box.maxY(), bounds.minY(), bounds.maxY())};
}

}  // namespace surface
