#include "engine/render/EdgeRows.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Less than this much of the window left open (design points) counts as covered: float noise
// of a picture that exactly fits must not draw a hairline strip.
constexpr float kOpenTolerance = 0.01f;
// Picture points each strip reaches into the picture (its own edge row's height).
constexpr float kSeamOverlap = 1.0f;
// Window points the strips reach past the window's edges, so the last pixel row is covered
// however the backend rounds (the window clips the rest).
constexpr float kPastEdge = 1.0f;
// Picture points a strip below a hidden band starts under the band's edge.
constexpr float kBandMargin = 2.0f;

}  // namespace

EdgeRows* EdgeRows::attachTo(Sprite* picture) {
    auto* rows = new EdgeRows();
    if (!rows->initFor(picture, true)) {
        rows->release();
        return nullptr;
    }
    rows->autorelease();
    // Behind the picture: the strips never overlap it, and siblings drawn later stay on top.
    picture->addChild(rows, -1);
    return rows;
}

EdgeRows* EdgeRows::create(Sprite* picture) {
    auto* rows = new EdgeRows();
    if (!rows->initFor(picture, false)) {
        rows->release();
        return nullptr;
    }
    rows->autorelease();
    return rows;
}

EdgeRows::~EdgeRows() = default;

bool EdgeRows::initFor(Sprite* picture, bool child) {
    if (!picture || !Node::init()) return false;
    picture_ = picture;
    child_ = child;
    if (!child) kept_ = picture;
    return true;
}

AffineTransform EdgeRows::pictureToWorld(const AffineTransform& toWorld) const {
    if (child_) return toWorld;  // the node sits at the picture's origin, unscaled
    // Through this node's own place in the tree, so both move together in any transition.
    return toWorld * worldToNodeTransform() * picture_->nodeToWorldTransform();
}

void EdgeRows::draw(Renderer& renderer, const AffineTransform& toWorld) {
    topHeight_ = 0.0f;
    bottomHeight_ = 0.0f;
    Texture* texture = picture_->getTexture();
    const Rect& rect = picture_->getTextureRect();
    const Size& content = picture_->getContentSize();
    if (!texture || !picture_->isVisible() || picture_->isTextureRectRotated() || rect.size.height < 1.0f ||
        !(rect.size == content)) {
        return;
    }
    const AffineTransform world = pictureToWorld(toWorld);
    // Only a picture standing upright with a positive height scale has a top row at its top.
    if (world.b != 0.0f || world.c != 0.0f || !(world.d > 0.0f) || !world.isInvertible()) return;

    const float windowTop = Director::instance().getWinSize().height;
    const float pictureTop = world.d * content.height + world.ty;
    const float pictureBottom = world.ty;
    const Color3B& c = picture_->getColor();
    const Color4B color{c.r, c.g, c.b, picture_->getOpacity()};
    const bool flipY = picture_->isFlipY();
    const Rect firstRow(rect.origin.x, rect.origin.y, rect.size.width, 1.0f);
    const Rect lastRow(rect.origin.x, rect.origin.y + rect.size.height - 1.0f, rect.size.width, 1.0f);

    auto strip = [&](const Rect& row, float fromY, float toY) {
        const Size size(content.width, toY - fromY);
        renderer.drawQuad(*texture, row, size, world * AffineTransform::translation(0.0f, fromY), color,
                          picture_->getBlendMode(), picture_->isFlipX(), false);
    };
    // Each strip starts one row inside the picture, over that very row: the strip and the
    // picture then meet without a hairline gap wherever the backend rounds their edges.
    if (pictureTop < windowTop - kOpenTolerance) {
        float from = content.height - kSeamOverlap;
        Rect row = flipY ? lastRow : firstRow;
        if (topFrom_ >= 0.0f && topFrom_ - kBandMargin < from) {
            // Below a hidden band: the strip goes on from the first row shown under it, a little
            // lower than the band's edge so no sliver of what the band hid peeks out.
            from = std::max(topFrom_ - kBandMargin, 0.0f);
            const float fromTop = std::clamp(std::floor(content.height - from), 0.0f, rect.size.height - 1.0f);
            row.origin.y = flipY ? rect.origin.y + rect.size.height - 1.0f - fromTop : rect.origin.y + fromTop;
        }
        const float to = (windowTop + kPastEdge - world.ty) / world.d;
        strip(row, from, to);
        topHeight_ = windowTop - (world.d * from + world.ty);
    }
    if (pictureBottom > kOpenTolerance) {
        const float from = (-kPastEdge - world.ty) / world.d;
        strip(flipY ? firstRow : lastRow, from, kSeamOverlap);
        bottomHeight_ = pictureBottom;
    }
}

}  // namespace eng
