// What a screenshot's measurement tells of a picture: the screenshot tests rest on it to tell a
// drawn screen from a blank, cleared or single-colour one, so it is checked here on scenes of
// known colours.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using eng::Color4B;

// A rectangle of one colour at (x, y) with its size, in design points.
void addPatch(eng::Scene* scene, const Color4B& colour, float x, float y, float w, float h) {
    eng::LayerColor* patch = eng::LayerColor::create(colour, w, h);
    patch->setPosition(x, y);
    scene->addChild(patch);
}

struct StatsCase {
    const char* name;
    std::function<void(eng::Scene*)> fill;  // the window is 768 x 1024
    int colours;                            // 0: not checked exactly
    bool drawn;
};

const StatsCase kCases[] = {
    {"nothing (the clear colour)", [](eng::Scene*) {}, 1, false},
    {"one flat colour", [](eng::Scene* s) { addPatch(s, {200, 100, 50, 255}, 0, 0, 768, 1024); }, 1, false},
    {"black and white halves",
     [](eng::Scene* s) { addPatch(s, {255, 255, 255, 255}, 0, 512, 768, 512); }, 2, false},
    {"a white screen with a small picture",
     [](eng::Scene* s) {
         addPatch(s, {255, 255, 255, 255}, 0, 0, 768, 1024);
         for (int i = 0; i < 10; ++i) {
             addPatch(s, {static_cast<uint8_t>(25 * i), static_cast<uint8_t>(250 - 25 * i), 40, 255}, 300.0f + 8 * i, 500, 8, 40);
         }
     },
     11, false},
    {"sixteen colours in a grid",
     [](eng::Scene* s) {
         for (int i = 0; i < 16; ++i) {
             const Color4B c{static_cast<uint8_t>(16 * i), static_cast<uint8_t>(255 - 16 * i),
                             static_cast<uint8_t>((i % 4) * 80), 255};
             addPatch(s, c, 192.0f * (i % 4), 256.0f * static_cast<float>(i / 4), 192, 256);
         }
     },
     16, true},
};

TEST(ScreenshotStats, TellADrawnScreenFromABlankOrFlatOne) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("wellbo-stats-" + std::to_string(getpid()) + ".png")).string();
    for (const StatsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        eng::Harness harness;
        eng::Scene* scene = eng::Scene::create();
        c.fill(scene);
        harness.run(scene);
        eng::ScreenshotStats stats;
        ASSERT_TRUE(eng::takeScreenshot(path, &stats));
        EXPECT_EQ(stats.width, 768);
        EXPECT_EQ(stats.height, 1024);
        if (c.colours) {
            EXPECT_EQ(stats.colours, c.colours);
        }
        EXPECT_EQ(stats.looksDrawn(), c.drawn)
            << stats.colours << " colours, spread " << stats.lumaSpread << ", commonest " << stats.dominantShare;
        EXPECT_TRUE(std::filesystem::exists(path));
        std::filesystem::remove(path);
    }
}

// The three measures on pictures whose shares are known.
TEST(ScreenshotStats, MeasureTheCommonestShareAndTheSpreadOfTheLuminance) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("wellbo-share-" + std::to_string(getpid()) + ".png")).string();
    eng::Harness harness;
    eng::Scene* scene = eng::Scene::create();
    addPatch(scene, {255, 255, 255, 255}, 0, 0, 768, 256);  // a quarter white, the rest black
    harness.run(scene);
    eng::ScreenshotStats stats;
    ASSERT_TRUE(eng::takeScreenshot(path, &stats));
    std::filesystem::remove(path);
    EXPECT_EQ(stats.colours, 2);
    EXPECT_NEAR(stats.dominantShare, 0.75, 0.01);
    // Luminance 255 on a quarter and 0 elsewhere: a standard deviation of 255 x sqrt(3) / 4.
    EXPECT_NEAR(stats.lumaSpread, 255.0 * 1.7320508 / 4.0, 1.0);
}

}  // namespace
