#include "engine/render/FontTable.h"

#include "engine/platform/Platform.h"

#include <map>

namespace eng {

namespace {

// The asset folder's font files (cut from the Debian package in the comment). The game has one
// type family: one rounded display face for every heading, label and number, and one text face
// per script for what the display face does not draw.
const char* const kDisplayFace = "Comfortaa-Bold.ttf";                 // fonts-comfortaa
const char* const kNotoSansBold = "NotoSans-Bold.ttf";                 // fonts-noto-core
const char* const kNotoArabicBold = "NotoSansArabic-Bold.ttf";         // fonts-noto-core
const char* const kNotoDevanagariBold = "NotoSansDevanagari-Bold.ttf";  // fonts-noto-core
// Faces of the CJK collection (fonts-noto-cjk), one file each; the game's Chinese texts are
// traditional.
const char* const kNotoCjkJapanese = "NotoSansCJKjp-Bold.otf";
const char* const kNotoCjkKorean = "NotoSansCJKkr-Bold.otf";
const char* const kNotoCjkTraditional = "NotoSansCJKtc-Bold.otf";

// The game's font names: each screen asks for the face it was laid out with, and they all come
// out in the display face, so a heading, a count or a price looks the same on every screen.
const std::map<std::string, std::vector<const char*>>& table() {
    static const std::map<std::string, std::vector<const char*>> fonts = {
        {"Arial Rounded MT Bold", {kDisplayFace}},
        {"Arial Black", {kDisplayFace}},
        {"Verdana", {kDisplayFace}},
        {"Babycakes", {kDisplayFace}},
        {"Cookies", {kDisplayFace}},
        {"Cars", {kDisplayFace}},
        {"Brady Bunch Remastered", {kDisplayFace}},
    };
    return fonts;
}

// The Latin, Cyrillic and Greek text face, for anything the display face lacks.
const std::vector<const char*>& generalFallbacks() {
    static const std::vector<const char*> fallbacks = {kNotoSansBold};
    return fallbacks;
}

// The asset's path as the file lookup finds it; empty when it is not there. Only bare file
// names are looked up, so no path can lead outside the asset folders.
std::string assetPath(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) {
        return {};
    }
    return FileUtils::instance().fullPathFor(name);
}

bool endsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    // The length test comes first because the subtraction would wrap round for a string shorter
    // than the suffix.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void addIfPresent(std::vector<FontFace>& chain, const std::string& name) {
    const std::string path = assetPath(name);
    const long index = 0;
    if (path.empty()) {
        return;
    }
    for (const FontFace& face : chain) {
        if (face.path == path && face.index == index) {
            return;
        }
    }
    chain.push_back(FontFace{path, index});
}

}  // namespace

std::vector<FontFace> FontTable::chainFor(const std::string& fontName) {
    std::vector<FontFace> chain;
    if (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf") || endsWith(fontName, ".ttc")) {
        addIfPresent(chain, fontName);
    }
    if (auto it = table().find(fontName); it != table().end()) {
        for (const char* path : it->second) {
            addIfPresent(chain, path);
        }
    }
    for (const char* path : generalFallbacks()) {
        addIfPresent(chain, path);
    }
    return chain;
}

FontFace FontTable::faceForScript(Script script) {
    const char* name = nullptr;
    switch (script) {
        case Script::Arabic: name = kNotoArabicBold; break;
        case Script::Devanagari: name = kNotoDevanagariBold; break;
        case Script::Han: name = kNotoCjkTraditional; break;
        case Script::Kana: name = kNotoCjkJapanese; break;
        case Script::Hangul: name = kNotoCjkKorean; break;
        default: return FontFace{};
    }
    return FontFace{assetPath(name), 0};
}

}  // namespace eng
