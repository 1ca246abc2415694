// The double-size pictures of the large tablets: which surfaces load them, which file a
// picture comes from, and that a double-size picture is placed and sized in points exactly as
// its design-size file while its own pixels reach the surface one to one.

#include "RenderTestSupport.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace eng;
using rendertest::describe;
using rendertest::near;

namespace {

TEST(DoubleSizePictures, OnlySurfacesWiderThan1100PixelsLoadThem) {
    const struct {
        Size surface;
        int pixelsPerPoint;
    } cases[] = {
        {{768, 1024}, 1}, {{720, 1280}, 1}, {{1080, 1920}, 1}, {{1080, 2400}, 1},
        {{1100, 2000}, 1}, {{1101, 2000}, 2}, {{1200, 1920}, 2}, {{1536, 2048}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextureCache::pixelsPerPointFor(c.surface), c.pixelsPerPoint)
            << c.surface.width << "x" << c.surface.height;
    }
}

TEST(DoubleSizePictures, TheDoubleSizeFileIsNamedAfterThePicture) {
    EXPECT_EQ(TextureCache::doubleSizeName("Zuli_Brain.png"), "Zuli_Brain@2x.png");
    EXPECT_EQ(TextureCache::doubleSizeName("sticker 1.png"), "sticker 1@2x.png");
    EXPECT_EQ(TextureCache::doubleSizeName("MyFont.fnt"), "");
    EXPECT_EQ(TextureCache::doubleSizeName(".png"), "");
    EXPECT_EQ(TextureCache::doubleSizeName(""), "");
}

// A picture folder with a design-size and a double-size file of the same pictures, loaded
// fresh for each surface.
class DoubleSizeLoading : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.quadrants("quads.png", 20, 12);
        pictures.quadrants("quads@2x.png", 40, 24);
        pictures.solid("lone.png", 10, 10, Color4B{255, 255, 255, 255});  // no double-size file
        pictures.solid("odd.png", 5, 5, Color4B{255, 255, 255, 255});
        pictures.solid("odd@2x.png", 9, 10, Color4B{255, 255, 255, 255});  // not two pixels a point
        pictures.solid("bad.png", 4, 4, Color4B{255, 255, 255, 255});
        pictures.text("bad@2x.png", "not a picture");
        pictures.publish();
    }
    void TearDown() override { freshCaches(); }
    static void freshCaches() {
        SpriteFrameCache::instance().purge();
        TextureCache::instance().purge();
    }
    static Harness* on(Size surface) {
        freshCaches();
        HarnessOptions options;
        options.surface = surface;
        return new Harness(options);
    }
    rendertest::PictureFolder pictures;
};

TEST_F(DoubleSizeLoading, ALargeTabletReadsTheDoubleSizeFileAtTheSameSizeInPoints) {
    const struct {
        const char* name;
        Size surface;
        int pixelsPerPoint;
        Size points;
    } cases[] = {
        {"quads.png", {1536, 2048}, 2, {20, 12}},
        {"quads.png", {1200, 1920}, 2, {20, 12}},
        {"quads.png", {1080, 1920}, 1, {20, 12}},
        {"quads.png", {768, 1024}, 1, {20, 12}},
        {"lone.png", {1536, 2048}, 1, {10, 10}},  // the design-size file stands in
        {"odd.png", {1536, 2048}, 1, {5, 5}},     // a double-size file that cannot be is passed over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " on " << c.surface.width << "x" << c.surface.height);
        std::unique_ptr<Harness> harness(on(c.surface));
        Texture* texture = Texture::fromFile(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->pixelsPerPoint(), c.pixelsPerPoint);
        EXPECT_EQ(texture->size(), c.points);
        EXPECT_EQ(texture->name(), c.name);
        EXPECT_EQ(texture->file(), c.pixelsPerPoint == 2 ? TextureCache::doubleSizeName(c.name) : c.name);
        ASSERT_NE(texture->pixels(), nullptr);
        EXPECT_EQ(texture->pixels()->width(), static_cast<int>(c.points.width) * c.pixelsPerPoint);
        Sprite* sprite = Sprite::create(c.name);
        EXPECT_EQ(sprite->getContentSize(), c.points);
        EXPECT_EQ(sprite->pictureName(), c.name);
    }
}

TEST_F(DoubleSizeLoading, ADamagedDoubleSizeFileIsLoggedAndTheDesignSizeOneDrawn) {
    for (const char* name : {"odd", "bad"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<Harness> harness(on({1536, 2048}));
        harness->logLines().clear();
        Texture* texture = Texture::fromFile(std::string(name) + ".png");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->pixelsPerPoint(), 1);
        ASSERT_NE(texture->pixels(), nullptr);
        bool logged = false;
        for (const std::string& line : harness->logLines()) {
            logged = logged || line.find(std::string(name) + "@2x.png") != std::string::npos;
        }
        EXPECT_TRUE(logged);
    }
}

