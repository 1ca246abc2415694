/*
 * Prepares the screenshot folders and takes one picture, checking both the file on disk and the
 * drawn pixels' statistics.
 */
#include "support/ScreenshotCheck.h"

#include "engine/testing/Screenshot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

std::string screenshotIn(const std::string& folder, const std::string& name) {
    // mkdir makes one level per call, so the parent comes first; its failure on an existing folder
    // is ignored.
    mkdir("screenshots", 0755);
    mkdir(("screenshots/" + folder).c_str(), 0755);
    return "screenshots/" + folder + "/" + name + ".png";
}

void shootDrawnScreen(const std::string& path) {
    eng::ScreenshotStats stats;
    ASSERT_TRUE(eng::takeScreenshot(path, &stats)) << path;
    struct stat info {};
    EXPECT_TRUE(stat(path.c_str(), &info) == 0 && info.st_size > 1000) << path;
    EXPECT_TRUE(stats.looksDrawn()) << path << ": " << stats.colours << " colours, spread " << stats.lumaSpread
                                    << ", commonest " << stats.dominantShare;
}
