/*
 * Works out which window rectangle a one-colour backdrop covers and uses it for both drawing and
 * touches. coverFor() derives it from the node's transform: draw() passes the transform it is
 * given, while the touch and window tests go through coverOnWindow().
 */
#include "engine/ui/WindowBackdrop.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

WindowBackdrop* WindowBackdrop::create(const Color4B& color, const Size& contentSize, const std::string& standsFor,
                                       MenuHandler handler) {
    auto* backdrop = new WindowBackdrop();
    if (!backdrop->init(std::move(handler))) {
        backdrop->release();
        return nullptr;
    }
    backdrop->fill_ = color;
    backdrop->standsFor_ = standsFor;
    backdrop->setContentSize(contentSize);
    backdrop->autorelease();
    return backdrop;
}

Color4B WindowBackdrop::drawnColor() const {
    // Adding 127 rounds to the nearest step: alpha 180 at opacity 100 gives 18127 / 255 = 71,
    // where plain division would give 70. With both at 255 the result is 255, so it fits the byte.
    const int alpha = (fill_.a * getOpacity() + 127) / 255;
    return Color4B{fill_.r, fill_.g, fill_.b, static_cast<uint8_t>(alpha)};
}

Rect WindowBackdrop::coverFor(const AffineTransform& toWorld) const {
    const Size& content = getContentSize();
    // Scaled to nothing (a popup not yet grown in), it is nowhere, as its picture would be.
    if (!toWorld.isInvertible()) return Rect();
    const Rect picture = toWorld.apply(Rect(0, 0, content.width, content.height));
    if (toWorld.b != 0.0f || toWorld.c != 0.0f) return picture;  // turned: the picture's bounds
    const float across = std::fabs(toWorld.a);
    // A 2000 x 2000 picture scaled by 1 across and 0.5 up covers 2000 x 2000, not 2000 x 1000. A
    // height scale above the width scale is kept, and fabs lets mirrored nodes work alike.
    const float up = std::max(std::fabs(toWorld.d), across);
    const Vec2 centre = toWorld.apply(Vec2(content.width * 0.5f, content.height * 0.5f));
    const Size size(content.width * across, content.height * up);
    return Rect(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width, size.height);
}

bool WindowBackdrop::coversWindow() const {
    const Rect cover = coverOnWindow();
    const Size win = Director::instance().getWinSize();
    return cover.minX() <= 0.0f && cover.minY() <= 0.0f && cover.maxX() >= win.width && cover.maxY() >= win.height;
}

bool WindowBackdrop::containsTouch(const Vec2& worldPoint) const {
    const Rect cover = coverOnWindow();
    // The size tests refuse an empty cover, whatever containsPoint() makes of one.
    return cover.size.width > 0.0f && cover.size.height > 0.0f && cover.containsPoint(worldPoint);
}

void WindowBackdrop::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Rect cover = coverFor(toWorld);
    if (!(cover.size.width > 0.0f) || !(cover.size.height > 0.0f)) return;
    // The cover is already in window units, so the transform only moves it; using toWorld would
    // scale it twice.
    renderer.drawRect(cover.size, AffineTransform::translation(cover.origin.x, cover.origin.y), drawnColor());
}

}  // namespace eng
