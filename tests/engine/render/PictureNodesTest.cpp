// Sheet frames (trimmed and rotated), frame animations, flips, bitmap-font labels, image
// buttons, colour layers and debug drawing, each checked on the pixels it draws.

#include "RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

using namespace eng;
using rendertest::describe;
using rendertest::near;
using rendertest::pixelAt;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
// Also stands for "nothing drawn here", as the frames are cleared to black.
constexpr Color4B kBlack{0, 0, 0, 255};

// Nodes hang under one root that belongs to no scene, so the fixture holds it with retain() and
// lets it go in TearDown(). Tests that need time or touches build a Scene and run it through the
// harness instead.
class PictureNodes : public ::testing::Test {
protected:
    void SetUp() override {
        // Sheet: "b.png" (10 x 20, red top half, blue bottom half) stored turned a quarter
        // clockwise at (0,0) as 20 x 10: blue on the left, red on the right. "c.png": a 10 x 10
        // green square trimmed out of a 20 x 20 picture, offset (2, 3) from the centre.
        pictures.painted("sheet.png", 64, 32, {{0, 0, 10, 10, kBlue}, {10, 0, 10, 10, kRed}, {30, 0, 10, 10, kGreen}});
        // The two frames use different key names for the same facts, such as frame and textureRect
        // or rotated and textureRotated, so both spellings have to be understood. The rotated
        // frame gives its upright size, 10 x 20, although it covers 20 x 10 in the sheet.
        pictures.text("sheet.plist",
                      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
                      "<key>b.png</key><dict><key>frame</key><string>{{0,0},{10,20}}</string>"
                      "<key>offset</key><string>{0,0}</string><key>rotated</key><true/>"
                      "<key>sourceSize</key><string>{10,20}</string></dict>"
                      "<key>c.png</key><dict><key>textureRect</key><string>{{30,0},{10,10}}</string>"
                      "<key>spriteOffset</key><string>{2,3}</string><key>textureRotated</key><false/>"
                      "<key>spriteSourceSize</key><string>{20,20}</string></dict>"
                      "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string>"
                      "</dict></dict></plist>");
        // Each picture has its own size, so the sprite's content size tells which frame is
        // showing.
        pictures.solid("f1.png", 10, 10, kRed);
        pictures.solid("f2.png", 20, 20, kGreen);
        pictures.solid("f3.png", 30, 30, kBlue);
        pictures.solid("btn.png", 40, 40, kRed);
        pictures.solid("btn_on.png", 40, 40, kGreen);
        pictures.solid("btn_off.png", 40, 40, Color4B{128, 128, 128, 255});
        pictures.painted("glyphs.png", 32, 16, {{0, 0, 8, 10, kRed}, {8, 0, 8, 10, kGreen}});
        // A and B are 8 wide and advance by 9, lines are 12 high, and the pair A, B is pulled
        // together by 1; the sizes and pixels checked in the label test follow from these numbers.
        pictures.text("tiny.fnt",
                      "info face=\"Tiny\" size=12\ncommon lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\n"
                      "page id=0 file=\"glyphs.png\"\nchars count=2\n"
                      "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=0\n"
                      "char id=66 x=8 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=0\n"
                      "kernings count=1\nkerning first=65 second=66 amount=-1\n");
        pictures.publish();
        root = Node::create();
        root->retain();
    }
    void TearDown() override {
        root->release();
        // The frame cache is shared, so frames from this sheet would otherwise still be found by
        // name in later tests.
        SpriteFrameCache::instance().purge();
    }

    // Uses a new renderer each time, so nothing from an earlier drawing can show through.
    std::unique_ptr<HeadlessRenderer> draw() {
        auto r = rendertest::makeRenderer();
        r->drawTree(*root);
        return r;
    }

    Harness harness;
    rendertest::PictureFolder pictures;
    Node* root = nullptr;
};

