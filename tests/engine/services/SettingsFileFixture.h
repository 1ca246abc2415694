#pragma once
// A settings file in a fresh folder of its own, with the log's lines kept: what the store-file
// tests share.

#include "engine/platform/Platform.h"
#include "engine/services/SettingsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng::test {

class SettingsFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        path = folder.file("settings.db");
    }
    void TearDown() override { setLogSink(nullptr); }
    // How many log lines hold `part`.
    size_t linesWith(const std::string& part) const {
        size_t n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
    // What the file holds, read afresh.
    std::map<std::string, int32_t> reread() {
        SettingsFile file;
        std::vector<SettingsFile::Row> rows;
        EXPECT_TRUE(file.open(path, rows));
        std::map<std::string, int32_t> values;
        for (const SettingsFile::Row& row : rows) values[row.key] = row.value;
        return values;
    }

    TempFolder folder;
    std::string path;
    std::vector<std::string> logLines;
};

}  // namespace eng::test