// The same sprite drawn on a 1536 x 2048 surface from each set: everything a node knows is the
// same, and each path of the software renderer (plain copy, rotated copy, triangles) shows the
// whole picture, not a corner of its double-size pixels.
TEST_F(DoubleSizeLoading, BothSetsDrawTheSamePictureInTheSamePlace) {
    const struct {
        const char* how;
        float rotation;
        Vec2 parentScale;
    } cases[] = {{"copied", 0, {3, 3}}, {"rotated", 30, {3, 3}}, {"sheared", 35, {4, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Rect boxes[2];
        rendertest::InkBox inks[2];
        for (int set = 0; set < 2; ++set) {
            // Without the double-size file the tablet draws the design-size one.
            if (set == 1) {
                fs::remove(fs::path(pictures.path()) / "quads@2x.png");
                pictures.publish();
            }
            std::unique_ptr<Harness> harness(on({1536, 2048}));
            Node* root = Node::create();
            Node* parent = Node::create();
            parent->setPosition(384, 512);
            parent->setScale(c.parentScale.x, c.parentScale.y);
            root->addChild(parent);
            Sprite* sprite = Sprite::create("quads.png");
            sprite->setRotation(c.rotation);
            parent->addChild(sprite);
            ASSERT_EQ(sprite->getTexture()->pixelsPerPoint(), set == 0 ? 2 : 1);
            boxes[set] = sprite->boundingBox();

            auto r = rendertest::makeRenderer(1536, 2048);
            r->drawTree(*root);
            inks[set] = rendertest::findInk(*r, Color4B{0, 0, 0, 255});
            // Well inside each quadrant: its own colour (red top left, green top right, blue
            // bottom left, white bottom right).
            const AffineTransform toWorld = sprite->nodeToWorldTransform();
            const struct {
                Vec2 at;
                Color4B color;
            } quadrants[] = {{{5, 9}, {255, 0, 0, 255}},
                             {{15, 9}, {0, 255, 0, 255}},
                             {{5, 3}, {0, 0, 255, 255}},
                             {{15, 3}, {255, 255, 255, 255}}};
            for (const auto& q : quadrants) {
                const Vec2 p = toWorld.apply(q.at);
                const Color4B got = rendertest::pixelAt(*r, p.x, p.y);
                EXPECT_TRUE(near(got, q.color, 4)) << "set " << set << " at node (" << q.at.x << ", " << q.at.y
                                                   << ") got " << describe(got);
            }
        }
        pictures.quadrants("quads@2x.png", 40, 24);
        pictures.publish();
        EXPECT_EQ(boxes[0].origin, boxes[1].origin);
        EXPECT_EQ(boxes[0].size, boxes[1].size);
        EXPECT_NEAR(inks[0].minX, inks[1].minX, 2);
        EXPECT_NEAR(inks[0].maxX, inks[1].maxX, 2);
        EXPECT_NEAR(inks[0].minY, inks[1].minY, 2);
        EXPECT_NEAR(inks[0].maxY, inks[1].maxY, 2);
    }
}

// Plainly copied at the tablet's two surface pixels a point, each pixel of the double-size file
// lands on one surface pixel: a line one pixel wide shows, which the design-size set cannot hold.
TEST_F(DoubleSizeLoading, ADoubleSizePictureReachesTheTabletPixelForPixel) {
    const Color4B blue{0, 0, 255, 255}, red{255, 0, 0, 255};
    pictures.painted("line.png", 10, 10, {{0, 0, 10, 10, blue}});
    pictures.painted("line@2x.png", 20, 20, {{0, 0, 20, 20, blue}, {7, 0, 1, 20, red}});
    pictures.publish();
    std::unique_ptr<Harness> harness(on({1536, 2048}));
    Node* root = Node::create();
    Sprite* sprite = Sprite::create("line.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(100, 200);  // surface pixels x 200..219, y 2048 - 420 .. 2048 - 401
    root->addChild(sprite);
    auto r = rendertest::makeRenderer(1536, 2048);
    r->drawTree(*root);
    EXPECT_EQ(r->stats().copies, 1u);
    for (int y = 2048 - 420; y < 2048 - 400; y += 3) {
        EXPECT_TRUE(near(r->pixel(206, y), blue, 0)) << describe(r->pixel(206, y));
        EXPECT_TRUE(near(r->pixel(207, y), red, 0)) << describe(r->pixel(207, y));
        EXPECT_TRUE(near(r->pixel(208, y), blue, 0)) << describe(r->pixel(208, y));
    }
    const rendertest::InkBox ink = rendertest::findInk(*r, Color4B{0, 0, 0, 255});
    EXPECT_EQ(ink.minX, 200);
    EXPECT_EQ(ink.maxX, 219);
    EXPECT_EQ(ink.minY, 2048 - 420);
    EXPECT_EQ(ink.maxY, 2048 - 401);
}

}  // namespace
