#pragma once
// A text label drawn with an outline and a soft drop shadow, for fonts that have none of their
// own: copies of the same text in the outline colour around it (eight directions, `width`
// points away) and one in the shadow colour below them, the text itself on top. The node's
// content is the text's box grown by the outline; its anchor is the centre. A fade fades the
// whole text.

#include "engine/core/Node.h"

#include <string>

namespace eng {

class Label;

struct OutlineStyle {
    Color3B fill{255, 255, 255};
    Color3B outline{255, 255, 255};
    Color3B shadow{150, 150, 150};
    float width = 3.0f;                // points
    Vec2 shadowOffset{2.0f, -4.0f};   // points
};

class OutlinedLabel : public Node {
public:
    static OutlinedLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                 const OutlineStyle& style);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize, const OutlineStyle& style);

    Label* fillLabel() const { return fill_; }
    // The text fades as one: the fill takes the opacity, its outline and shadow fade faster.
    void setOpacity(uint8_t opacity) override;

protected:
    OutlinedLabel() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Label* addCopy(const std::string& text, const std::string& fontName, float fontSize, const Color3B& colour,
                   const Vec2& offset);

    Label* fill_ = nullptr;  // a child
    Vec2 centre_;
};

}  // namespace eng
