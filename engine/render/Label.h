#pragma once
// Text labels by font name and size. The game's font names ("Arial Rounded MT Bold", ...) map to
// free font files, with a fallback chain that covers Latin, Cyrillic, CJK, Hangul, Arabic
// (shaped, right to left) and Devanagari (shaped). Optional box with alignment and line breaks.
// The text is rendered into a texture when it changes; content size = the rendered size (or
// the box when one is given).

#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& box, TextAlign align = TextAlign::Center,
                         VerticalAlign valign = VerticalAlign::Top);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize,
                      const Size& box, TextAlign align, VerticalAlign valign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontName() const { return fontName_; }

    std::string pictureName() const override { return {}; }

protected:
    Label() = default;
    void render();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size box_;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Top;
};

// A label drawn from a text-format .fnt bitmap font with its page pictures.
class LabelBMFont : public Node {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    // Lines aligned within a box `width` points wide (lines wider than the box widen it; no
    // wrapping).
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                               TextAlign align);
    bool initWithText(const std::string& text, const std::string& fntFile);
    void setAlignment(TextAlign align, float width);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    LabelBMFont() = default;
    ~LabelBMFont() override;
    void layout();

    // One character's picture: the page, its rectangle in the page (pixels, origin top left)
    // and where its lower-left corner sits in the label (points).
    struct Glyph {
        int page = 0;
        Rect src;
        Vec2 origin;
    };
    std::string text_;
    std::string fntFile_;
    void* font_ = nullptr;  // the parsed font, owned by the font cache
    std::vector<Glyph> glyphs_;
    TextAlign align_ = TextAlign::Left;
    float boxWidth_ = 0;
};

}  // namespace eng
