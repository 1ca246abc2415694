// The contents of the generated data files: the word table's shape and
// languages, the particle effects' settings and textures, the glyphs each
// bitmap font must carry, and sounds that are audible and loop cleanly.
#include "AssetIndex.h"
#include "FntFile.h"
#include "SoundMeasures.h"
#include "TestMedia.h"
#include "TestPlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

namespace assets_test {
namespace {

// Gives the full path of an asset from its bare name. The index is built on the first call and
// kept, so the folder is walked once per run and a file added later is not seen.
std::string assetPath(const std::string& name) {
    static const AssetIndex index(assetRoot());
    return index.find(name);
}

// ---- Level.plist ----------------------------------------------------------

// Code points of a UTF-8 string.
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow, and the mask below keeps its
        // payload bits. For 0xc3 0xa9, extra is 1, 0xc3 & 0x1f is 3, and 3 << 6 | 0x29 gives 0xe9.
        const int extra = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        uint32_t c = extra == 0 ? b : (b & (0x3f >> extra));
        // The size test keeps a sequence cut off at the end of the string from reading past it;
        // such a string yields a partial code point.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3f);
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// True when at least one code point lies in lo..hi, both ends included. One is enough, so spaces,
// digits or a borrowed Latin word don't fail a translation; an empty string does.
bool anyIn(const std::string& s, uint32_t lo, uint32_t hi) {
    for (uint32_t c : codePoints(s))
        if (c >= lo && c <= hi) return true;
    return false;
}

// The script each slot of the table must be written in, by language index.
struct Script {
    const char* language;
    uint32_t lo, hi;
};
// The order is that of the strings in each Level.plist row, because the test uses one index for
// both. The Japanese range spans kana and ideographs, so a word written only in kanji passes. The
// Latin rows share one range, so there only the script is checked, not the language.
const Script kScripts[11] = {
    {"Chinese", 0x4e00, 0x9fff},  {"French", 'A', 'z'},      {"German", 'A', 'z'},
    {"Spanish", 'A', 'z'},        {"Russian", 0x0400, 0x04ff}, {"Korean", 0xac00, 0xd7af},
    {"Japanese", 0x3040, 0x9fff}, {"Dutch", 'A', 'z'},       {"Arabic", 0x0600, 0x06ff},
    {"Hindi", 0x0900, 0x097f},    {"English", 'A', 'z'},
};

TEST(LevelTable, HoldsTheEightWordsInElevenLanguages) {
    TestPlist table(readFile(assetPath("Level.plist")));
    ASSERT_TRUE(table.isDict());
    const std::vector<std::string> words = {"Score",        "Target",     "Restart",    "Quit",
                                            "Target Score", "High Score", "your score", "seconds"};
    // Both lists are sorted before comparing, so key order doesn't matter, but a missing or an
    // extra key fails.
    auto keys = table.keys();
    std::sort(keys.begin(), keys.end());
    auto expected = words;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    for (const auto& word : words) {
        const auto row = table.strings(word);
        // These two checks must stop the test: the loop below dereferences the row and indexes it
        // up to 10.
        ASSERT_TRUE(row.has_value()) << word << " is not an array of strings";
        ASSERT_EQ(row->size(), 11u) << word;
        for (size_t i = 0; i < 11; ++i)
            EXPECT_TRUE(anyIn((*row)[i], kScripts[i].lo, kScripts[i].hi))
                << word << "[" << i << "] = \"" << (*row)[i] << "\" is not " << kScripts[i].language;
        // Letter case may differ between key and cell, so "your score" matches "Your Score". The
        // unsigned char parameter matters because tolower is undefined for negative values.
        auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            return s;
        };
        EXPECT_EQ(lower((*row)[10]), lower(word)) << "index 10 is the English word";
    }
}

// ---- particle effects -----------------------------------------------------

struct Effect {
    const char* file;
    bool endless;  // runs until its scene goes (else a burst that ends itself)
};
const Effect kEffects[] = {
    {"CompletitionParticle.plist", true}, {"DentClinicParticle.plist", true},
    {"InjuryComplete.plist", false},      {"EyeDropParticle.plist", false},
    {"Explosion.plist", false},           {"ParticleCoinTap.plist", false},
    {"Ice_particle1.plist", false},       {"Tap_on_number_particale.plist", false},
};

// Settings each effect file must hold as numbers. The check on them doesn't stop at the first
// miss, so one run names each absent key.
const char* kParticleKeys[] = {
    "maxParticles", "angle", "angleVariance", "duration", "blendFuncSource", "blendFuncDestination",
    "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
    "finishColorGreen", "finishColorBlue", "finishColorAlpha", "startParticleSize",
    "finishParticleSize", "gravityx", "gravityy", "radialAcceleration", "tangentialAcceleration",
    "speed", "speedVariance", "emitterType", "particleLifespan", "sourcePositionVariancex",
    "sourcePositionVariancey", "rotationStart", "rotationEnd", "maxRadius", "minRadius",
    "rotatePerSecond"};

class ParticleEffect : public ::testing::TestWithParam<Effect> {};

TEST_P(ParticleEffect, HasSaneSettingsAndATextureThatDecodes) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    const Effect effect = GetParam();
    TestPlist p(readFile(assetPath(effect.file)));
    ASSERT_TRUE(p.isDict()) << effect.file;
    for (const char* key : kParticleKeys) EXPECT_TRUE(p.number(key).has_value()) << key;
    // A missing key reads as 0, which fails these comparisons instead of dereferencing an empty
    // optional.
    EXPECT_GT(p.number("maxParticles").value_or(0), 0);
    EXPECT_GT(p.number("particleLifespan").value_or(0), 0);
    EXPECT_GT(p.number("speed").value_or(0), 0);
    const double duration = p.number("duration").value_or(0);
    // An endless effect must carry exactly -1 as its duration. A burst must last more than 0 and
    // less than 1 second, so a missing duration fails either way.
    if (effect.endless) {
        EXPECT_EQ(duration, -1.0);
    } else {
        EXPECT_GT(duration, 0.0);
        EXPECT_LT(duration, 1.0);
    }
    const auto file = p.string("textureFileName");
    ASSERT_TRUE(file.has_value());
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(decodePicture(assetPath(*file), w, h, error)) << *file << ": " << error;
    std::string packed, png;
    // The embedded texture is unpacked in two steps, base64 text to compressed bytes, then
    // compressed bytes to PNG. The result must equal the separate picture byte for byte, so
    // replacing that picture means embedding it again in the plist.
    ASSERT_TRUE(base64Decode(p.string("textureImageData").value_or(""), packed));
    ASSERT_TRUE(inflateBytes(packed, png));
    EXPECT_EQ(png, readFile(assetPath(*file))) << "embedded texture differs from " << *file;
    EXPECT_TRUE(decodePictureBytes(png, w, h, error)) << error;
}

