/*
 * Places the characters of a text as quads cut from a bitmap font's pages. layout() does the
 * measuring whenever the text or alignment changes and leaves a list of glyphs in label
 * coordinates; draw() just walks that list with the node's current colour and opacity. The font
 * belongs to the cache and is not released here. Without a font the label has zero size and draws
 * nothing.
 */
#include "engine/render/Label.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/Texture.h"
#include "engine/render/Utf8.h"

#include <algorithm>

namespace eng {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* label = new LabelBMFont();
    if (label->initWithText(text, fntFile)) {
        label->autorelease();
        return label;
    }
    label->release();
    return nullptr;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlign align) {
    LabelBMFont* label = create(text, fntFile);
    // The first create() has already laid the text out left-aligned; this lays it out again with
    // the box.
    if (label) label->setAlignment(align, width);
    return label;
}

LabelBMFont::~LabelBMFont() = default;

void LabelBMFont::setAlignment(TextAlign align, float width) {
    align_ = align;
    boxWidth_ = std::max(0.0f, width);
    layout();
}

bool LabelBMFont::initWithText(const std::string& text, const std::string& fntFile) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    fntFile_ = fntFile;
    font_ = BitmapFont::get(fntFile);  // a missing font gives an empty label (logged once)
    text_ = text;
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    layout();
}

// Works in two passes, since alignment needs the widest line, which is known only once all lines
// are measured.
void LabelBMFont::layout() {
    glyphs_.clear();
    const auto* font = static_cast<const BitmapFont*>(font_);
    if (!font) {
        setContentSize(Size());
        return;
    }
    // First in top-down pixel rows as the file gives them, then flipped to points (y up).
    struct Placed { int page; Rect src; float x, top; int line; };
    std::vector<Placed> placed;
    std::vector<float> lineWidths;
    float x = 0, top = 0, width = 0, lineWidth = 0;
    int lines = 1;
    char32_t previous = 0;
    for (char32_t c : decodeUtf8(text_)) {
        if (c == '\n') {
            lineWidth = std::max(lineWidth, x);
            lineWidths.push_back(lineWidth);
            width = std::max(width, lineWidth);
            lineWidth = 0;
            x = 0;
            top += font->lineHeight;
            ++lines;
            // Clearing the previous character keeps kerning from reaching across a line break; the
            // same is done for a character left out.
            previous = 0;
            continue;
        }
        const BitmapGlyph* g = font->glyph(c);
        if (!g) {
            previous = 0;
            continue;  // a character the font lacks is left out
        }
        x += font->kern(previous, c);
        // Characters without a picture, such as a space, still move the pen on but add no quad.
        if (g->src.size.width > 0 && g->src.size.height > 0) {
            placed.push_back(Placed{g->page, g->src, x + g->xOffset, top + g->yOffset, lines - 1});
        }
        // A picture may reach past its own advance, so a line's width is the larger of the
        // picture's right edge and the pen position.
        lineWidth = std::max(lineWidth, x + g->xOffset + g->src.size.width);
        x += g->xAdvance;
        previous = c;
    }
    lineWidth = std::max(lineWidth, x);
    // The last line has no line break to close it, so it is stored here. That gives one width per
    // line, blank ones included, as the lookup by p.line below requires.
    lineWidths.push_back(lineWidth);
    width = std::max({width, lineWidth, boxWidth_});
    const float height = font->lineHeight * static_cast<float>(lines);
    for (const Placed& p : placed) {
        // Centred and right-aligned lines move over by their share of the spare width.
        const float spare = width - lineWidths[static_cast<size_t>(p.line)];
        // In a label 100 wide, a line of 60 has 40 to spare: centred it moves by 20, right-aligned
        // by 40.
        const float shift = align_ == TextAlign::Center ? spare * 0.5f
                            : align_ == TextAlign::Right ? spare : 0.0f;
        // Flips top-down to y-up and picks the lower edge. With two lines of height 20, a picture
        // 12 high at top 23 sits at 40 - 23 - 12 = 5.
        glyphs_.push_back(Glyph{p.page, p.src, Vec2(p.x + shift, height - p.top - p.src.size.height)});
    }
    setContentSize(Size(width, height));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const auto* font = static_cast<const BitmapFont*>(font_);
    if (!font) {
        return;
    }
    const Color3B& c = getColor();
    const Color4B color{c.r, c.g, c.b, getOpacity()};
    for (const Glyph& g : glyphs_) {
        // The page number comes from the font file, so it is checked against the list; a glyph
        // whose page is out of range or has no picture is skipped.
        const Texture* page = g.page >= 0 && static_cast<size_t>(g.page) < font->pages.size()
                                  ? font->pages[static_cast<size_t>(g.page)] : nullptr;
        if (page) {
            renderer.drawQuad(*page, g.src, g.src.size,
                              toWorld * AffineTransform::translation(g.origin.x, g.origin.y), color,
                              BlendMode::Alpha, false, false);
        }
    }
}

}  // namespace eng
