/*
 * Reads a text font description into glyphs, kerning pairs and page textures, and keeps each font
 * by name for the life of the process. get loads the text, and parse picks a reader by the first
 * word of a line. The reader checks its numbers through number before it stores anything. A bad
 * line is logged and skipped, so a font fails only when its file cannot be read or no character is
 * left.
 */
#include "engine/render/BitmapFont.h"

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace eng {

namespace {

// key=value pairs of one line; values may be quoted (file names with blanks).
std::map<std::string, std::string> fields(const std::string& line) {
    // The text id=65 file="a b.png" gives id -> 65 and file -> a b.png. A key that is repeated
    // keeps its last value.
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        // A word without '=' is dropped. i now stands on the blank after it or at the end, so the
        // loop still moves on.
        if (i >= line.size() || line[i] != '=') {
            continue;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // Without a closing quote the value runs to the end of the line.
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const size_t end = line.find(' ', i);
            value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        out[key] = value;
    }
    return out;
}

using Fields = std::map<std::string, std::string>;

// The limits a field of a line may take; anything else makes the line a bad one.
constexpr double kMaxCode = 0x10FFFF;  // the last Unicode code point
// This also bounds pageFiles: no page line can make it longer than 64 entries.
constexpr double kMaxPages = 63;       // page ids 0..63
constexpr double kMaxExtent = 65535;   // pixels on a font page, offsets and advances

// Reads field `key` (absent: 0) when it is a number in [lo, hi]; false otherwise, so no value
// is ever converted from outside the range of the type it goes into.
bool number(const Fields& f, const char* key, double lo, double hi, double& out, std::string& bad) {
    auto it = f.find(key);
    if (it == f.end()) {
        out = 0;
        // An absent field is an error only where 0 lies outside the limits; the limits used below
        // all include 0.
        return lo <= 0 && 0 <= hi;
    }
    const char* text = it->second.c_str();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod stops at the first character it cannot use, so "12px" fails on *end and an empty
    // value on end == text. The isfinite test is needed for "nan", which would pass both range
    // comparisons.
    if (end == text || *end != '\0' || !std::isfinite(value) || value < lo || value > hi) {
        bad = std::string(key) + "=" + it->second;
        return false;
    }
    out = value;
    return true;
}

bool readCommon(const Fields& f, BitmapFont* out, std::string& bad) {
    double lineHeight = 0, base = 0;
    // Both fields are checked before either is stored, so a bad line leaves the earlier values in
    // place.
    if (!number(f, "lineHeight", 0, kMaxExtent, lineHeight, bad) || !number(f, "base", -kMaxExtent, kMaxExtent, base, bad)) {
        return false;
    }
    out->lineHeight = static_cast<float>(lineHeight);
    out->base = static_cast<float>(base);
    return true;
}

bool readPage(const Fields& f, BitmapFont* out, std::string& bad) {
    double id = 0;
    if (!number(f, "id", 0, kMaxPages, id, bad)) return false;
    const auto index = static_cast<size_t>(id);
    // The list only grows, so page lines may come in any order. A lone id=2 gives three entries,
    // the first two with empty names.
    out->pageFiles.resize(std::max(out->pageFiles.size(), index + 1));
    auto it = f.find("file");
    out->pageFiles[index] = it == f.end() ? std::string() : it->second;
    return true;
}

bool readChar(const Fields& f, BitmapFont* out, std::string& bad) {
    double id = 0, x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0, page = 0;
    // The chain stops at the first bad field, so that is the one named in the log.
    const bool ok = number(f, "id", 0, kMaxCode, id, bad) && number(f, "x", 0, kMaxExtent, x, bad) &&
                    number(f, "y", 0, kMaxExtent, y, bad) && number(f, "width", 0, kMaxExtent, width, bad) &&
                    number(f, "height", 0, kMaxExtent, height, bad) &&
                    number(f, "xoffset", -kMaxExtent, kMaxExtent, xOffset, bad) &&
                    number(f, "yoffset", -kMaxExtent, kMaxExtent, yOffset, bad) &&
                    number(f, "xadvance", -kMaxExtent, kMaxExtent, xAdvance, bad) &&
                    number(f, "page", 0, kMaxPages, page, bad);
    if (!ok) return false;
    BitmapGlyph g;
    g.src = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
    g.xOffset = static_cast<float>(xOffset);
    g.yOffset = static_cast<float>(yOffset);
    g.xAdvance = static_cast<float>(xAdvance);
    g.page = static_cast<int>(page);
    // A later line for the same character replaces the earlier one.
    out->glyphs[static_cast<uint32_t>(id)] = g;
    return true;
}

bool readKerning(const Fields& f, BitmapFont* out, std::string& bad) {
    double first = 0, second = 0, amount = 0;
    if (!number(f, "first", 0, kMaxCode, first, bad) || !number(f, "second", 0, kMaxCode, second, bad) ||
        !number(f, "amount", -kMaxExtent, kMaxExtent, amount, bad)) {
        return false;
    }
    // The pair is ordered: an amount for "AV" says nothing about "VA".
    out->kerning[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] = static_cast<float>(amount);
    return true;
}

// Cuts at the last slash of either kind, so both fonts/a.png and fonts\a.png give a.png, the form
// in which assets are indexed.
std::string bareName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

BitmapFont::~BitmapFont() {
    for (Texture* page : pages) {
        // Pages that could not be loaded are kept as null.
        if (page) {
            page->release();
        }
    }
}

bool BitmapFont::parse(const std::string& text, BitmapFont* out) {
    using Reader = bool (*)(const Fields&, BitmapFont*, std::string&);
    static const std::map<std::string, Reader> readers = {
        {"common", &readCommon}, {"page", &readPage}, {"char", &readChar}, {"kerning", &readKerning}};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF line, which would stick to the last value and make
        // number refuse it.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t space = line.find(' ');
        // Without a blank, space is npos and the whole line is the word; an empty line matches no
        // reader.
        auto reader = readers.find(line.substr(0, space));
        if (reader == readers.end()) continue;  // info, chars, kernings: nothing the labels use
        std::string bad;
        if (!reader->second(fields(space == std::string::npos ? std::string() : line.substr(space)), out, bad)) {
            log("BitmapFont: line %d skipped: %s is out of range", number, bad.c_str());
        }
    }
    return !out->glyphs.empty();
}

BitmapFont* BitmapFont::get(const std::string& fntName) {
    static auto& cache = *new std::map<std::string, std::unique_ptr<BitmapFont>>();  // lives for the process
    // A failed font is stored as null, so later calls return null at once without reading the file
    // or logging again.
    if (auto it = cache.find(fntName); it != cache.end()) {
        return it->second.get();
    }
    bool ok = false;
    const std::string text = FileUtils::instance().readText(fntName, &ok);
    auto font = std::make_unique<BitmapFont>();
    if (!ok || !parse(text, font.get())) {
        log("LabelBMFont: font \"%s\" %s", fntName.c_str(), ok ? "has no characters" : "not found");
        cache[fntName] = nullptr;
        return nullptr;
    }
    for (const std::string& file : font->pageFiles) {
        // A page without a file name or texture still takes its slot, so a glyph's page number
        // stays the index into pages.
        Texture* page = file.empty() ? nullptr : Texture::fromFile(bareName(file));
        if (page) {
            page->retain();
        }
        font->pages.push_back(page);
    }
    // Taken before the move, which empties font. The object itself does not move, and the cache
    // goes on owning it, so callers must not delete it.
    BitmapFont* result = font.get();
    cache[fntName] = std::move(font);
    return result;
}

const BitmapGlyph* BitmapFont::glyph(uint32_t code) const {
    auto it = glyphs.find(code);
    // Null means the font has no such character; callers must test for it.
    return it == glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kern(uint32_t first, uint32_t second) const {
    auto it = kerning.find({first, second});
    // A pair that is not listed needs no adjustment.
    return it == kerning.end() ? 0.0f : it->second;
}

}  // namespace eng
