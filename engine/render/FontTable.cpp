/*
 * Answers two questions about fonts with paths of files present on the machine: which faces to try
 * for a font name, and which face serves a given script. chainFor() gathers candidates in order of
 * preference and drops those missing or already listed. faceForScript() picks one fixed face per
 * script and returns an empty one when its file is absent. Nothing is cached except the constant
 * tables, so files are checked again on every call.
 */
#include "engine/render/FontTable.h"

#include "engine/platform/Platform.h"

#include <map>
#include <sys/stat.h>

namespace eng {

namespace {

// Debian 12 font files (package in the comment).
const char* const kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";   // fonts-comfortaa
const char* const kComicNeueBold = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";  // fonts-comic-neue
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";             // fonts-dejavu-core
const char* const kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";    // fonts-dejavu-core
const char* const kNotoSansBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";          // fonts-noto-core
const char* const kNotoSansBoldItalic = "/usr/share/fonts/truetype/noto/NotoSans-BoldItalic.ttf";  // fonts-noto-core
const char* const kNotoArabicBold = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";      // fonts-noto-core
const char* const kNotoDevanagariBold = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf";  // fonts-noto-core
const char* const kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";        // fonts-noto-cjk
// Faces of the CJK collection.
constexpr long kCjkJapanese = 0;
constexpr long kCjkKorean = 1;
constexpr long kCjkTraditional = 3;  // the game's Chinese texts are traditional

// The game's font names and their stand-ins: rounded or playful bold sans for a children's game.
const std::map<std::string, std::vector<const char*>>& table() {
    // Built on the first call and shared afterwards. Names must match exactly, including case; an
    // unknown name simply gets the general fallbacks.
    static const std::map<std::string, std::vector<const char*>> fonts = {
        {"Arial Rounded MT Bold", {kComfortaaBold}},
        {"Arial Black", {kDejaVuSansBold}},
        {"Verdana", {kDejaVuSans}},
        {"Babycakes", {kComicNeueBold, kComfortaaBold}},
        {"Cookies", {kComfortaaBold}},
        {"Cars", {kNotoSansBoldItalic}},
        {"Brady Bunch Remastered", {kComicNeueBold, kComfortaaBold}},
    };
    return fonts;
}

// Latin, Cyrillic and Greek for anything the name's own font lacks.
const std::vector<const char*>& generalFallbacks() {
    static const std::vector<const char*> fallbacks = {kNotoSansBold, kDejaVuSansBold, kDejaVuSans};
    return fallbacks;
}

// Directories and other non-regular files count as absent.
bool fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool endsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    // The length test comes first because the subtraction would wrap round for a string shorter
    // than the suffix.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void addIfPresent(std::vector<FontFace>& chain, const std::string& path, long index = 0) {
    if (path.empty() || !fileExists(path)) {
        return;
    }
    // Path and index together identify a face, so two faces of one collection may both be listed.
    // The earlier place wins: "Verdana" puts DejaVuSans first, and its second mention among the
    // fallbacks is dropped.
    for (const FontFace& face : chain) {
        if (face.path == path && face.index == index) {
            return;
        }
    }
    chain.push_back(FontFace{path, index});
}

}  // namespace

// The order of the steps is the order of preference: a font file named directly, then the table's
// entries, then the general fallbacks. The chain is empty when none of the candidates is
// installed, so a caller has to allow for that.
std::vector<FontFace> FontTable::chainFor(const std::string& fontName) {
    std::vector<FontFace> chain;
    if (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf") || endsWith(fontName, ".ttc")) {
        // The name is tried as an asset first and then as a plain path; if both lead to the same
        // path, the second is dropped.
        addIfPresent(chain, FileUtils::instance().fullPathFor(fontName));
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
    FontFace face;
    switch (script) {
        case Script::Arabic: face = FontFace{kNotoArabicBold, 0}; break;
        case Script::Devanagari: face = FontFace{kNotoDevanagariBold, 0}; break;
        case Script::Han: face = FontFace{kNotoCjkBold, kCjkTraditional}; break;
        case Script::Kana: face = FontFace{kNotoCjkBold, kCjkJapanese}; break;
        case Script::Hangul: face = FontFace{kNotoCjkBold, kCjkKorean}; break;
        // Scripts without a face of their own get an empty path, the same answer as a face whose
        // file is not installed.
        default: return FontFace{};
    }
    return fileExists(face.path) ? face : FontFace{};
}

}  // namespace eng
