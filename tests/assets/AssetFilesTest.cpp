// Every data file the game asks for exists under the asset folder, once,
// and loads with the library the game reads it with.
#include "AssetIndex.h"
#include "FntFile.h"
#include "TestMedia.h"
#include "TestPlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace assets_test {
namespace {

// Each line gets its own indented row after a newline, so the list sits below the first line of a
// test message; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "\n  " + line;
    return out;
}

// The index and the name list are static so that one walk of the folder serves the whole suite;
// the tests only read them. A decoding test hands failuresOf a check that returns an empty string
// for a good file and the problem otherwise, so one run reports the bad files together instead of
// stopping at the first.
class AssetFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        index_ = std::make_unique<AssetIndex>(assetRoot());
        names_ = readLines(WELLBO_TEST_ASSET_LIST);
    }
    static void TearDownTestSuite() { index_.reset(); }

    // Runs `check` on every listed name with this suffix that exists; returns
    // "name: problem" for each failure.
    static std::vector<std::string> failuresOf(
        const std::string& suffix, const std::function<std::string(const std::string&)>& check) {
        std::vector<std::string> failures;
        for (const auto& name : names_) {
            // A listed file that does not exist is passed over, because EveryListedNameExists
            // reports it already. A file in the folder that is not on the list is not checked.
            if (!endsWith(name, suffix) || index_->find(name).empty()) continue;
            const std::string problem = check(index_->find(name));
            if (!problem.empty()) failures.push_back("\"" + name + "\": " + problem);
        }
        return failures;
    }

    static std::unique_ptr<AssetIndex> index_;
    static std::vector<std::string> names_;
};

std::unique_ptr<AssetIndex> AssetFiles::index_;
std::vector<std::string> AssetFiles::names_;

TEST_F(AssetFiles, EveryListedNameExists) {
    // readLines gives an empty list for a file it cannot open, and a loop over no names would pass
    // with nothing checked; asking for more than 400 names makes that case fail.
    ASSERT_GT(names_.size(), 400u) << "asset list " << WELLBO_TEST_ASSET_LIST << " not read";
    std::vector<std::string> missing;
    for (const auto& name : names_)
        if (index_->find(name).empty()) missing.push_back("\"" + name + "\"");
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing under " << assetRoot() << ":"
                                 << joined(missing);
}

TEST_F(AssetFiles, NoNameIsInTwoFolders) {
    // This covers the whole indexed folder, not just the listed names.
    EXPECT_TRUE(index_->duplicates().empty()) << joined(index_->duplicates());
}

TEST_F(AssetFiles, PicturesDecode) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    const auto failures = failuresOf(".png", [](const std::string& path) {
        int w = 0, h = 0;
        std::string error;
        if (!decodePicture(path, w, h, error)) return error;
        // A decode that succeeds but gives a zero width or height still counts as a failure.
        return (w > 0 && h > 0) ? std::string() : std::string("empty picture");
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_F(AssetFiles, SoundsDecode) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    std::vector<std::string> failures;
    // failuresOf takes one suffix, so it runs once for each sound format and the results are
    // gathered into one list.
    for (const char* suffix : {".mp3", ".m4a"}) {
        const auto found = failuresOf(suffix, [](const std::string& path) {
            std::vector<int16_t> samples;
            std::string error;
            if (!decodeSound(path, samples, error)) return error;
            return samples.empty() ? std::string("no samples") : std::string();
        });
        failures.insert(failures.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_F(AssetFiles, PropertyListsParse) {
    const auto failures = failuresOf(".plist", [](const std::string& path) {
        TestPlist plist(readFile(path));
        // The root is tested first, so a file that did not parse gets its own message and not the
        // one about dictionaries.
        if (!plist.root()) return std::string("not a property list");
        return plist.isDict() ? std::string() : std::string("root is not a dictionary");
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

TEST_F(AssetFiles, BitmapFontsAreWhole) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    const auto failures = failuresOf(".fnt", [](const std::string& path) {
        FntFile fnt;
        std::string error;
        // The check goes from the whole to the parts: parsing, counts, page pictures, then glyphs.
        // The first problem returns, so a font adds at most one line to the report.
        if (!parseFnt(readFile(path), fnt, error)) return error;
        // What was read must agree with what the file declares: a font that declares 2 pages and
        // yields 1 fails, and so does one with no pages.
        if (fnt.pages.empty() || static_cast<int>(fnt.pages.size()) != fnt.declaredPages)
            return std::string("page lines do not match common pages=");
        if (fnt.glyphs.empty() || static_cast<int>(fnt.glyphs.size()) != fnt.declaredChars)
            return std::string("char lines do not match chars count=");
        for (const auto& [id, file] : fnt.pages) {
            // A page picture is looked for beside its .fnt file, not through the index.
            const auto page = std::filesystem::path(path).parent_path() / file;
            int w = 0, h = 0;
            if (!decodePicture(page.string(), w, h, error)) return "page " + file + ": " + error;
            // The glyph bounds below are tested against scaleW and scaleH, which says something
            // about the picture only if it has that very size.
            if (w != fnt.scaleW || h != fnt.scaleH) return "page " + file + " is not scaleW x scaleH";
        }
        for (const auto& [code, g] : fnt.glyphs) {
            if (!fnt.pages.count(g.page)) return "glyph " + std::to_string(code) + " on a missing page";
            // A glyph may touch the edge: on a page 256 wide, x 240 with width 16 ends at 256 and
            // passes, while width 17 fails.
            if (g.x < 0 || g.y < 0 || g.x + g.width > fnt.scaleW || g.y + g.height > fnt.scaleH)
                return "glyph " + std::to_string(code) + " lies outside its page";
        }
        return std::string();
    });
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

}  // namespace
}  // namespace assets_test
