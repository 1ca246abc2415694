// The labels' fonts come from the asset folder alone (a phone has no system fonts): with the
// folder's fonts hidden nothing is drawn, every font file opened lies in the asset folder, and
// the faces shipped there, cut down to the game's characters, draw the game's texts exactly as
// the whole Debian faces they were cut from.

#include "RenderTestSupport.h"

#include "engine/platform/Platform.h"
#include "engine/render/FontTable.h"
#include "engine/render/Label.h"
#include "engine/render/TypeFace.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace eng;

namespace {

namespace fs = std::filesystem;

// A text in every script the labels draw, and each of the game's font names.
const char* const kScriptTexts[] = {"Play Mini Games 1500 +50", "Играть в мини-игры", "玩迷你遊戲",
                                    "ミニゲームをプレイ", "미니 게임을", "لعب الألعاب البسيطة",
                                    "मिनी खेल खेलते हैं"};
const char* const kFontNames[] = {"Arial Rounded MT Bold", "Arial Black", "Verdana", "Babycakes",
                                  "Cookies", "Cars", "Brady Bunch Remastered"};

class FontAssets : public ::testing::Test {
protected:
    Harness harness;
};

TEST_F(FontAssets, LabelsDrawNothingWhenTheAssetFolderHasNoFonts) {
    rendertest::PictureFolder noFonts;  // an asset folder with a picture and no font at all
    noFonts.solid("dot.png", 4, 4, Color4B{255, 0, 0, 255});
    noFonts.publish();
    for (const char* text : kScriptTexts) {
        Label* label = Label::create(text, "Arial Rounded MT Bold", 40);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize().width, 0) << text << ": drawn with a font from outside the asset folder";
    }
    bool logged = false;
    for (const std::string& line : harness.logLines()) {
        logged = logged || line.find("no usable font") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(FontAssets, EveryFontFileOpenedLiesInTheAssetFolder) {
    const fs::path assets = fs::weakly_canonical(FileUtils::defaultSearchPath());
    for (const char* font : kFontNames) {
        for (const char* text : kScriptTexts) {
            Label* label = Label::create(text, font, 40);
            ASSERT_NE(label, nullptr);
            EXPECT_GT(label->getContentSize().width, 20) << font << ": " << text;
        }
    }
    const std::vector<std::string> opened = TypeFace::openedFiles();
    // The display face and each script's, the three CJK ones included (the text face for
    // Latin opens only when the display face lacks a character).
    EXPECT_GE(opened.size(), 6u);
    for (const std::string& file : opened) {
        const fs::path path = fs::weakly_canonical(file);
        const auto mismatch = std::mismatch(assets.begin(), assets.end(), path.begin(), path.end());
        EXPECT_TRUE(mismatch.first == assets.end()) << file << " is outside " << assets;
    }
}

// ---- the cut faces against the whole ones ------------------------------------------------

struct CutFace {
    const char* asset;
    const char* whole;  // the Debian file it was cut from
    long index;         // face in that file
};

const CutFace kCutFaces[] = {
    {"Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0},
    {"NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
    {"NotoSansArabic-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0},
    {"NotoSansDevanagari-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0},
    {"NotoSansCJKjp-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},
    {"NotoSansCJKkr-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},
    {"NotoSansCJKtc-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 3},
};

// Every word of the word table in every language, and the counters and awards.
std::vector<std::string> gameTexts() {
    bool ok = false;
    const std::string plist = FileUtils::instance().readText("Level.plist", &ok);
    std::vector<std::string> texts(std::begin(kScriptTexts), std::end(kScriptTexts));
    for (const char* counter : {"0123456789", "+50", "+1", "+3", "800", "1500"}) texts.push_back(counter);
    const std::string open = "<string>", close = "</string>";
    for (size_t at = plist.find(open); at != std::string::npos; at = plist.find(open, at)) {
        at += open.size();
        const size_t end = plist.find(close, at);
        if (end == std::string::npos) break;
        texts.push_back(plist.substr(at, end - at));
    }
    return texts;
}

// The script the layout would give the text (its first letter's), as a HarfBuzz tag.
const char* scriptOfText(const std::u32string& text) {
    for (char32_t c : text) {
        if (c >= 0x0600 && c <= 0x06FF) return "Arab";
        if (c >= 0x0900 && c <= 0x097F) return "Deva";
        if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
        if (c >= 0xAC00 && c <= 0xD7AF) return "Hang";
        if (c >= 0x3040 && c <= 0x30FF) return "Kana";
        if (c >= 0x4E00 && c <= 0x9FFF) return "Hani";
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return "Latn";
    }
    return "Latn";
}

std::u32string codePoints(const std::string& utf8);

bool samePicture(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.empty() != b.empty()) return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width()) * 4) != 0) return false;
    }
    return true;
}

TEST_F(FontAssets, CutFacesDrawTheGameTextsLikeTheWholeFaces) {
    const std::vector<std::string> texts = gameTexts();
    ASSERT_GT(texts.size(), 80u);  // the word table has 8 words in 11 languages
    int compared = 0;
    for (const CutFace& face : kCutFaces) {
        if (!fs::exists(face.whole)) {
            ADD_FAILURE() << face.whole << " is not installed (scripts/packages.txt names its package)";
            continue;
        }
        const std::string cutPath = FileUtils::instance().fullPathFor(face.asset);
        ASSERT_FALSE(cutPath.empty()) << face.asset;
        for (int size : {30, 50, 100}) {
            TypeFace* cut = TypeFace::open(FontFace{cutPath, 0}, size);
            TypeFace* whole = TypeFace::open(FontFace{face.whole, face.index}, size);
            ASSERT_NE(cut, nullptr) << face.asset;
            ASSERT_NE(whole, nullptr) << face.whole;
            EXPECT_EQ(cut->ascent(), whole->ascent()) << face.asset;
            EXPECT_EQ(cut->descent(), whole->descent()) << face.asset;
            EXPECT_EQ(cut->lineSkip(), whole->lineSkip()) << face.asset;
            for (const std::string& text : texts) {
                const std::u32string letters = codePoints(text);
                bool drawable = !letters.empty();
                for (char32_t c : letters) drawable = drawable && (c == ' ' || whole->provides(c));
                if (!drawable) continue;  // another face of the chain draws it
                const char* script = scriptOfText(letters);
                const bool rtl = std::strcmp(script, "Arab") == 0;
                const ShapedRun a = cut->shape(text, script, rtl);
                const ShapedRun b = whole->shape(text, script, rtl);
                ASSERT_EQ(a.width, b.width) << face.asset << " " << size << ": " << text;
                ASSERT_EQ(a.height, b.height) << face.asset << " " << size << ": " << text;
                ASSERT_TRUE(samePicture(cut->draw(a), whole->draw(b))) << face.asset << " " << size << ": " << text;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
}

// ---- one type family -----------------------------------------------------------------------

// Every string literal of the game's sources (its language tables and labels) and every word of
// the word table: the texts a label can be asked to draw.
std::vector<std::string> everyGameText() {
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(WELLBO_CLASSES_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t at = source.find('"'); at != std::string::npos; at = source.find('"', at)) {
            std::string text;
            size_t end = at + 1;
            for (; end < source.size() && source[end] != '"' && source[end] != '\n'; ++end) {
                if (source[end] == '\\' && end + 1 < source.size()) ++end;
                text += source[end];
            }
            texts.push_back(text);
            at = end + 1;
        }
    }
    for (const std::string& word : gameTexts()) texts.push_back(word);
    return texts;
}

// The script face a letter needs, or nothing for Latin, Greek and Cyrillic.
bool ownScript(char32_t c, Script& script) {
    if (c >= 0x0600 && c <= 0x06FF) script = Script::Arabic;
    else if (c >= 0x0900 && c <= 0x097F) script = Script::Devanagari;
    else if (c >= 0x3040 && c <= 0x30FF) script = Script::Kana;
    else if (c >= 0x4E00 && c <= 0x9FFF) script = Script::Han;
    else if (c >= 0xAC00 && c <= 0xD7AF) script = Script::Hangul;
    else return false;
    return true;
}

bool isLatinGreekOrCyrillicLetter(char32_t c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= 0xC0 && c <= 0x24F) ||
           (c >= 0x370 && c <= 0x4FF);
}

// Every font name the screens ask for comes out in the one display face, followed by the one
// text face; every letter of every Latin or Cyrillic text the game has is in the display face
// itself (a word never mixes faces), and every character of the others is in its script's face.
TEST_F(FontAssets, EveryNameDrawsInTheOneDisplayFaceThatHoldsEveryLetter) {
    const std::vector<FontFace> display = FontTable::chainFor("Babycakes");
    ASSERT_EQ(display.size(), 2u);
    EXPECT_EQ(fs::path(display[0].path).filename(), "Comfortaa-Bold.ttf");
    EXPECT_EQ(fs::path(display[1].path).filename(), "NotoSans-Bold.ttf");
    for (const char* name : kFontNames) {
        const std::vector<FontFace> chain = FontTable::chainFor(name);
        ASSERT_EQ(chain.size(), display.size()) << name;
        for (size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i].path, display[i].path) << name;
    }
    TypeFace* face = TypeFace::open(display[0], 40);
    TypeFace* text = TypeFace::open(display[1], 40);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(text, nullptr);
    std::vector<TypeFace*> family = {face, text};
    for (Script script : {Script::Arabic, Script::Devanagari, Script::Kana, Script::Han, Script::Hangul}) {
        family.push_back(TypeFace::open(FontTable::faceForScript(script), 40));
        ASSERT_NE(family.back(), nullptr);
    }
    const std::vector<std::string> texts = everyGameText();
    ASSERT_GT(texts.size(), 1000u);
    std::set<char32_t> missing;
    for (const std::string& line : texts) {
        for (char32_t c : codePoints(line)) {
            if (c < 0x20 || c == ' ' || c == 0x3000) continue;
            Script script = Script::Common;
            if (ownScript(c, script)) {
                if (!TypeFace::open(FontTable::faceForScript(script), 40)->provides(c)) missing.insert(c);
            } else if (isLatinGreekOrCyrillicLetter(c)) {
                if (!face->provides(c)) missing.insert(c);
            } else if (std::none_of(family.begin(), family.end(), [c](TypeFace* f) { return f->provides(c); })) {
                missing.insert(c);  // a mark or sign: any face of the family may draw it
            }
        }
    }
    for (char32_t c : missing) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " has no face";
}

std::u32string codePoints(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        char32_t c = extra == 0 ? b : (b & (0x3f >> extra));
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3f);
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

}  // namespace
