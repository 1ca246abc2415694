#pragma once
// A picture node. Content size = the picture's size; anchor (0.5, 0.5); flip x/y; the colour
// multiplies the picture. A missing picture gives an empty sprite (size 0) and one log line.

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& pictureName);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    bool init() override;
    bool initWithFile(const std::string& pictureName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows another picture; the content size follows it.
    void setTexture(const std::string& pictureName);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    void setDisplayFrame(SpriteFrame* frame);
    void setTextureRect(const Rect& rectPixels);
    const Rect& getTextureRect() const { return rect_; }
    // Whether the picture is stored turned a quarter in its sheet.
    bool isTextureRectRotated() const { return rectRotated_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    std::string pictureName() const override { return pictureName_; }

protected:
    Sprite() = default;
    ~Sprite() override;

    // Draws the picture's rectangle where it sits in the content (trimmed sheet frames sit
    // off centre; rotated ones are stored turned a quarter clockwise).
    bool outsideWindow(const AffineTransform& toWorld) const;
    void drawFramed(Renderer& renderer, const AffineTransform& toWorld, const Color4B& color);

    Texture* texture_ = nullptr;  // retained
    Rect rect_;                   // pixels of the texture, origin top left, unrotated size
    bool rectRotated_ = false;
    Vec2 frameOffset_;            // trimmed frame's centre offset from the content's centre
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
    std::string pictureName_;
};

}  // namespace eng
