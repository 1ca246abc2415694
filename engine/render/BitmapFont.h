#pragma once
// Text-format AngelCode .fnt bitmap fonts (info/common/page/char/kerning lines) with their page
// pictures, parsed once per file and kept for the process.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Texture;

struct BitmapGlyph {
    Rect src;        // in the page, pixels, origin top left
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BitmapFont {
public:
    // The parsed font of an asset, or nullptr (and a log line) when it is missing or has no
    // characters. Owned by the cache.
    static BitmapFont* get(const std::string& fntName);
    // Parses the text of a .fnt file; page pictures are looked up by their bare names.
    static bool parse(const std::string& text, BitmapFont* out);
    ~BitmapFont();

    float lineHeight = 0;
    float base = 0;
    std::vector<std::string> pageFiles;
    std::vector<Texture*> pages;  // retained; nullptr for a missing picture
    std::map<uint32_t, BitmapGlyph> glyphs;
    std::map<std::pair<uint32_t, uint32_t>, float> kerning;

    const BitmapGlyph* glyph(uint32_t code) const;
    float kern(uint32_t first, uint32_t second) const;
};

}  // namespace eng
