/*
 * Shows one rectangle of a texture as a node. The setters fill one shared state: a retained
 * texture, the rectangle to read, its quarter turn and trim offset, and a content size taken from
 * the picture. Names and frames both pass through setTexture(Texture*), which resets that state
 * before a frame's own values are written over it. draw drops what can't be seen, hands a plain
 * picture straight to the renderer and leaves trimmed or turned frames to drawFramed. A frame is
 * copied from and not held, so the sprite keeps working after the cache lets the frame go.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Director.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace eng {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& pictureName) {
    auto* sprite = new Sprite();
    sprite->initWithFile(pictureName);  // a missing picture still gives an (empty) sprite
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    sprite->init();
    // Set before the lookup: when no frame is found, setDisplayFrame(nullptr) leaves the name
    // alone and pictureName() still tells what was asked for.
    sprite->pictureName_ = frameName;
    sprite->setDisplayFrame(SpriteFrameCache::instance().frameByName(frameName));
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    sprite->initWithSpriteFrame(frame);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->setTexture(texture);
    sprite->autorelease();
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& pictureName) {
    init();
    setTexture(pictureName);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setDisplayFrame(frame);
    return true;
}

Sprite::~Sprite() {
    if (texture_) {
        texture_->release();
    }
}

void Sprite::setTexture(const std::string& pictureName) {
    pictureName_ = pictureName;
    // A frame from a loaded sheet answers to its name too.
    if (SpriteFrame* frame = SpriteFrameCache::instance().findFrame(pictureName)) {
        setDisplayFrame(frame);
        // setDisplayFrame has just put the frame's own name here, so the requested one is
        // restored.
        pictureName_ = pictureName;
        return;
    }
    setTexture(Texture::fromFile(pictureName));
}

void Sprite::setTexture(Texture* texture) {
    // Retain comes before release: if the same texture is set again and this sprite holds its last
    // reference, the other order would destroy it here.
    if (texture) {
        texture->retain();
    }
    if (texture_) {
        texture_->release();
    }
    texture_ = texture;
    rectRotated_ = false;
    frameOffset_ = Vec2();
    rect_ = texture ? Rect(0, 0, texture->size().width, texture->size().height) : Rect();
    setContentSize(rect_.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        setTexture(static_cast<Texture*>(nullptr));
        return;
    }
    // Must come first, since it resets the rectangle, turn, offset and content size that are
    // filled in below.
    setTexture(frame->texture());
    if (!frame->name().empty()) {
        pictureName_ = frame->name();
    }
    rect_ = frame->rect();
    rectRotated_ = frame->isRotated();
    frameOffset_ = frame->offset();
    // The untrimmed size, so a trimmed frame takes the same room in the layout as the full picture
    // would.
    setContentSize(frame->originalSize());
}

void Sprite::setTextureRect(const Rect& rectPixels) {
    rect_ = rectPixels;
    rectRotated_ = false;
    frameOffset_ = Vec2();
    setContentSize(rectPixels.size);
}

// Whether the content rectangle lies wholly off the window: a scrolling game keeps many
// pictures ahead of the screen, and the renderer would look up (and upload) each one's texture
// only to drop it.
bool Sprite::outsideWindow(const AffineTransform& toWorld) const {
    // All four corners must lie beyond the same edge. With a window 480 wide, corners at x 481 to
    // 600 drop the sprite, while one corner at exactly 480 keeps it. A turned sprite just past a
    // window corner may still be drawn, which costs time but loses no picture.
    const Size& content = getContentSize();
    const Size window = Director::instance().getWinSize();
    const Vec2 corners[4] = {toWorld.apply(Vec2(0, 0)), toWorld.apply(Vec2(content.width, 0)),
                             toWorld.apply(Vec2(0, content.height)), toWorld.apply(Vec2(content.width, content.height))};
    bool left = true, right = true, below = true, above = true;
    for (const Vec2& c : corners) {
        left = left && c.x < 0;
        right = right && c.x > window.width;
        below = below && c.y < 0;
        above = above && c.y > window.height;
    }
    return left || right || below || above;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0 || outsideWindow(toWorld)) {
        return;
    }
    const Color3B& c = getColor();
    const Color4B color{c.r, c.g, c.b, getOpacity()};
    // Here the picture fills the content exactly, so the renderer's own flip flags give the right
    // result without extra transforms.
    if (!rectRotated_ && rect_.size == getContentSize() && frameOffset_ == Vec2()) {
        renderer.drawQuad(*texture_, rect_, rect_.size, toWorld, color, blend_, flipX_, flipY_);
        return;
    }
    drawFramed(renderer, toWorld, color);
}

void Sprite::drawFramed(Renderer& renderer, const AffineTransform& toWorld, const Color4B& color) {
    const Size& content = getContentSize();
    const float w = rect_.size.width;
    const float h = rect_.size.height;
    // Mirroring happens in content space so a trimmed frame's offset mirrors with it.
    AffineTransform flip = AffineTransform::identity();
    if (flipX_) {
        // Maps x to content.width - x. With content 100 wide, a picture 60 wide and an offset of
        // 5, the picture spans 25 to 85 and mirrored 15 to 75.
        flip = AffineTransform::translation(content.width, 0) * AffineTransform::scaling(-1, 1);
    }
    if (flipY_) {
        flip = flip * AffineTransform::translation(0, content.height) * AffineTransform::scaling(1, -1);
    }
    // Centres the picture in the content, then shifts it by the trim offset; it is not stretched
    // to the content size.
    const AffineTransform place = AffineTransform::translation((content.width - w) * 0.5f + frameOffset_.x,
                                                               (content.height - h) * 0.5f + frameOffset_.y);
    if (!rectRotated_) {
        renderer.drawQuad(*texture_, rect_, rect_.size, toWorld * flip * place, color, blend_, false, false);
        return;
    }
    // The sheet holds the picture turned a quarter clockwise: draw its h x w region turned back.
    AffineTransform turnBack;
    // Sends (x, y) to (w - y, x). For w 60 and h 40 the region is 40 x 60, and its corner (40, 0)
    // lands on (60, 40), inside the upright 60 x 40 picture.
    turnBack.a = 0;
    turnBack.b = 1;
    turnBack.c = -1;
    turnBack.d = 0;
    turnBack.tx = w;
    turnBack.ty = 0;
    const Rect region(rect_.origin.x, rect_.origin.y, h, w);
    renderer.drawQuad(*texture_, region, region.size, toWorld * flip * place * turnBack, color, blend_, false, false);
}

}  // namespace eng
