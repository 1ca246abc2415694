// Platform services: clock, random source, asset lookup, device, log.
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace eng;
namespace fs = std::filesystem;

namespace {

TEST(Clock, FixedLocalTimeAdvancesWithFrames) {
    Harness h;  // fixes the clock at its default start
    ASSERT_TRUE(Clock::setFixed("2026-03-10 23:59:59"));
    std::tm t = Clock::localNow();
    EXPECT_EQ(t.tm_year, 126);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 10);
    EXPECT_EQ(t.tm_hour, 23);
    EXPECT_EQ(t.tm_sec, 59);
    const Clock::Seconds start = Clock::now();
    h.step(30);
    EXPECT_EQ(Clock::now(), start);  // half a second: not a whole second yet
    h.step(30);
    EXPECT_EQ(Clock::now(), start + 1);
    t = Clock::localNow();
    EXPECT_EQ(t.tm_mday, 11);
    EXPECT_EQ(t.tm_hour, 0);
}

TEST(Clock, RejectsMalformedDateTimes) {
    Harness h;
    const Clock::Seconds before = Clock::now();
    for (const char* bad : {"", "2026-03-10", "2026-13-01 00:00:00", "2026-03-10 24:00:00", "2026-03-10 10:00:00x",
                            "10:00:00 2026-03-10", "2026-03-10T10:00:00"}) {
        EXPECT_FALSE(Clock::setFixed(bad)) << bad;
    }
    EXPECT_EQ(Clock::now(), before);
}

// Seeding restarts the sequence, and arc4random draws from this seeded source. The platform
// function of that name can't be seeded and wouldn't repeat.
TEST(Random, SeededSequencesRepeatAndDiffer) {
    auto draw = [](uint64_t seed) {
        Random::seed(seed);
        std::vector<uint32_t> v;
        for (int i = 0; i < 8; ++i) v.push_back(arc4random());
        return v;
    };
    const auto a = draw(1), b = draw(1), c = draw(2);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Values spread over the 32 bits, not just the low ones.
    Random::seed(7);
    uint32_t orAll = 0;
    for (int i = 0; i < 64; ++i) orAll |= Random::next();
    // A bit ends up 0 here only if it was 0 in all 64 draws. The fixed seed makes the result the
    // same on each run.
    EXPECT_EQ(orAll, 0xffffffffu);
}

// The particles' source is seeded with the game's but is a sequence of its own: however many
// numbers a particle system takes, the game's draws after it are the same.
TEST(Random, ParticleDrawsNeverMoveTheGamesDraws) {
    auto gameDraws = [](int particleDraws) {
        Random::seed(11);
        std::vector<uint32_t> v;
        for (int i = 0; i < 16; ++i) {
            if (i == 4) {
                for (int k = 0; k < particleDraws; ++k) Random::nextForParticles();
            }
            v.push_back(Random::next());
        }
        return v;
    };
    EXPECT_EQ(gameDraws(0), gameDraws(1));
    EXPECT_EQ(gameDraws(0), gameDraws(5000));
    auto particleDraws = [](uint64_t seed) {
        Random::seed(seed);
        std::vector<uint32_t> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::nextForParticles());
        return v;
    };
    EXPECT_EQ(particleDraws(11), particleDraws(11)) << "seeded like the game's";
    EXPECT_NE(particleDraws(11), particleDraws(12));
    Random::seed(11);
    const uint32_t game = Random::next();
    Random::seed(11);
    EXPECT_NE(Random::nextForParticles(), game) << "a sequence of its own, not a copy";
}

// The tests change the shared FileUtils object, so the fixture keeps a copy of it by value and
// puts that back afterwards, whatever paths or language source a test has set.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("wellbo-files-" + std::to_string(::getpid()));
        fs::create_directories(root / "one" / "deep");
        fs::create_directories(root / "two");
        // The same name is put in both folders with different text, so what is read tells which
        // folder won.
        write(root / "one" / "deep" / "other button.mp3", "first");
        write(root / "two" / "other button.mp3", "second");
        write(root / "two" / "only.txt", "only");
        saved = FileUtils::instance();
        FileUtils::instance().clearSearchPaths();
    }
    void TearDown() override {
        FileUtils::instance() = saved;
        fs::remove_all(root);
    }
    // The folder has to exist already, as ofstream doesn't create it. The temporary stream closes
    // at the end of the statement, so the text is on disk before a test reads it.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    fs::path root;
    FileUtils saved;
};

TEST_F(FileUtilsTest, FindsAssetsByBareNameFirstFolderWins) {
    FileUtils& files = FileUtils::instance();
    // The order of adding is the order of search: "one" hides the file of the same name in "two".
    // That file is found although it lies a level further down, in "deep".
    files.addSearchPath((root / "one").string());
    files.addSearchPath((root / "two").string());
    EXPECT_EQ(files.readText("other button.mp3"), "first");
    EXPECT_EQ(files.readText("only.txt"), "only");
    EXPECT_TRUE(files.exists("only.txt"));
    // Names must match in full, including upper and lower case and the extension.
    EXPECT_FALSE(files.exists("Only.txt"));
    EXPECT_FALSE(files.exists("other button"));
    bool ok = true;
    // Empty data could also come from an empty file, so the flag is what reports a missing one.
    EXPECT_TRUE(files.readData("missing.png", &ok).empty());
    EXPECT_FALSE(ok);
    // A full path goes past the search order and reaches the copy that the first folder hides.
    EXPECT_EQ(files.readText((root / "two" / "other button.mp3").string()), "second");
}