TEST_F(PictureNodes, RotatedAndTrimmedSheetFramesShowUpright) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    Sprite* b = Sprite::createWithSpriteFrameName("b.png");
    Sprite* c = Sprite::createWithSpriteFrameName("c.png");
    EXPECT_EQ(b->getContentSize(), Size(10, 20));
    EXPECT_EQ(c->getContentSize(), Size(20, 20));
    b->setAnchorPoint(Vec2(0, 0));
    b->setPosition(100, 100);
    c->setAnchorPoint(Vec2(0, 0));
    c->setPosition(300, 100);
    root->addChild(b);
    root->addChild(c);
    auto r = draw();
    // The frame covers x 100 to 110 and y 100 to 120 with y pointing up, so 115 lies in the red
    // top half and 105 in the blue bottom half. A frame left unturned or turned the wrong way
    // would not match both.
    EXPECT_TRUE(near(pixelAt(*r, 105, 115), kRed)) << describe(pixelAt(*r, 105, 115));
    EXPECT_TRUE(near(pixelAt(*r, 105, 105), kBlue)) << describe(pixelAt(*r, 105, 105));
    // Trimmed square sits at (7..17, 8..18) of its 20 x 20 picture.
    EXPECT_TRUE(near(pixelAt(*r, 312, 113), kGreen));
    // These are points (3, 3) and (19, 19) of the picture, inside its 20 x 20 area but in the
    // trimmed border.
    EXPECT_TRUE(near(pixelAt(*r, 303, 103), kBlack));
    EXPECT_TRUE(near(pixelAt(*r, 319, 119), kBlack));
    // A sprite by plain file name finds the sheet frame too.
    EXPECT_EQ(Sprite::create("c.png")->getContentSize(), Size(20, 20));
}

TEST_F(PictureNodes, AnimateShowsEachFrameInTurnAndCanRestore) {
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("f1.png");
    scene->addChild(sprite);
    harness.run(scene);
    Animation* animation = Animation::createWithNames({"f1.png", "f2.png", "f3.png"}, 0.1f);
    sprite->runAction(Animate::create(animation));
    std::vector<float> widths;
    // The 24 steps have to outlast three frames of 0.1 seconds. Only changes of width are noted,
    // so the result gives the order of the frames, and the last one must stay.
    for (int i = 0; i < 24; ++i) {
        harness.step(1);
        if (widths.empty() || widths.back() != sprite->getContentSize().width) {
            widths.push_back(sprite->getContentSize().width);
        }
    }
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 30}));
    Animation* restoring = Animation::createWithNames({"f2.png", "f3.png"}, 0.1f);
    restoring->setRestoreOriginalFrame(true);
    // The first animation ended on f3.png, so the sprite is put back to f1.png, the frame to be
    // restored.
    sprite->setTexture("f1.png");
    sprite->runAction(Animate::create(restoring));
    harness.step(3);
    EXPECT_NE(sprite->getContentSize().width, 10);
    // The animation lasts 2 * 0.1 seconds, so by now it has ended and the 10 wide picture is back.
    harness.advance(0.5);
    EXPECT_EQ(sprite->getContentSize().width, 10);
    sprite->runAction(FlipX::create(true));
    harness.step(2);
    EXPECT_TRUE(sprite->isFlipX());
}

TEST_F(PictureNodes, BitmapFontLabelPlacesGlyphsWithKerningAndLines) {
    LabelBMFont* label = LabelBMFont::create("AB\nA", "tiny.fnt");
    ASSERT_NE(label, nullptr);
    // B starts at 9 - 1 = 8 and advances by 9, giving 17, where it would be 18 without the
    // kerning; two lines of 12 make 24.
    EXPECT_EQ(label->getContentSize(), Size(17, 24));
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 100);
    root->addChild(label);
    auto r = draw();
    // The first line fills y 112 to 124 and its glyphs hang 2 below the top, so they cover 112 to
    // 122. On the second line they cover 100 to 110.
    EXPECT_TRUE(near(pixelAt(*r, 104, 117), kRed));
    EXPECT_TRUE(near(pixelAt(*r, 112, 117), kGreen)) << describe(pixelAt(*r, 112, 117));
    EXPECT_TRUE(near(pixelAt(*r, 104, 105), kRed));
    EXPECT_TRUE(near(pixelAt(*r, 112, 105), kBlack));  // second line has no B
    harness.logLines().clear();
    // A missing font gives an empty label rather than null, with a single message for the whole
    // text and not one for each character.
    LabelBMFont* missing = LabelBMFont::create("12", "nofont.fnt");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_EQ(harness.logLines().size(), 1u);
}

