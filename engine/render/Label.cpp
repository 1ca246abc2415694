/*
 * Keeps the text, font, size and box as fields and has render() draw them into a texture that the
 * Sprite base holds. Rendering happens once at creation and again when a setter brings a different
 * value, so a change costs a full redraw of the text.
 */
#include "engine/render/Label.h"

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <utility>

namespace eng {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlign::Center, VerticalAlign::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& box,
                     TextAlign align, VerticalAlign valign) {
    auto* label = new Label();
    if (label->initWithText(text, fontName, fontSize, box, align, valign)) {
        label->autorelease();
        return label;
    }
    // Not in the autorelease pool yet, so the reference from `new` is given up here.
    label->release();
    return nullptr;
}

bool Label::initWithText(const std::string& text, const std::string& fontName, float fontSize, const Size& box,
                         TextAlign align, VerticalAlign valign) {
    if (!Sprite::init()) {
        return false;
    }
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    box_ = box;
    align_ = align;
    valign_ = valign;
    // Comes last because render() reads its whole style from the fields set above.
    render();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) {
        return;  // counters set their text every frame: only a change costs a render
    }
    text_ = text;
    render();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) {
        return;
    }
    fontSize_ = size;
    render();
}

void Label::render() {
    TextStyle style;
    style.fontName = fontName_;
    style.fontSize = fontSize_;
    style.box = box_;
    style.align = align_;
    style.valign = valign_;
    Bitmap picture = renderText(text_, style);
    // Read before the bitmap is moved into the texture, since `picture` must not be relied on
    // afterwards.
    const bool drawn = !picture.empty();
    setTexture(drawn ? Texture::fromBitmap(std::move(picture), std::string()) : nullptr);
    // One positive side is enough: a box 200 wide and 0 high still sets the content size to 200 by
    // 0.
    if (!drawn && (box_.width > 0 || box_.height > 0)) {
        setContentSize(box_);  // an empty boxed label keeps its box
    }
}

}  // namespace eng
