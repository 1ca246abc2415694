#include "engine/render/EdgeRows.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/StripRow.h"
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
// Rows a strip may move into the picture past an outline at its edge.
constexpr int kOutlineReach = 6;
// Rows a strip below a hidden band may move either way to a plain row.
constexpr int kBandReach = 24;

}  // namespace

EdgeRows* EdgeRows::make(Sprite* picture, bool child) {
    auto* rows = new EdgeRows();
    if (!rows->initFor(picture, child)) {
        rows->release();
        return nullptr;
    }
    rows->autorelease();
    return rows;
}

EdgeRows* EdgeRows::attachTo(Sprite* picture) {
    EdgeRows* rows = make(picture, true);
    // Just over the picture (its first child at its own level): a strip covers an outline row at
    // the picture's edge, and what is drawn later stays on top.
    if (rows) picture->addChild(rows, 0);
    return rows;
}

EdgeRows* EdgeRows::create(Sprite* picture) { return make(picture, false); }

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
    const int rows = static_cast<int>(rect.size.height);
    // Row `fromTop` of the picture as shown (0 its top row) in the texture.
    auto textureRow = [&](int fromTop) {
        const float y = flipY ? rect.origin.y + rect.size.height - 1.0f - static_cast<float>(fromTop)
                              : rect.origin.y + static_cast<float>(fromTop);
        return Rect(rect.origin.x, y, rect.size.width, 1.0f);
    };
    auto strip = [&](int fromTop, float fromY, float toY) {
        const Size size(content.width, toY - fromY);
        renderer.drawQuad(*texture, textureRow(fromTop), size, world * AffineTransform::translation(0.0f, fromY),
                          color, picture_->getBlendMode(), picture_->isFlipX(), false);
    };
    // Each strip starts over the row it repeats, inside the picture: the strip and the picture
    // then meet without a hairline gap wherever the backend rounds their edges, and the rows
    // between that row and the picture's edge (an outline) are under the strip.
    if (pictureTop < windowTop - kOpenTolerance) {
        int row = 0;
        float from = content.height - kSeamOverlap;
        const bool band = topFrom_ >= 0.0f && topFrom_ - kBandMargin < from;
        if (band) {
            // Below a hidden band: the strip goes on from the first row shown under it, a little
            // lower than the band's edge so no sliver of what the band hid peeks out.
            from = std::max(topFrom_ - kBandMargin, 0.0f);
            row = static_cast<int>(std::clamp(std::floor(content.height - from), 0.0f, rect.size.height - 1.0f));
        }
        const int chosen = repeatedRow(*texture, rect, true, row, band ? kBandReach : kOutlineReach, band ? kBandReach : 0);
        if (chosen != row) {
            row = chosen;
            from = content.height - static_cast<float>(row) - kSeamOverlap;
        }
        const float to = (windowTop + kPastEdge - world.ty) / world.d;
        strip(row, from, to);
        topHeight_ = windowTop - (world.d * from + world.ty);
    }
    if (pictureBottom > kOpenTolerance) {
        int row = rows - 1;
        float to = kSeamOverlap;
        const bool band = bottomFrom_ >= 0.0f && bottomFrom_ + kBandMargin > to;
        if (band) {
            to = std::min(bottomFrom_ + kBandMargin, content.height);
            row = static_cast<int>(std::clamp(std::floor(content.height - to), 0.0f, rect.size.height - 1.0f));
        }
        const int chosen = repeatedRow(*texture, rect, false, row, band ? kBandReach : kOutlineReach, band ? kBandReach : 0);
        if (chosen != row) {
            row = chosen;
            to = content.height - static_cast<float>(row);
        }
        const float from = (-kPastEdge - world.ty) / world.d;
        strip(row, from, to);
        bottomHeight_ = pictureBottom + world.d * (to - kSeamOverlap);
    }
}

int EdgeRows::repeatedRow(Texture& texture, const Rect& rect, bool top, int start, int reachIn, int reachOut) {
    RowChoice& cached = top ? topChoice_ : bottomChoice_;
    const bool flipY = picture_->isFlipY();
    if (cached.texture == &texture && cached.rect == rect && cached.flipY == flipY && cached.start == start)
        return cached.row;
    cached = RowChoice{&texture, rect, flipY, start, chooseRow(texture, rect, top, start, reachIn, reachOut)};
    return cached.row;
}

int EdgeRows::chooseRow(Texture& texture, const Rect& rect, bool top, int start, int reachIn, int reachOut) const {
    // A picture whose CPU copy went once a backend took it is read again for this one look,
    // and let go again after it.
    const bool wasReleased = texture.pixelsReleased();
    const Bitmap* pixels = texture.pixels();
    int row = start;
    if (pixels) {
        const int rows = static_cast<int>(rect.size.height);
        const bool flipY = picture_->isFlipY();
        // The search runs in the bitmap's rows; the picture's inside lies below a top row as shown.
        StripRowSearch search;
        search.left = static_cast<int>(rect.origin.x);
        search.width = static_cast<int>(rect.size.width);
        search.first = static_cast<int>(rect.origin.y);
        search.count = rows;
        search.start = search.first + (flipY ? rows - 1 - start : start);
        search.inward = (top != flipY) ? 1 : -1;
        search.reachIn = reachIn;
        search.reachOut = reachOut;
        search.step = texture.pixelsPerPoint();
        // A row of one colour across first (nothing crossing it to draw a column), then any row
        // the inside continues.
        for (const bool plain : {true, false}) {
            search.plain = plain;
            const int found = StripRow::choose(*pixels, search);
            if (found >= 0) {
                row = flipY ? rows - 1 - (found - search.first) : found - search.first;
                break;
            }
        }
    }
    if (wasReleased) texture.releasePixels();
    return row;
}

}  // namespace eng