TEST_F(PictureNodes, ImageButtonShowsThePictureOfItsState) {
    int taps = 0;
    MenuItemImage* item = MenuItemImage::create("btn.png", "btn_on.png", "btn_off.png", [&](Node*) { ++taps; });
    EXPECT_EQ(item->getContentSize(), Size(40, 40));
    item->setPosition(200, 300);
    root->addChild(item);
    // Draws afresh on each call, so it sees the state the button has at that moment.
    const auto shown = [&] { return pixelAt(*draw(), 200, 300); };
    EXPECT_TRUE(near(shown(), kRed));
    item->selected();
    EXPECT_TRUE(near(shown(), kGreen));
    item->unselected();
    item->setEnabled(false);
    EXPECT_TRUE(near(shown(), Color4B{128, 128, 128, 255}));
    // With no selected picture, the normal one has to stay visible while the button is pressed.
    MenuItemImage* plain = MenuItemImage::create("btn.png", "", [](Node*) {});
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());

    // Through a menu: a tap on the picture fires the handler once.
    root->removeChild(item);
    MenuItemImage* live = MenuItemImage::create("btn.png", "btn_on.png", [&](Node*) { ++taps; });
    Menu* menu = Menu::create(live);
    // With the menu at the origin, the item's position is also the point to tap.
    menu->setPosition(Vec2(0, 0));
    live->setPosition(300, 400);
    Scene* scene = Scene::create();
    scene->addChild(menu);
    harness.run(scene);
    harness.step(1);
    harness.tap(300, 400);
    // The first button shares this counter, so the 1 also shows that selected() and unselected()
    // did not fire its handler.
    EXPECT_EQ(taps, 1);
}

TEST_F(PictureNodes, ColourLayerAndDebugShapesFillTheirArea) {
    LayerColor* layer = LayerColor::create(Color4B{0, 0, 255, 128}, 200, 100);
    layer->setPosition(0, 0);
    root->addChild(layer);
    DrawNode* shapes = DrawNode::create();
    // The first colour fills and the second draws the border, so the point checked is the middle,
    // well away from the red edge.
    shapes->drawPolygon({{400, 400}, {500, 400}, {500, 500}, {400, 500}}, Color4F{0, 1, 0, 1}, Color4F{1, 0, 0, 1});
    shapes->drawSegment(Vec2(600, 100), Vec2(600, 300), Color4F{1, 1, 1, 1});
    shapes->drawDot(Vec2(650, 650), 20, Color4F{1, 0, 0, 1});
    root->addChild(shapes);
    EXPECT_EQ(shapes->shapeCount(), 3u);
    auto r = draw();
    // Blue at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance of 3 allows for
    // rounding in the blend.
    EXPECT_TRUE(near(pixelAt(*r, 100, 50), Color4B{0, 0, 128, 255}, 3)) << describe(pixelAt(*r, 100, 50));
    EXPECT_TRUE(near(pixelAt(*r, 300, 50), kBlack));
    EXPECT_TRUE(near(pixelAt(*r, 450, 450), kGreen));
    EXPECT_TRUE(near(pixelAt(*r, 650, 650), kRed));
    // This call counts rows from the top, so y 200, halfway along the segment, is row 1024 - 200 =
    // 824.
    EXPECT_TRUE(near(r->pixel(600, 1024 - 200), Color4B{255, 255, 255, 255}));
    shapes->clear();
    r = draw();
    EXPECT_TRUE(near(pixelAt(*r, 450, 450), kBlack));
}

}  // namespace