// Test names from file names: the part before the dot, other characters as '_'.
std::string testName(const char* file) {
    // GoogleTest accepts only letters, digits and underscores in parameter names, and they must be
    // unique within a suite. "MAIN SCREEN_Background .mp3" becomes "MAIN_SCREEN_Background_". Two
    // files that differ only in extension would collide.
    std::string name;
    for (const char* c = file; *c && *c != '.'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

std::string effectName(const ::testing::TestParamInfo<Effect>& p) { return testName(p.param.file); }

INSTANTIATE_TEST_SUITE_P(Assets, ParticleEffect, ::testing::ValuesIn(kEffects), effectName);

// A plain TEST can share this suite name because the parameterized tests are registered under
// "Assets/ParticleEffect".
TEST(ParticleEffect, CelebrationRisesFromTheBottomAcrossTheScreen) {
    TestPlist p(readFile(assetPath("CompletitionParticle.plist")));
    // Accepts 60 to 120 degrees. A missing angle reads as 0 and fails.
    EXPECT_NEAR(p.number("angle").value_or(0), 90.0, 30.0);  // upwards
    EXPECT_LT(p.number("gravityy").value_or(0), 0.0);          // and back down
    EXPECT_GE(p.number("sourcePositionVariancex").value_or(0), 300.0);
}

// ---- bitmap fonts ---------------------------------------------------------

struct FontUse {
    const char* file;
    const char* text;  // every character a label of this font shows
};
// When a label's text changes, its characters must be added here, since the test looks up only
// these. Repeated characters are just checked again.
const FontUse kFontUses[] = {
    {"MyFont.fnt", "0123456789"},
    {"font.fnt", "0123456789D a y Play everyday to get bigger reward !"},
    {"font2.fnt", "D a i l y  C a r e  B o n u s"},
};

class BitmapFont : public ::testing::TestWithParam<FontUse> {};

TEST_P(BitmapFont, CarriesEveryCharacterItsLabelsShow) {
    FntFile fnt;
    std::string error;
    ASSERT_TRUE(parseFnt(readFile(assetPath(GetParam().file)), fnt, error)) << error;
    EXPECT_GT(fnt.lineHeight, 0);
    for (uint32_t c : codePoints(GetParam().text)) {
        const auto at = fnt.glyphs.find(c);
        // Stops the test here, as the lines below dereference the iterator.
        ASSERT_NE(at, fnt.glyphs.end()) << "no glyph for '" << static_cast<char>(c) << "'";
        EXPECT_GT(at->second.xadvance, 0) << static_cast<char>(c);
        // A space needs a glyph and a positive advance, or words would run together, but its
        // rectangle may be empty.
        if (c != ' ') {
            EXPECT_GT(at->second.width * at->second.height, 0) << static_cast<char>(c);
        }
    }
}

std::string fontName(const ::testing::TestParamInfo<FontUse>& p) { return testName(p.param.file); }

INSTANTIATE_TEST_SUITE_P(Assets, BitmapFont, ::testing::ValuesIn(kFontUses), fontName);

// ---- sounds ---------------------------------------------------------------

double seconds(const std::vector<int16_t>& s, int rate) { return static_cast<double>(s.size()) / rate; }

TEST(Sounds, EveryClipIsAudibleAndShort) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    // Problems are gathered rather than asserted one by one, so a single run lists each bad clip.
    // An undecodable clip is noted and skipped, since it has nothing to measure.
    std::vector<std::string> failures;
    for (const auto& name : readLines(WELLBO_TEST_ASSET_LIST)) {
        if (!endsWith(name, ".mp3") && !endsWith(name, ".m4a")) continue;
        std::vector<int16_t> s;
        std::string error;
        if (!decodeSound(assetPath(name), s, error)) {
            failures.push_back(name + ": " + error);
            continue;
        }
        const double length = seconds(s, media.rate());
        // 3000 of 32768 is about -21 dB full scale. This looks at the loudest sample only, so a
        // mostly quiet clip with one strong peak passes.
        if (peak(s) < 3000) failures.push_back(name + ": nearly silent");
        if (length < 0.03 || length > 60.0) failures.push_back(name + ": " + std::to_string(length) + " s");
    }
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// Sounds the game plays looped: the seam (end running into the start) must
// not jump, so the last and first few milliseconds meet smoothly.
class LoopedSound : public ::testing::TestWithParam<std::string> {};

// Compares just the last and first samples, with a limit relative to the clip's own peak: at a
// peak of 12000 the step must be under 3000. A silent clip fails, because its limit is 0.
TEST_P(LoopedSound, SeamIsQuietOrContinuous) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    std::vector<int16_t> s;
    std::string error;
    ASSERT_TRUE(decodeSound(assetPath(GetParam()), s, error)) << error;
    // Also guarantees that back() and front() below have a sample to read.
    ASSERT_GT(s.size(), 1000u);
    const int whole = peak(s);
    const int jump = std::abs(int(s.back()) - int(s.front()));
    EXPECT_LT(jump, whole / 4) << "end " << s.back() << " vs start " << s.front() << ", peak " << whole;
}

std::string loopName(const ::testing::TestParamInfo<std::string>& p) { return testName(p.param.c_str()); }

// The list is shared with the sound mix tests, so a name added to loopedSounds() gets a seam test
// here without further change.
INSTANTIATE_TEST_SUITE_P(Assets, LoopedSound, ::testing::ValuesIn(loopedSounds()), loopName);

TEST(Sounds, MusicLoopsAreLongEnoughNotToTire) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    // The names must match the files exactly, including the space before the first one's
    // extension.
    for (const char* name : {"MAIN SCREEN_Background .mp3", "Level_main music zuli.mp3"}) {
        std::vector<int16_t> s;
        std::string error;
        ASSERT_TRUE(decodeSound(assetPath(name), s, error)) << name << ": " << error;
        EXPECT_GE(seconds(s, media.rate()), 12.0) << name;
    }
}

}  // namespace
}  // namespace assets_test
