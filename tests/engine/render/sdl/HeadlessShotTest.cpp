// The headless backend draws only when a picture is asked for, and screenshots of the running
// scene come out as PNG files with what the scene shows.

#include "../RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/BitmapSurface.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace eng;

namespace {

// Puts a single green 100 x 100 sprite in a running scene and checks when the headless backend
// draws it and what a saved picture holds. One test installs a renderer in the director and counts
// copies around a requested shot. The others call takeScreenshot, once with this scene and once
// with no scene at all.
class HeadlessShots : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.solid("green.png", 100, 100, Color4B{0, 255, 0, 255});
        pictures.publish();
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create("green.png");
        sprite->setPosition(200, 800);
        scene->addChild(sprite);
        harness.run(scene);
    }

    Harness harness;
    rendertest::PictureFolder pictures;
};

TEST_F(HeadlessShots, FramesAreDrawnOnlyWhenAShotIsPending) {
    auto renderer = rendertest::makeRenderer();
    // The director gets a plain pointer while the unique_ptr stays the owner, so the pointer has
    // to be taken back before the renderer dies at the end of the test.
    Director::instance().setRenderer(renderer.get());
    harness.step(5);
    EXPECT_EQ(renderer->stats().copies, 0u);
    const std::string path = pictures.path() + "/frame.png";
    renderer->requestShot(path);
    EXPECT_TRUE(renderer->wantsFrame());
    harness.step(1);
    // The scene has one sprite, so one drawn frame is one copy. The count staying at 1 after three
    // more steps shows the request was used up.
    EXPECT_EQ(renderer->stats().copies, 1u);
    EXPECT_TRUE(renderer->lastShotSaved());
    EXPECT_FALSE(renderer->wantsFrame());
    harness.step(3);
    EXPECT_EQ(renderer->stats().copies, 1u);
    Director::instance().setRenderer(nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(HeadlessShots, ScreenshotOfTheRunningSceneShowsItsPictures) {
    const std::string path = pictures.path() + "/shot.png";
    ASSERT_TRUE(takeScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 768);
    EXPECT_EQ(shot->h, 1024);
    const Bitmap argb = BitmapSurface::copyOf(shot);
    SDL_FreeSurface(shot);
    ASSERT_FALSE(argb.empty());
    const auto at = [&](int x, int y) {
        const uint32_t p = argb.pixel(x, y);
        // The pixel is packed as ARGB, so 0xFF00FF00 splits into alpha 255, red 0, green 255, blue
        // 0.
        return Color4B{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                       static_cast<uint8_t>(p >> 24)};
    };
    // Scene y runs upwards and picture rows run downwards, so scene height 800 is row 224.
    EXPECT_TRUE(rendertest::near(at(200, 1024 - 800), Color4B{0, 255, 0, 255}));
    EXPECT_TRUE(rendertest::near(at(400, 500), Color4B{0, 0, 0, 255}));
    // The director keeps the renderer it had.
    EXPECT_EQ(Director::instance().renderer(), nullptr);
}

TEST(HeadlessShot, NoSceneNoShot) {
    Harness harness;
    EXPECT_FALSE(takeScreenshot("/tmp/never-written.png"));
}

}  // namespace
