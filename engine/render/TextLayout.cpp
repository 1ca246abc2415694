/*
 * Turns UTF-8 text into measured lines and, on request, into a picture. breakLines cuts the text
 * to the box width, asking Shaper for the width of each candidate line; layout then shapes the
 * final lines and adds up their heights. Shaper splits a line into runs of one script and one
 * font, shapes each and puts them in visual order. measureText and renderText share this path, so
 * a measured size matches the picture drawn later. Shaper must be usable before a line is laid
 * out, which layout checks.
 */
#include "engine/render/TextLayout.h"

#include "engine/platform/Platform.h"
#include "engine/render/FontTable.h"
#include "engine/render/TypeFace.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace eng {

namespace {

// --- scripts ------------------------------------------------------------------------------

Script scriptOf(char32_t c) {
    if (c >= '0' && c <= '9') return Script::Number;
    // Setting bit 0x20 folds ASCII capitals onto small letters: 'A' (0x41) becomes 0x61. '['
    // becomes 0x7B, just past 'z', and so stays Common.
    if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? Script::Latin : Script::Common;
    if (c >= 0x0370 && c <= 0x03FF) return Script::Greek;
    if (c >= 0x0400 && c <= 0x052F) return Script::Cyrillic;
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return Script::Devanagari;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF))
        return Script::Hangul;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::Kana;
    // Ideographic punctuation and the full-width forms count as Han, so they use the Han face and
    // allow line breaks around them as ideographs do.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF))
        return Script::Han;
    if (c >= 0x2000 && c <= 0x2BFF) return Script::Common;  // punctuation, symbols
    return Script::Latin;  // other letters: the Latin chain's fonts are the broadest
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Cyrillic: return "Cyrl";
        case Script::Greek: return "Grek";
        case Script::Arabic: return "Arab";
        case Script::Devanagari: return "Deva";
        case Script::Han: return "Hani";
        case Script::Kana: return "Kana";
        case Script::Hangul: return "Hang";
        // Digits and any neutral characters are shaped as Latin.
        default: return "Latn";
    }
}

// These scripts are written without blanks, so breakLines may cut between any two such characters,
// and fontFor looks for a face of their own first.
bool isCjk(Script s) { return s == Script::Han || s == Script::Kana || s == Script::Hangul; }

// --- runs and lines ------------------------------------------------------------------------

struct Run {
    // UTF-8 in reading order, even in a right-to-left run; the rtl flag tells the font how to lay
    // it out.
    std::string text;
    TypeFace* font = nullptr;
    Script script = Script::Latin;
    bool rtl = false;
    int width = 0;
    ShapedRun shaped;
};

// ascent and descent are the largest among the runs' fonts, both counted as positive pixels away
// from the baseline.
struct Line {
    std::vector<Run> runs;  // in visual order, left to right
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

// Holds the fonts of one style and lays out single lines with them. The font size is rounded and
// kept within 1 to 512, so 0.3 becomes 1 and 600 becomes 512.
class Shaper {
public:
    // The first face that opens is the primary one; the fallbacks open only once a character
    // needs them (most texts never do, and every open font costs a file parse).
    explicit Shaper(const TextStyle& style)
        : size_(std::clamp(static_cast<int>(std::lround(style.fontSize)), 1, 512)),
          faces_(FontTable::chainFor(style.fontName)),
          fonts_(faces_.size(), nullptr),
          tried_(faces_.size(), false) {
        for (size_t i = 0; i < faces_.size() && !primary_; ++i) {
            primary_ = fontAt(i);
        }
    }

    // Must be true before layoutLine or advance is called, since both read the primary font's
    // metrics.
    bool usable() const { return primary_ != nullptr; }
    TypeFace* primary() const { return primary_; }

    Line layoutLine(const std::u32string& text) {
        Line line;
        std::vector<Script> scripts = resolveScripts(text);
        // Decided for each line by itself: ideographs on a line without kana stay Han.
        const bool hasKana = std::find(scripts.begin(), scripts.end(), Script::Kana) != scripts.end();
        bool rtl = false;
        // The first character that is neither neutral nor a digit sets the line's direction, so
        // "12" followed by Arabic still makes a right-to-left line.
        for (size_t i = 0; i < text.size(); ++i) {
            const Script own = scriptOf(text[i]);
            if (own != Script::Common && own != Script::Number) {
                rtl = own == Script::Arabic;
                break;
            }
        }
        std::vector<Run> logical;
        for (size_t i = 0; i < text.size(); ++i) {
            Script script = scripts[i];
            if (script == Script::Han && hasKana) {
                script = Script::Kana;  // Japanese kanji in the Japanese face
            }
            TypeFace* font = fontFor(script, text[i]);
            // A run is shaped in one call with one font and one script tag, so a change of either
            // starts a new one.
            if (logical.empty() || logical.back().font != font || logical.back().script != script) {
                Run run;
                run.font = font;
                run.script = script;
                run.rtl = script == Script::Arabic;
                logical.push_back(run);
            }
            appendUtf8(logical.back().text, text[i]);
        }
        for (Run& run : logical) {
            if (run.font) {
                run.shaped = run.font->shape(run.text, scriptTag(run.script), run.rtl);
                run.width = run.shaped.width;
            }
            line.width += run.width;
        }
        if (rtl) {
            // Reverses the order of the runs, not the text inside them, which shape handles
            // through the rtl flag. Arabic A, "12", Arabic B becomes B, 12, A, and the number
            // still reads 12.
            std::reverse(logical.begin(), logical.end());
        }
        line.runs = std::move(logical);
        for (const Run& run : line.runs) {
            if (run.font) {
                line.ascent = std::max(line.ascent, run.font->ascent());
                // The font gives its descent as a negative number, hence the sign change.
                line.descent = std::max(line.descent, -run.font->descent());
            }
        }
        // An empty line still takes up height, so blank lines in a text show as gaps.
        if (line.runs.empty()) {
            line.ascent = primary()->ascent();
            line.descent = -primary()->descent();
        }
        return line;
    }