// Language copies: "<folder>/lang/<code>/<name>" stands in for <name> while the language
// source names that code, and is never found by its bare name otherwise.
TEST_F(FileUtilsTest, LanguageCopiesStandInOnlyForTheirLanguage) {
    fs::create_directories(root / "two" / "lang" / "fr" / "voices");
    fs::create_directories(root / "two" / "lang" / "de");
    write(root / "two" / "lang" / "fr" / "voices" / "only.txt", "seulement");
    write(root / "two" / "lang" / "fr" / "French only.txt", "francais");
    write(root / "two" / "lang" / "de" / "only.txt", "nur");
    FileUtils& files = FileUtils::instance();
    files.addSearchPath((root / "two").string());
    std::string code;
    // The source is asked at each look-up, so assigning to code in the loop is enough to change
    // the language. It refers to a local variable, which must live as long as the source is set.
    files.setLanguageSource([&code] { return code; });

    struct Case {
        const char* code;
        const char* name;
        const char* text;  // what the look-up reads; "" for no file
    };
    const Case cases[] = {
        {"", "only.txt", "only"},           // no language: the ordinary file
        {"fr", "only.txt", "seulement"},    // the copy, from a sub-folder of the language
        {"de", "only.txt", "nur"},
        {"nl", "only.txt", "only"},         // a language without copies falls back
        {"fr", "other button.mp3", "second"},  // no copy of this one: the ordinary file
        {"", "French only.txt", ""},        // copies are not in the bare-name index
        {"de", "French only.txt", ""},
        {"fr", "French only.txt", "francais"},
    };
    for (const Case& c : cases) {
        code = c.code;
        EXPECT_EQ(files.readText(c.name), c.text) << c.code << " / " << c.name;
    }
    code = "fr";
    // Asking for a copy directly gives an empty string where there is none. The fall-back to the
    // ordinary file belongs to the reading call.
    EXPECT_EQ(files.languageCopyFor("fr", "other button.mp3"), "");
    EXPECT_EQ(fs::path(files.languageCopyFor("de", "only.txt")), root / "two" / "lang" / "de" / "only.txt");
    files.setLanguageSource(nullptr);
    EXPECT_EQ(files.readText("only.txt"), "only");
}

// Only the "lang" folder right under an asset folder holds language copies; a deeper folder of
// that name is an ordinary one.
TEST_F(FileUtilsTest, OnlyTheTopLanguageFolderIsSetApart) {
    fs::create_directories(root / "two" / "sounds" / "lang");
    write(root / "two" / "sounds" / "lang" / "deep.txt", "deep");
    FileUtils& files = FileUtils::instance();
    files.addSearchPath((root / "two").string());
    EXPECT_EQ(files.readText("deep.txt"), "deep");
    files.clearSearchPaths();
    EXPECT_EQ(files.languageCopyFor("fr", "deep.txt"), "");
}

TEST(FileUtils, DefaultFolderComesFromTheEnvironmentElseTheBuild) {
    const char* old = std::getenv("WELLBO_ASSET_DIR");
    // The value is copied before the variable is changed, because setenv may invalidate the
    // pointer from getenv. A string can't be built from null, hence the check.
    const std::string saved = old ? old : "";
    ::setenv("WELLBO_ASSET_DIR", "/some/assets", 1);
    EXPECT_EQ(FileUtils::defaultSearchPath(), "/some/assets");
    ::unsetenv("WELLBO_ASSET_DIR");
    const std::string built = FileUtils::defaultSearchPath();
    EXPECT_FALSE(built.empty());
    EXPECT_NE(built, "/some/assets");
    // The old pointer is merely tested here, not read. If the variable was unset at the start, it
    // is left unset.
    if (old) ::setenv("WELLBO_ASSET_DIR", saved.c_str(), 1);
}

TEST(Device, LanguageAndOpenURLThroughTheHandler) {
    Harness h;
    Device::setLanguage("fr");
    EXPECT_EQ(Device::language(), "fr");
    Device::setLanguage("french");  // not a two-letter code: kept as it was
    EXPECT_EQ(Device::language(), "fr");
    std::vector<std::string> opened;
    Device::setOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
    // The handler must get the address exactly as given, with the space and the semicolon neither
    // escaped nor cut off.
    Device::openURL("https://example.org/a b;rm -rf x");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b;rm -rf x"}));
}

TEST(Log, FormatsAndFeedsTheSinkAndTheTrace) {
    Harness h;
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    log("touch %d,%d \"%s\"", 10, 20, "x");
    Trace::setSink(nullptr);
    // Stops the test on an empty list, where back() would be undefined.
    ASSERT_FALSE(h.logLines().empty());
    EXPECT_EQ(h.logLines().back(), "touch 10,20 \"x\"");
    // No frame has been stepped, so the time is 0. The quotes in the message are escaped for the
    // trace but stay plain in the harness's log.
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"t":0,"ev":"log","text":"touch 10,20 \"x\""})"}));
    // A line of 1000 characters must come through whole, not cut to the size of a formatting
    // buffer.
    const std::string longText(1000, 'z');
    log("%s", longText.c_str());
    EXPECT_EQ(h.logLines().back(), longText);
}

}  // namespace
