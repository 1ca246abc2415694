// The asset names written in the game's code all have a file: a scan of the
// string literals of Classes/ and desktop/, and tests of the scanner itself.
#include "AssetIndex.h"
#include "CodeAssetScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace assets_test {
namespace {

TEST(CodeAssetScan, FindsLiteralsButNotCommentsOrCharacters) {
    // Each trap sits beside a real literal: quoted names inside both kinds of comment, a quote
    // mark as a character literal, escaped quotes, and a raw string holding a name. The apostrophe
    // in 1'000 is a digit separator, so a scanner that took it for the start of a character
    // literal would lose "Count_%d.png" after it.
    const std::string source =
        "// \"commented.png\"\n"
        "auto a = \"a.png\"; /* \"block.mp3\"\n still comment */ char q = '\"';\n"
        "auto b = \"say \\\"hi\\\".mp3\"; int n = 1'000; auto c = \"Count_%d.png\";\n"
        "auto r = R\"x(raw \"inside.png\")x\"; auto d = \"MAIN SCREEN_Background .mp3\";\n";
    const auto literals = stringLiterals(source);
    std::vector<std::string> texts;
    for (const auto& l : literals) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a.png", "say \"hi\".mp3", "Count_%d.png",
                                               "MAIN SCREEN_Background .mp3"}));
    // This check must be fatal, because the lines below index up to element 3 and the comparison
    // above lets the test go on after a mismatch.
    ASSERT_EQ(literals.size(), 4u);
    EXPECT_EQ(literals[0].line, 2);
    EXPECT_EQ(literals[2].line, 4);  // after a comment that spans two lines
    EXPECT_EQ(literals[3].line, 5);
}

TEST(CodeAssetScan, TellsAssetNamesFromOtherText) {
    struct Case {
        const char* text;
        bool asset;
    };
    // The false cases mark the edges of the rule: an extension with nothing before it, an
    // extension without its dot, and an extension that is only the start of a longer one.
    for (const Case& c : {Case{"x.png", true}, Case{"Level.plist", true}, Case{"MyFont.fnt", true},
                          Case{"Go.m4a", true}, Case{"a b.mp3", true}, Case{"font.ttf", true},
                          Case{".png", false}, Case{"png", false}, Case{"x.pngs", false},
                          Case{"Score %d", false}, Case{"", false}})
        EXPECT_EQ(looksLikeAsset(c.text), c.asset) << c.text;
}

class CodeAssetResolve : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / "wellbo_asset_scan";
        // A run that stopped before TearDown can leave this folder behind, and stale files in it
        // would answer names that should not resolve.
        fs::remove_all(root_);
        fs::create_directories(root_ / "images");
        // The temporary stream closes at the end of its statement, so the files are complete on
        // disk before the test body builds its index.
        for (const char* name : {"images/Count_3.png", "images/Zuli_light_12.png", "Level.plist",
                                 "images/100% (1).mp3"})
            std::ofstream(root_ / name) << "x";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(CodeAssetResolve, MatchesNamesAndFormatsAgainstTheFilesPresent) {
    const AssetIndex index(root_.string());
    struct Case {
        const char* name;
        bool found;
    };
    // "Count_%s" is found because %s can stand for "3.png", while "Count_%d.mp3" is not, since
    // only a .png has that stem. "data/Level.plist" succeeds through its last part, as the file
    // lies in the root, and "%%" has to match the single percent sign in "100% (1).mp3".
    for (const Case& c : {Case{"Count_3.png", true}, Case{"Count_4.png", false},
                          Case{"Count_%d.png", true}, Case{"Zuli_light_%02d.png", true},
                          Case{"Zuli_dark_%d.png", false}, Case{"Count_%s", true},
                          Case{"data/Level.plist", true}, Case{"100%% (%d).mp3", true},
                          Case{"Count_%d.mp3", false}})
        EXPECT_EQ(resolves(c.name, index), c.found) << c.name;
}

TEST(CodeReferences, EveryAssetNameInTheGameCodeHasAFile) {
    const AssetIndex index(assetRoot());
    std::vector<std::string> missing;
    int scanned = 0;
    for (const char* folder : {"Classes", "desktop"}) {
        const fs::path dir = fs::path(WELLBO_TEST_SOURCE_DIR) / folder;
        std::error_code ec;
        // The error_code overloads report trouble through ec instead of throwing, and a set ec
        // ends the walk of that folder.
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file(ec) || (ext != ".cpp" && ext != ".h")) continue;
            // The runner's engine demo draws its own pictures in code and keeps
            // its sparkle file beside it; it is not the game and asks for no asset.
            if (it->path().filename().string().rfind("Demo", 0) == 0) continue;
            ++scanned;
            for (const auto& literal : stringLiterals(readFile(it->path().string()))) {
                // The extension test comes first, so ordinary text is never looked up. Misses are
                // gathered with path and line, letting one run list them together.
                if (looksLikeAsset(literal.text) && !resolves(literal.text, index))
                    missing.push_back(fs::relative(it->path(), WELLBO_TEST_SOURCE_DIR).string() + ":" +
                                      std::to_string(literal.line) + ": \"" + literal.text + "\"");
            }
        }
    }
    std::string report;
    for (const auto& m : missing) report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " names without a file (of " << scanned
                                 << " sources scanned):" << report;
}

}  // namespace
}  // namespace assets_test