    // A tall fallback font widens the spacing: with a line skip of 24 and an ascent and descent of
    // 22 and 7, the line takes 29. layout and renderText both use this value, which keeps the
    // total height and the drawn positions in step.
    int advance(const Line& line) const { return std::max(primary()->lineSkip(), line.ascent + line.descent); }

private:
    // Neutral characters (blanks, punctuation) join the script before them, or after them at
    // the start of a line; digits stay a left-to-right run of their own.
    static std::vector<Script> resolveScripts(const std::u32string& text) {
        std::vector<Script> scripts(text.size());
        // The forward pass hands each neutral the script before it. In "(ab) 12" the closing
        // bracket and the blank become Latin, while the opening bracket stays Common because
        // nothing precedes it.
        Script last = Script::Common;
        for (size_t i = 0; i < text.size(); ++i) {
            scripts[i] = scriptOf(text[i]);
            if (scripts[i] != Script::Common) {
                last = scripts[i];
            } else {
                scripts[i] = last;
            }
        }
        // The backward pass fills what is left at the start from the script that follows, so that
        // opening bracket becomes Latin. A line of neutrals alone ends up Latin as well.
        Script next = Script::Latin;
        for (size_t i = text.size(); i-- > 0;) {
            if (scripts[i] == Script::Common) {
                scripts[i] = next;
            } else {
                next = scripts[i];
            }
        }
        return scripts;
    }

    TypeFace* fontFor(Script script, char32_t c) {
        // For these scripts a face of their own goes before the style's chain and isn't asked
        // whether it has this character, so a word isn't scattered over several fonts.
        if (script == Script::Arabic || script == Script::Devanagari || isCjk(script)) {
            const FontFace own = FontTable::faceForScript(script);
            if (TypeFace* font = own.path.empty() ? nullptr : TypeFace::open(own, size_)) {
                return font;
            }
        }
        for (size_t i = 0; i < faces_.size(); ++i) {
            TypeFace* font = fontAt(i);
            if (font && font->provides(c)) {
                return font;
            }
        }
        // No font in the chain has the character; the primary one still gives the run a font and
        // metrics.
        return primary();
    }

    TypeFace* fontAt(size_t i) {
        // The flag is needed beside the pointer: null alone can't tell a font not tried yet from
        // one that failed to open, and each failure would be repeated for every character.
        if (!tried_[i]) {
            tried_[i] = true;
            fonts_[i] = TypeFace::open(faces_[i], size_);
        }
        return fonts_[i];
    }

