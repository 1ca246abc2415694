/*
 * Exercises the process-wide settings store against real files in a temporary folder. A typical
 * test opens the store on the fixture's path, sets values, closes it and opens the same path
 * again, so that the second round of reads shows what reached the file. Log lines and trace lines
 * are caught through sinks, because some outcomes, such as a corrupt file moved aside or a flush
 * that saved nothing, are checked there as well. The store outlives each test, so the fixture
 * closes it and removes the sinks before the next one starts.
 */
#include "engine/services/SettingsStore.h"

#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace eng {
namespace {

namespace fs = std::filesystem;

// A path that cannot be opened gives an empty string rather than a failure, so callers compare the
// result with content they know.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated. Each draw supplies
// one byte, its lowest eight bits.
std::string randomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        path = folder.file("settings.db");
    }
    void TearDown() override {
        // Closed while the log sink is still set, so lines logged by closing land in a vector that
        // still exists.
        store().close();
        setLogSink(nullptr);
        Trace::setSink(nullptr);
    }
    static SettingsStore& store() { return SettingsStore::instance(); }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // A store file holding many keys, so that it spans a good number of pages.
    void writeLargeStore() {
        // A failed ASSERT leaves only this helper, not the test that called it; callers have to
        // check for a fatal failure themselves.
        ASSERT_TRUE(store().open(path));
        for (int i = 0; i < 3000; ++i) store().setInt("Key" + std::to_string(i), i);
        store().close();
    }

    test::TempFolder folder;
    std::string path;
    std::vector<std::string> logLines;
};

TEST_F(SettingsStoreTest, AbsentKeysReadFalseZeroOrTheGivenFallback) {
    ASSERT_TRUE(store().open(path));
    EXPECT_FALSE(store().getBool("isViewDone7"));
    EXPECT_EQ(store().getInt("TotalCoins"), 0);
    EXPECT_TRUE(store().getBool("isViewDone7", true));
    EXPECT_EQ(store().getInt("TotalCoins", 5), 5);
    // Asking with a fallback must not store the fallback as an entry.
    EXPECT_TRUE(store().entries().empty());
}

// One row of the table below: isBool picks the setter and getter, and a flag is held in value as 0
// or 1.
struct StoredValue {
    std::string key;
    bool isBool;
    int32_t value;
};

// Keys with blanks, quotes and SQL in them are plain keys like any other.
const std::vector<StoredValue> kValues = {
    {"TotalCoins", false, 800},
    {"RemainingMiniGameToPlay_3", false, 2},
    {"Lowest", false, INT32_MIN},
    {"Highest", false, INT32_MAX},
    {"isViewDone7", true, 1},
    {"FirstLEG", true, 0},
    {"Mini Game", false, -1},
    {"x'); DROP TABLE settings; --", false, 7},
    {"\"quoted\"", true, 1},
};

void expectValues(SettingsStore& store) {
    for (const StoredValue& v : kValues) {
        SCOPED_TRACE(v.key);
        if (v.isBool) {
            EXPECT_EQ(store.getBool(v.key), v.value != 0);
        } else {
            EXPECT_EQ(store.getInt(v.key), v.value);
        }
    }
}

TEST_F(SettingsStoreTest, ValuesReadBackBeforeAndAfterReopen) {
    ASSERT_TRUE(store().open(path));
    for (const StoredValue& v : kValues) {
        if (v.isBool) {
            store().setBool(v.key, v.value != 0);
        } else {
            store().setInt(v.key, v.value);
        }
    }
    expectValues(store());
    store().flush();
    store().close();
    // With the closed store reading 0, the values checked after reopening can only come from the
    // file.
    EXPECT_EQ(store().getInt("TotalCoins"), 0) << "a closed store holds nothing";

    ASSERT_TRUE(store().open(path));
    expectValues(store());
    std::vector<SettingsStore::Entry> entries = store().entries();
    ASSERT_EQ(entries.size(), kValues.size());
    // Strictly less checks two things at once: entries come sorted by key, and no key appears
    // twice.
    for (size_t i = 1; i < entries.size(); ++i) EXPECT_LT(entries[i - 1].key, entries[i].key);
    EXPECT_FALSE(logged("unreadable"));
}

