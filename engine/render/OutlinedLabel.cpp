/*
 * Builds the node from ten child labels stacked back to front. create() leaves the work to
 * initWithText(), which measures the text, fixes the size and centre, and then has addCopy() place
 * the labels. centre_ must be set before the first copy, because positions are taken from it. The
 * labels are not linked, so a new text set on fill_ leaves the other nine unchanged.
 */
#include "engine/render/OutlinedLabel.h"

#include "engine/render/Label.h"

namespace eng {

OutlinedLabel* OutlinedLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                     const OutlineStyle& style) {
    auto* label = new OutlinedLabel();
    if (!label->initWithText(text, fontName, fontSize, style)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool OutlinedLabel::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                                 const OutlineStyle& style) {
    if (!Node::init()) return false;
    // Measure the text once to size the node, then lay the copies out around its centre.
    Label* probe = Label::create(text, fontName, fontSize);
    if (!probe) return false;
    const Size textSize = probe->getContentSize();
    const float w = style.width;
    // For a 100 by 20 text with width 3 and shadow y -4 the size is 106 by 30 and the centre (53,
    // 17), raised by 4 to leave room for the shadow below.
    setContentSize(Size(textSize.width + 2 * w, textSize.height + 2 * w - style.shadowOffset.y));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    centre_ = Vec2(textSize.width / 2 + w, textSize.height / 2 + w - style.shadowOffset.y);
    addCopy(text, fontName, fontSize, style.shadow, style.shadowOffset);
    // The factor 0.7 is close to 1/√2, so diagonal copies sit about as far out as straight ones:
    // width 3 gives (2.1, 2.1), a distance of 2.97.
    const Vec2 around[] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {w * 0.7f, w * 0.7f}, {-w * 0.7f, w * 0.7f},
                           {w * 0.7f, -w * 0.7f}, {-w * 0.7f, -w * 0.7f}};
    for (const Vec2& offset : around) addCopy(text, fontName, fontSize, style.outline, offset);
    fill_ = addCopy(text, fontName, fontSize, style.fill, Vec2(0, 0));
    return true;
}

Label* OutlinedLabel::addCopy(const std::string& text, const std::string& fontName, float fontSize,
                              const Color3B& colour, const Vec2& offset) {
    Label* copy = Label::create(text, fontName, fontSize);
    copy->setColor(colour);
    copy->setPosition(centre_ + offset);
    addChild(copy);
    return copy;
}

}  // namespace eng