    // Members are initialised in this order: faces_ must stay ahead of fonts_ and tried_, which
    // take their length from it.
    int size_;
    std::vector<FontFace> faces_;  // the name's chain, in order of preference
    std::vector<TypeFace*> fonts_;
    std::vector<bool> tried_;
    TypeFace* primary_ = nullptr;
};

// A no-break space is not in the list, so lines don't break at it.
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

std::u32string trimRight(std::u32string s) {
    // Dropping '\r' as well makes "\r\n" line ends work, since breakLines splits at '\n' alone.
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

// Splits at line breaks, then wraps each paragraph greedily at blanks (and between CJK
// characters) to `width` pixels; a word wider than the box stays whole on its own line.
std::vector<std::u32string> breakLines(const std::u32string& text, int width, Shaper& shaper) {
    // Starts with one paragraph, so a text ending in '\n' yields a last, empty line.
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : text) {
        if (c == '\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(c);
        }
    }
    if (width <= 0) {
        for (auto& p : paragraphs) {
            p = trimRight(p);
        }
        return paragraphs;
    }
    std::vector<std::u32string> lines;
    for (const std::u32string& p : paragraphs) {
        std::vector<size_t> breaks;  // positions where a new line may start
        for (size_t i = 1; i < p.size(); ++i) {
            // The break falls after the blanks: in "ab cd" it is 3, the position of 'c'. Blanks
            // thus stay with the word before them and are trimmed before measuring.
            if ((isBlank(p[i - 1]) && !isBlank(p[i])) || (isCjk(scriptOf(p[i - 1])) && isCjk(scriptOf(p[i])))) {
                breaks.push_back(i);
            }
        }
        // The end counts as a break too, so the last word is tested like the others.
        breaks.push_back(p.size());
        const auto fits = [&](size_t from, size_t to) {
            // The whole candidate is shaped anew, because the widths of separately shaped pieces
            // need not add up to the width of the joined text.
            return shaper.layoutLine(trimRight(p.substr(from, to - from))).width <= width;
        };
        size_t start = 0;
        size_t fitEnd = 0;  // end of the words that fit on the current line so far
        // Say "aa bb" fits and "aa bb cc" doesn't; the breaks are 3, 6 and 8. At 3 and 6 fitEnd
        // moves on; at 8 the line "aa bb" is stored, start becomes 6 and "cc" is tested again on a
        // line of its own.
        for (size_t b : breaks) {
            if (fits(start, b)) {
                fitEnd = b;
                continue;
            }
            if (fitEnd > start) {
                lines.push_back(trimRight(p.substr(start, fitEnd - start)));
                start = fitEnd;
            }
            if (fits(start, b)) {
                fitEnd = b;
            } else {
                lines.push_back(trimRight(p.substr(start, b - start)));  // one word wider than the box
                // Moving start past the long word keeps the code after the loop from storing it
                // twice.
                start = b;
                fitEnd = b;
            }
        }
        // Stores the words still waiting, and keeps an empty paragraph as an empty line.
        if (start < p.size() || p.empty()) {
            lines.push_back(trimRight(p.substr(start)));
        }
    }
    return lines;
}

struct Layout {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    int textHeight = 0;
};

// Expects a fresh Layout, as lines and textHeight are added to. False means there is nothing to
// draw: empty text, no font or no area.
bool layout(const std::string& utf8, const TextStyle& style, Shaper& shaper, Layout* out) {
    if (utf8.empty() || !shaper.usable()) {
        return false;
    }
    // A width that rounds to 0 means no wrapping, and the widest line then sets the picture's
    // width.
    const int boxWidth = static_cast<int>(std::lround(style.box.width));
    for (const std::u32string& text : breakLines(decodeUtf8(utf8), boxWidth, shaper)) {
        out->lines.push_back(shaper.layoutLine(text));
    }
    int widest = 0;
    for (const Line& line : out->lines) {
        widest = std::max(widest, line.width);
        out->textHeight += shaper.advance(line);
    }
    out->width = boxWidth > 0 ? boxWidth : widest;
    out->height = style.box.height > 0 ? static_cast<int>(std::lround(style.box.height)) : out->textHeight;
    return out->width > 0 && out->height > 0;
}

}  // namespace

Size measureText(const std::string& utf8, const TextStyle& style) {
    Shaper shaper(style);
    Layout result;
    if (!layout(utf8, style, shaper, &result)) {
        return Size();
    }
    return Size(static_cast<float>(result.width), static_cast<float>(result.height));
}

Bitmap renderText(const std::string& utf8, const TextStyle& style) {
    Shaper shaper(style);
    Layout result;
    if (!layout(utf8, style, shaper, &result)) {
        // Empty text is a normal case and stays silent; a font that can't be opened is logged.
        if (!utf8.empty() && !shaper.usable()) {
            log("Label: no usable font for \"%s\"", style.fontName.c_str());
        }
        return Bitmap();
    }
    Bitmap picture(result.width, result.height);
    if (picture.empty()) {
        return picture;
    }
    // White and fully transparent: blended glyph edges stay white, only their alpha varies.
    for (int row = 0; row < picture.height(); ++row) {
        std::fill(picture.row(row), picture.row(row) + picture.width(), Bitmap::pack(255, 255, 255, 0));
    }
    int y = 0;
    if (style.valign == VerticalAlign::Center) {
        // Negative when the text is taller than its box: height 20 and text 30 start at -5, so the
        // excess is shared between top and bottom.
        y = (result.height - result.textHeight) / 2;
    } else if (style.valign == VerticalAlign::Bottom) {
        y = result.height - result.textHeight;
    }
    for (const Line& line : result.lines) {
        int x = 0;
        if (style.align == TextAlign::Center) {
            x = (result.width - line.width) / 2;
        } else if (style.align == TextAlign::Right) {
            x = result.width - line.width;
        }
        for (const Run& run : line.runs) {
            if (run.font && run.width > 0) {
                // Lines up the baselines: in a line with ascent 30, a run whose font has ascent 22
                // is drawn 8 pixels lower.
                picture.blendOver(run.font->draw(run.shaped), x, y + line.ascent - run.font->ascent());
            }
            x += run.width;
        }
        y += shaper.advance(line);
    }
    return picture;
}

}  // namespace eng