TEST_F(SettingsStoreTest, LaterWritesReplaceEarlierOnesAndCloseKeepsThem) {
    ASSERT_TRUE(store().open(path));
    store().setInt("TotalCoins", 800);
    store().flush();
    store().setInt("TotalCoins", 750);
    store().setBool("ToolInApp1", true);
    store().close();  // closing flushes what is pending

    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(store().getInt("TotalCoins"), 750);
    EXPECT_TRUE(store().getBool("ToolInApp1"));
    // Three sets leave two entries, since the second TotalCoins replaced the first. ToolInApp1
    // sorts ahead of TotalCoins because 'o' comes before 't' in the third place.
    ASSERT_EQ(store().entries().size(), 2u);
    EXPECT_EQ(store().entries()[0].key, "ToolInApp1");
    EXPECT_TRUE(store().entries()[0].isBool);
}

TEST_F(SettingsStoreTest, EverySetAndFlushIsTraced) {
    ASSERT_TRUE(store().open(path));
    std::vector<std::string> lines;
    // Set after opening, so only the four sets and the flush are collected.
    Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    store().setInt("TotalCoins", 800);
    store().setBool("isViewDone3", true);
    store().setBool("isViewDone3", false);
    store().setInt("Say \"hi\"", -4);
    store().flush();
    Trace::setSink(nullptr);

    const std::vector<std::string> expected = {
        "\"ev\":\"store\",\"key\":\"TotalCoins\",\"value\":800}",
        "\"ev\":\"store\",\"key\":\"isViewDone3\",\"value\":true}",
        "\"ev\":\"store\",\"key\":\"isViewDone3\",\"value\":false}",
        "\"ev\":\"store\",\"key\":\"Say \\\"hi\\\"\",\"value\":-4}",
        "\"ev\":\"flush\",\"saved\":true}",
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The number after "t" is not compared, so only the opening and the tail of each line are
        // checked.
        EXPECT_EQ(lines[i].rfind("{\"t\":", 0), 0u) << lines[i];
        // On a shorter line the subtraction below would wrap around and substr would throw.
        ASSERT_GE(lines[i].size(), expected[i].size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - expected[i].size()), expected[i]);
    }
}

// The first two kinds were never databases, the next two are a large store spoiled afterwards, and
// the last is a valid database with the wrong columns.
enum class Damage { RandomBytes, TextFile, TruncatedDatabase, OverwrittenPages, ForeignTable };

