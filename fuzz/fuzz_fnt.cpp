// Bitmap-font fuzz target: any text read as a .fnt file gives glyphs or nothing, with every
// number in its range.

#include "engine/render/BitmapFont.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::BitmapFont font;
    eng::BitmapFont::parse(std::string(reinterpret_cast<const char*>(data), size), &font);
    if (font.pageFiles.size() > 64) __builtin_trap();
    for (const auto& [code, glyph] : font.glyphs) {
        if (code > 0x10FFFF || glyph.page < 0 || glyph.page > 63) __builtin_trap();
        if (!std::isfinite(glyph.xAdvance) || !std::isfinite(glyph.src.size.width)) __builtin_trap();
        font.glyph(code);
    }
    for (const auto& [pair, amount] : font.kerning) {
        if (!std::isfinite(amount)) __builtin_trap();
        font.kern(pair.first, pair.second);
    }
    return 0;
}
