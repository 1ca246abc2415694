// Pictures no scene on the stack holds are let go when a scene leaves it, and read from their
// files again when a later scene asks for them.
#include "RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/UnusedPictures.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

const Color4B kRed{230, 20, 20, 255};
const Color4B kGreen{20, 200, 40, 255};
const Color4B kBlue{30, 40, 220, 255};

// Gives each test three one-colour pictures on disk, empty texture storage at the start and the
// release hook on the Director. Tests change scenes through the Director, then ask the texture
// cache what is left.
class UnusedPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is shared by the whole process, so a texture left by an earlier test would
        // pass for one loaded here.
        TextureCache::instance().purge();
        pictures.solid("hub.png", 40, 40, kRed);
        pictures.solid("room.png", 40, 40, kGreen);
        pictures.solid("popup.png", 40, 40, kBlue);
        pictures.publish();
        // The eng:: prefix is needed because inside this fixture the bare name means the fixture
        // itself.
        Director::instance().setSceneEndHook(&eng::UnusedPictures::release);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the caches are emptied while the
        // picture folder still exists. Frames refer to textures and go first.
        SpriteFrameCache::instance().purge();
        TextureCache::instance().purge();
    }

    // A scene showing `picture` in the design area's lower left corner.
    static Scene* sceneShowing(const std::string& picture) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create(picture);
        // Anchored at its corner, the 40 x 40 picture covers design points 0 to 40 both ways, so
        // (20, 20) is its middle.
        sprite->setAnchorPoint(Vec2(0, 0));
        scene->addChild(sprite);
        return scene;
    }
    // The checks depend on find only looking: if it loaded a missing picture, the answer could not
    // be false.
    static bool cached(const std::string& picture) { return TextureCache::instance().find(picture) != nullptr; }
    static std::vector<bool> cachedNow() { return {cached("hub.png"), cached("room.png"), cached("popup.png")}; }

    Harness harness;
    rendertest::PictureFolder pictures;
};

TEST_F(UnusedPictures, EachSceneChangeKeepsOnlyWhatTheStackShows) {
    struct Step {
        const char* what;
        void (*change)();
        std::vector<bool> hubRoomPopup;  // cached afterwards
    };
    // The steps build on each other and can't be reordered. The stack goes from hub to hub and
    // room, back to hub, then popup alone, then hub and room again.
    const Step steps[] = {
        {"the room pushed over the hub", [] { Director::instance().pushScene(sceneShowing("room.png")); },
         {true, true, false}},
        {"the room popped", [] { Director::instance().popScene(); }, {true, false, false}},
        {"the hub replaced by the popup", [] { Director::instance().replaceScene(sceneShowing("popup.png")); },
         {false, false, true}},
        {"the popup replaced by the hub and the room over it, all at once",
         [] {
             // Both changes happen before the next step, so the hub is covered by the room at once
             // and its picture must still count as held.
             Director::instance().replaceAllScenes(sceneShowing("hub.png"));
             Director::instance().pushScene(sceneShowing("room.png"));
         },
         {true, true, false}},
    };
    harness.run(sceneShowing("hub.png"));
    harness.step();
    for (const Step& step : steps) {
        step.change();
        harness.step();
        EXPECT_EQ(cachedNow(), step.hubRoomPopup) << step.what;
    }
}

TEST_F(UnusedPictures, UnderAFadeTheLeavingScenesPicturesGoWhenTheFadeEnds) {
    harness.run(sceneShowing("hub.png"));
    harness.step();
    Director::instance().replaceScene(sceneShowing("room.png"), 0.5f);
    harness.step();
    EXPECT_TRUE(cached("hub.png"));  // still drawn under the darkening black
    // 0.6 seconds carries the clock past the 0.5 second fade.
    harness.advance(0.6);
    EXPECT_FALSE(cached("hub.png"));
    EXPECT_TRUE(cached("room.png"));
}

TEST_F(UnusedPictures, ALetGoPictureIsReadAgainWhenALaterSceneShowsIt) {
    harness.run(sceneShowing("room.png"));
    harness.step();
    Director::instance().replaceScene(sceneShowing("hub.png"));
    harness.step();
    // Proves the picture really went; otherwise finding it later could just mean it had never
    // left.
    ASSERT_FALSE(cached("room.png"));
    Director::instance().replaceScene(sceneShowing("room.png"));
    harness.step();
    ASSERT_TRUE(cached("room.png"));
    auto renderer = rendertest::makeRenderer();
    // Being cached doesn't show that the pixels are right, so the scene is drawn and the green
    // checked.
    renderer->drawTree(*Director::instance().getRunningScene());
    const Color4B shown = rendertest::pixelAt(*renderer, 20, 20);
    EXPECT_TRUE(rendertest::near(shown, kGreen)) << rendertest::describe(shown);
}

TEST_F(UnusedPictures, AFrameSomethingHoldsStaysAndOneNothingHoldsGoes) {
    harness.run(sceneShowing("popup.png"));
    // The RefPtr keeps a reference to the hub's frame, while the room's frame on the next line is
    // asked for and dropped. No scene shows either picture, so that reference is the only
    // difference between them.
    RefPtr<SpriteFrame> held(SpriteFrameCache::instance().frameByName("hub.png"));
    SpriteFrameCache::instance().frameByName("room.png");
    harness.step();
    // The same picture is shown before and after; the change is there to make a scene leave and so
    // trigger the release.
    Director::instance().replaceScene(sceneShowing("popup.png"));
    harness.step();
    EXPECT_NE(SpriteFrameCache::instance().findFrame("hub.png"), nullptr);
    EXPECT_TRUE(cached("hub.png"));
    EXPECT_EQ(SpriteFrameCache::instance().findFrame("room.png"), nullptr);
    EXPECT_FALSE(cached("room.png"));
    // Asked for again, the frame is made again from the file.
    SpriteFrame* again = SpriteFrameCache::instance().frameByName("room.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture()->size(), Size(40, 40));
}

}  // namespace
