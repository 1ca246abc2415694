// A store file that cannot be written (write-protected, or turned read-only under a running
// game): a refused change stays pending, no flush claims it is saved, the log says it is in
// memory only, and the first flush the file accepts again writes every change it refused.
// Values that are not integers are logged and left out rather than read as 0 or cut.
#include "engine/services/SettingsFile.h"
#include "engine/services/SettingsStore.h"

#include "engine/platform/Platform.h"
#include "SettingsFileFixture.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <map>
#include <string>
#include <vector>

namespace eng {
namespace {

class SettingsFileReadOnlyTest : public test::SettingsFileFixture {
protected:
    void writeCommitted(const std::map<std::string, int32_t>& values) {
        SettingsFile file;
        std::vector<SettingsFile::Row> rows;
        ASSERT_TRUE(file.open(path, rows));
        for (const auto& [key, value] : values) ASSERT_TRUE(file.write(key, false, value));
        ASSERT_TRUE(file.commit());
    }
};

constexpr const char* kNotSaved = "kept in memory only and not saved";

// The day's bonus on a write-protected file: 825 in memory, and never a flush that says so
// while the file still holds 800.
TEST_F(SettingsFileReadOnlyTest, AWriteProtectedFileKeepsTheChangePendingAndSaysItIsNotSaved) {
    writeCommitted({{"TotalCoins", 800}});
    {
        SettingsFile file;
        std::vector<SettingsFile::Row> rows;
        ASSERT_TRUE(file.open(path, rows, SettingsFile::Access::ReadOnly));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(linesWith("is read-only: changes are kept in memory only and not saved"), 1u);
        EXPECT_FALSE(file.write("TotalCoins", false, 825));
        EXPECT_EQ(linesWith("cannot write TotalCoins"), 1u);
        for (int flush = 0; flush < 3; ++flush) {
            SCOPED_TRACE(flush);
            EXPECT_FALSE(file.commit());
            EXPECT_EQ(file.uncommitted(), 1u);
        }
        EXPECT_EQ(linesWith("flush failed"), 3u);
        EXPECT_GE(linesWith(kNotSaved), 4u);
        EXPECT_EQ(linesWith("saved now"), 0u);
        EXPECT_EQ(linesWith("nothing is lost"), 0u);
    }
    EXPECT_EQ(linesWith("closed with 1 change(s) not saved"), 1u);
    EXPECT_EQ(reread().at("TotalCoins"), 800);
}

// A file that turns read-only in the middle of a transaction: the refused write must not be
// committed away with the rest, and once the file takes writes again everything lands.
TEST_F(SettingsFileReadOnlyTest, WritesRefusedMidTransactionAllLandAtTheFirstFlushThatWorks) {
    writeCommitted({{"Before", 7}});
    {
        SettingsFile file;
        std::vector<SettingsFile::Row> rows;
        ASSERT_TRUE(file.open(path, rows));
        ASSERT_TRUE(file.write("RewardDate", false, 10));  // opens the transaction
        file.refuseWrites(true);
        EXPECT_FALSE(file.write("TotalCoins", false, 825));
        EXPECT_FALSE(file.write("isViewDone3", true, 1));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.uncommitted(), 3u);
        EXPECT_GE(linesWith(kNotSaved), 2u);
        EXPECT_EQ(linesWith("saved now"), 0u);
        file.refuseWrites(false);
        EXPECT_TRUE(file.commit());
        EXPECT_EQ(file.uncommitted(), 0u);
        EXPECT_EQ(linesWith("flushed again; the 3 change(s) kept in memory are saved now"), 1u);
    }
    const std::map<std::string, int32_t> expected = {
        {"Before", 7}, {"RewardDate", 10}, {"TotalCoins", 825}, {"isViewDone3", 1}};
    EXPECT_EQ(reread(), expected);
}

// The data folder turns read-only under a running game (a backup restore, a read-only mount):
// a real read-only mount over the folder, in a mount namespace of this test's own. The day's
// bonus must neither be claimed saved nor dropped from what is pending: once the folder takes
// writes again, the next flush writes it and a restart reads 825, not 800.
TEST_F(SettingsFileReadOnlyTest, AFolderMountedReadOnlyUnderTheGameLosesNoChange) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no mount namespace of our own (needs root): " << std::strerror(errno);
    }
    SettingsStore& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    store.setInt("TotalCoins", 800);
    store.flush();
    const std::string dir = folder.path();
    ASSERT_EQ(mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    logLines.clear();
    store.setInt("TotalCoins", 825);
    store.flush();
    store.flush();
    EXPECT_EQ(store.getInt("TotalCoins"), 825);
    EXPECT_GE(linesWith(kNotSaved), 2u);
    EXPECT_EQ(linesWith("nothing is lost"), 0u);
    EXPECT_EQ(linesWith("saved now"), 0u);
    ASSERT_EQ(umount2(dir.c_str(), 0), 0) << std::strerror(errno);
    store.flush();
    store.close();
    EXPECT_EQ(reread().at("TotalCoins"), 825);
}

struct OddValue {
    const char* sql;   // the value as SQLite stores it
    const char* kind;  // how the log names it
};

class SettingsFileOddValueTest : public SettingsFileReadOnlyTest,
                                 public ::testing::WithParamInterface<OddValue> {};

// Another program (or a restored backup) left a value that is not an integer in the wallet's
// row: it is named in the log and left out, never read as 0 or cut to 825 without a word.
TEST_P(SettingsFileOddValueTest, IsLoggedAndLeftOutWhileTheOtherRowsRead) {
    writeCommitted({{"TotalCoins", 800}, {"RewardDate", 10}});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("UPDATE settings SET value = ") + GetParam().sql +
                            " WHERE key = 'TotalCoins'";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    const std::map<std::string, int32_t> values = reread();
    EXPECT_EQ(values.count("TotalCoins"), 0u);
    EXPECT_EQ(values.at("RewardDate"), 10);
    EXPECT_EQ(linesWith(std::string("entry TotalCoins holds ") + GetParam().kind + ", not an integer"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsFileOddValueTest,
                         ::testing::Values(OddValue{"'eight hundred'", "text"}, OddValue{"825.75", "a real number"},
                                           OddValue{"x'0325'", "binary data"}));

}  // namespace
}  // namespace eng
