// Reads the text form of an AngelCode bitmap font (.fnt), enough to check
// that a font file is whole: its pages, its glyph rectangles and counts.
#pragma once

#include <map>
#include <string>

namespace assets_test {

struct FntGlyph {
    int x = 0, y = 0, width = 0, height = 0, page = 0, xadvance = 0;
};

struct FntFile {
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    int declaredPages = 0;
    int declaredChars = -1;                // "chars count=", -1 when missing
    std::map<int, std::string> pages;      // page id -> picture file name
    std::map<unsigned, FntGlyph> glyphs;   // code point -> glyph
};

// Parses `text`; on failure returns false and says why in `error`.
bool parseFnt(const std::string& text, FntFile& out, std::string& error);

}  // namespace assets_test
