// The game lets go of a closed screen's pictures: once a screen has left the stack, every
// picture still cached is held by something on a screen that is (or by a font), none by the
// cache alone, and the pictures only the closed screen showed are gone.

#include "app/ScreenOpener.h"
#include "support/HubGame.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The cached pictures nothing but the cache holds.
std::vector<std::string> heldByTheCacheAlone() {
    std::vector<std::string> alone;
    for (const std::string& name : eng::TextureCache::instance().names()) {
        if (eng::TextureCache::instance().find(name)->referenceCount() == 1) alone.push_back(name);
    }
    return alone;
}

bool cached(const std::string& name) {
    const std::vector<std::string> names = eng::TextureCache::instance().names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ClosedScreenPictures, TheTitlesAndATreatmentsPicturesGoWithTheirScreens) {
    HubGame game;
    const std::vector<std::string> onTheTitle = eng::TextureCache::instance().names();
    game.playToHub();
    EXPECT_EQ(heldByTheCacheAlone(), std::vector<std::string>{});
    const auto titleOnly = std::count_if(onTheTitle.begin(), onTheTitle.end(), [](const std::string& name) {
        return !cached(name);
    });
    EXPECT_GT(titleOnly, 0);

    // A treatment over a new hub, then another one (over a hub of its own) in its place.
    ASSERT_TRUE(ScreenOpener::open("BrainView"));
    game.wait(2.5);
    ASSERT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "BrainView"}));
    const std::vector<std::string> onTheBrain = eng::TextureCache::instance().names();
    ASSERT_TRUE(ScreenOpener::open("EarView"));
    game.wait(2.5);
    ASSERT_EQ(game.scenes().back(), "EarView");  // over a new hub, over the first one
    EXPECT_EQ(heldByTheCacheAlone(), std::vector<std::string>{});
    const auto brainOnly = std::count_if(onTheBrain.begin(), onTheBrain.end(), [](const std::string& name) {
        return !cached(name);
    });
    EXPECT_GT(brainOnly, 0);
}

}  // namespace
