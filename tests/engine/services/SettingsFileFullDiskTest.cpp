// A full disk under the settings file: the failure is named as such, nothing is lost while the
// process lives, and the kept writes reach the file at the first flush that has room.
#include "engine/services/SettingsFile.h"

#include "SettingsFileFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace eng {
namespace {

class SettingsFileFullDiskTest : public test::SettingsFileFixture {
protected:
    static std::string key(int i) { return "AKeyLongEnoughToFillPagesQuickly_" + std::to_string(i); }
};

TEST_F(SettingsFileFullDiskTest, WritesKeptThroughAFullDiskReachTheFileWhenThereIsRoom) {
    const int kKeys = 400;
    {
        SettingsFile file;
        std::vector<SettingsFile::Row> rows;
        ASSERT_TRUE(file.open(path, rows));
        ASSERT_TRUE(file.write("Before", false, 7));
        ASSERT_TRUE(file.commit());
        file.limitPages(1);  // no page more than the file has now
        for (int i = 0; i < kKeys; ++i) file.write(key(i), false, i);
        EXPECT_FALSE(file.commit());
        EXPECT_FALSE(file.commit());  // a second flush with the disk still full
        EXPECT_EQ(file.uncommitted(), static_cast<size_t>(kKeys));
        EXPECT_GE(linesWith("the disk is full"), 2u);
        EXPECT_GE(linesWith("change(s) are kept in memory only and not saved, tried again at the next flush"), 2u);
        EXPECT_EQ(linesWith("no transaction is active"), 0u);
        // Room again: the next flush writes everything the rollbacks took out.
        file.limitPages(1 << 20);
        EXPECT_TRUE(file.commit());
        EXPECT_EQ(file.uncommitted(), 0u);
        EXPECT_EQ(linesWith("flushed again; the 400 change(s) kept in memory are saved now"), 1u);
    }
    const std::map<std::string, int32_t> values = reread();
    EXPECT_EQ(values.size(), static_cast<size_t>(kKeys) + 1);
    EXPECT_EQ(values.at("Before"), 7);
    for (int i = 0; i < kKeys; i += 37) EXPECT_EQ(values.at(key(i)), i) << key(i);
}

TEST_F(SettingsFileFullDiskTest, AFileThatStaysFullLosesOnlyWhatWasNeverCommitted) {
    {
        SettingsFile file;
        std::vector<SettingsFile::Row> rows;
        ASSERT_TRUE(file.open(path, rows));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(file.write(key(i), false, i));
        ASSERT_TRUE(file.commit());
        file.limitPages(1);
        for (int i = 5; i < 400; ++i) file.write(key(i), false, i);
        EXPECT_FALSE(file.commit());
    }  // closed while still full, as a process that ends
    const std::map<std::string, int32_t> values = reread();
    ASSERT_EQ(values.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(values.at(key(i)), i);
}

}  // namespace
}  // namespace eng