class SettingsStoreCorruptTest : public SettingsStoreTest,
                                 public ::testing::WithParamInterface<Damage> {
protected:
    void damage() {
        switch (GetParam()) {
            case Damage::RandomBytes: writeBytes(path, randomBytes(4096, 1)); break;
            case Damage::TextFile: writeBytes(path, "TotalCoins=800\n"); break;
            case Damage::TruncatedDatabase:
                writeLargeStore();
                // The first half stays, SQLite's header included, so the file still looks like a
                // database at its start.
                fs::resize_file(path, fs::file_size(path) / 2);
                break;
            case Damage::OverwrittenPages: {
                writeLargeStore();
                std::string bytes = readBytes(path);
                size_t half = bytes.size() / 2;
                // Noise replaces the second half byte for byte, so length and header stay as they
                // were. With an odd size of 9, half is 4 and the last 5 bytes are replaced.
                bytes.replace(half, bytes.size() - half, randomBytes(bytes.size() - half, 3));
                writeBytes(path, bytes);
                break;
            }
            case Damage::ForeignTable: writeForeignDatabase(); break;
        }
    }
    // A sound database of something else, with a settings table of other columns.
    void writeForeignDatabase() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // EXPECT instead of ASSERT lets a failure here still reach the close below.
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE settings (name TEXT, amount REAL);"
                                   "INSERT INTO settings VALUES ('TotalCoins', 1.5);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_P(SettingsStoreCorruptTest, IsMovedAsideAndAnEmptyStoreWorks) {
    damage();
    // An ASSERT that failed inside damage() only ended that helper, so the test stops here itself.
    if (HasFatalFailure()) return;
    std::string original = readBytes(path);
    // Building the large store may have logged lines too; only those of the next open should
    // count.
    logLines.clear();

    ASSERT_TRUE(store().open(path));
    EXPECT_TRUE(logged("moved it to " + path + ".corrupt-1")) << "log line missing";
    ASSERT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(readBytes(path + ".corrupt-1"), original);
    EXPECT_TRUE(store().entries().empty());
    // In the two cases made from the large store Key10 held 10, so 0 shows that no old row was
    // carried over.
    EXPECT_EQ(store().getInt("Key10"), 0);

    store().setInt("TotalCoins", 800);
    store().flush();
    store().close();
    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(store().getInt("TotalCoins"), 800);
    // A second corrupt name would mean the fresh replacement file was itself taken for a damaged
    // one.
    EXPECT_FALSE(fs::exists(path + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreCorruptTest,
                         ::testing::Values(Damage::RandomBytes, Damage::TextFile,
                                           Damage::TruncatedDatabase, Damage::OverwrittenPages,
                                           Damage::ForeignTable));

// A name already taken is skipped: with .corrupt-1 present the new file goes to .corrupt-2, and
// the earlier one keeps its bytes.
TEST_F(SettingsStoreTest, EachCorruptFileGetsItsOwnName) {
    writeBytes(path + ".corrupt-1", "an earlier one");
    writeBytes(path, randomBytes(2048, 2));
    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(readBytes(path + ".corrupt-1"), "an earlier one");
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
    EXPECT_TRUE(logged(path + ".corrupt-2"));
}

// SQLite itself treats a file of zero bytes as an empty database.
TEST_F(SettingsStoreTest, AnEmptyFileIsAnEmptyStoreNotACorruptOne) {
    writeBytes(path, "");
    ASSERT_TRUE(store().open(path));
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    store().setInt("TotalCoins", 800);
    store().close();
    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(store().getInt("TotalCoins"), 800);
}

// The trace tells a flush that reached the file from one that did not: a write-protected store
// keeps the new value readable but every flush says it is not saved.
TEST_F(SettingsStoreTest, AFlushIsTracedAsSavedOnlyWhenItReachedTheFile) {
    ASSERT_TRUE(store().open(path));
    store().setInt("TotalCoins", 800);
    store().close();
    // The first open and close put 800 in the file, which the last reads need to tell a saved 825
    // from an unsaved one.
    ASSERT_TRUE(store().openReadOnly(path));
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    store().setInt("TotalCoins", 825);
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().flush());
    Trace::setSink(nullptr);
    EXPECT_EQ(store().getInt("TotalCoins"), 825);
    std::vector<std::string> flushes;
    for (const std::string& line : lines) {
        // Cutting each line at "ev" drops the varying start, so both flushes can be compared with
        // one fixed text. The line for the set is passed over.
        if (line.find("\"ev\":\"flush\"") != std::string::npos) flushes.push_back(line.substr(line.find("\"ev\"")));
    }
    EXPECT_EQ(flushes, std::vector<std::string>(2, "\"ev\":\"flush\",\"saved\":false}"));
    store().close();
    ASSERT_TRUE(store().open(path));
    // The refused 825 lived only in memory and went with the close.
    EXPECT_EQ(store().getInt("TotalCoins"), 800);
    // A flush with nothing pending counts as a success.
    EXPECT_TRUE(store().flush());
}

TEST_F(SettingsStoreTest, WithoutAFileTheStoreKeepsValuesInMemory) {
    // SQLite creates a missing file but not a missing folder, so this open has to fail.
    std::string nowhere = folder.file("missing-folder/settings.db");
    EXPECT_FALSE(store().open(nowhere));
    EXPECT_TRUE(logged("kept in memory only"));
    store().setInt("TotalCoins", 800);
    store().flush();
    EXPECT_EQ(store().getInt("TotalCoins"), 800);
    EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace eng
