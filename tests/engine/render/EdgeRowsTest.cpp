// A background's first and last pixel rows carried out to the window's edges: only where the
// picture leaves the window open, reaching both edges, from below a hidden band on request, and
// never an outline or a row something crosses.

#include "RenderTestSupport.h"

#include "engine/core/Node.h"
#include "engine/render/EdgeRows.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;
using rendertest::describe;
using rendertest::near;

namespace {

// A 100 x 60 picture: red first three rows, blue last three rows, a yellow band on the eight
// rows under the red ones, green everywhere else.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kDark{20, 60, 20, 255};

class EdgeRowsDraw : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.painted("rows.png", 100, 60,
                         {{0, 0, 100, 60, kGreen}, {0, 3, 100, 8, kYellow}, {0, 0, 100, 3, kRed}, {0, 57, 100, 3, kBlue}});
        // Green with a two-row dark outline at its foot and a white cloud crossing its top rows
        // and the rows under a band at its top.
        pictures.painted("outlined.png", 100, 60,
                         {{0, 0, 100, 60, kGreen}, {40, 0, 10, 5, kWhite}, {60, 10, 10, 20, kWhite}, {0, 58, 100, 2, kDark}});
        pictures.solid("white.png", 10, 10, Color4B{255, 255, 255, 255});
        pictures.publish();
        root = Node::create();
        root->retain();
    }
    void TearDown() override { root->release(); }

    // The picture across the window's width, `heightShare` of the window's height tall, its
    // centre `lift` design points above the window's centre.
    Sprite* background(float heightShare, float lift = 0.0f, const char* picture = "rows.png") {
        Sprite* sprite = Sprite::create(picture);
        sprite->setPosition(384, 512 + lift);
        sprite->setScale(768.0f / 100.0f, 1024.0f * heightShare / 60.0f);
        root->addChild(sprite);
        return sprite;
    }

    Harness harness;
    rendertest::PictureFolder pictures;
    Node* root = nullptr;
};

struct OpenCase {
    const char* name;
    float heightShare, lift;
    bool top, bottom;  // strips expected
};

class EdgeRowsCases : public EdgeRowsDraw, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(EdgeRowsCases, StripsOnlyWhereTheWindowIsOpenAndOutToItsEdges) {
    const OpenCase& c = GetParam();
    Sprite* sprite = background(c.heightShare, c.lift);
    EdgeRows* rows = EdgeRows::attachTo(sprite);
    ASSERT_NE(rows, nullptr);
    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*root);
    rendertest::keepShot(*r, std::string("edge-rows-") + c.name);

    EXPECT_EQ(r->stats().copies, 1u + (c.top ? 1u : 0u) + (c.bottom ? 1u : 0u));
    EXPECT_EQ(rows->topStripHeight() > 0.0f, c.top);
    EXPECT_EQ(rows->bottomStripHeight() > 0.0f, c.bottom);
    // A strip reaches the window's very first or last pixel row, at both sides and the middle.
    for (float x : {0.5f, 384.0f, 767.5f}) {
        const Color4B top = rendertest::pixelAt(*r, x, 1023.5f);
        const Color4B bottom = rendertest::pixelAt(*r, x, 0.5f);
        if (c.top) {
            EXPECT_TRUE(near(top, kRed, 0)) << c.name << " top at x " << x << ": " << describe(top);
        }
        if (c.bottom) {
            EXPECT_TRUE(near(bottom, kBlue, 0)) << c.name << " bottom at x " << x << ": " << describe(bottom);
        }
    }
    // No gap between a strip and the picture: nothing of the clear colour anywhere down the middle.
    for (float y = 0.5f; y < 1024.0f; y += 0.5f) {
        const Color4B got = rendertest::pixelAt(*r, 384.0f, y);
        ASSERT_FALSE(near(got, kBlack, 0)) << c.name << " a dark row at y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, EdgeRowsCases,
                         ::testing::Values(OpenCase{"fits", 1.0f, 0.0f, false, false},
                                           OpenCase{"overhangs", 1.25f, 0.0f, false, false},
                                           OpenCase{"squeezed", 0.6f, 0.0f, true, true},
                                           OpenCase{"at_the_top", 0.75f, 128.0f, false, true},
                                           OpenCase{"at_the_foot", 0.75f, -128.0f, true, false}),
                         [](const ::testing::TestParamInfo<OpenCase>& param) { return std::string(param.param.name); });

TEST_F(EdgeRowsDraw, AStripElsewhereFollowsItsPictureAndStartsUnderAHiddenBand) {
    // A field squeezed to 60 % about the window's centre, its background in a sub-layer, the
    // strip a node of the field drawn above the field's pieces.
    Node* field = Node::create();
    field->setContentSize(Size(768, 1024));
    field->setAnchorPoint(Vec2(0.5f, 0.5f));
    field->setPosition(384, 512);
    field->setScaleY(0.6f);
    root->addChild(field);
    Node* strip = Node::create();
    field->addChild(strip);
    Sprite* sprite = Sprite::create("rows.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(7.68f, 1024.0f / 60.0f);
    strip->addChild(sprite);
    Sprite* piece = Sprite::create("white.png");  // a piece high in the field, under the band
    piece->setPosition(384, 1000);
    field->addChild(piece, 1);
    Sprite* lowPiece = Sprite::create("white.png");  // and one in the open field
    lowPiece->setPosition(384, 500);
    field->addChild(lowPiece, 1);
    EdgeRows* rows = EdgeRows::create(sprite);
    ASSERT_NE(rows, nullptr);
    rows->setTopStripFrom(49.0f);  // the band: the picture's top eleven points (its yellow)
    field->addChild(rows, 2);

    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*root);
    rendertest::keepShot(*r, "edge-rows-band");

    // The field spans window y 204.8 .. 819.2; the band's foot at 49 points of 60 is 749.6 and
    // the strip starts 2 points (of the picture) lower, repeating the green shown there.
    const float bandFoot = 204.8f + 614.4f * 47.0f / 60.0f;
    for (float y : {bandFoot + 2.0f, 800.0f, 900.0f, 1023.5f}) {
        EXPECT_TRUE(near(rendertest::pixelAt(*r, 300.0f, y), kGreen, 0)) << "at y " << y << ": "
                                                                         << describe(rendertest::pixelAt(*r, 300.0f, y));
    }
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 300.0f, bandFoot - 6.0f), kGreen, 0));
    // The piece under the band is hidden as the band hid it; the bottom strip is the last row.
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 384.0f, 512.0f + 0.6f * 488.0f), kGreen, 0));
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 384.0f, 512.0f - 0.6f * 12.0f), Color4B{255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 300.0f, 0.5f), kBlue, 0));
    EXPECT_GT(rows->topStripHeight(), 1024.0f - 819.2f);
    EXPECT_NEAR(rows->bottomStripHeight(), 204.8f, 0.01f);
}

TEST_F(EdgeRowsDraw, BandsAtBothEdgesStayUnderTheStrips) {
    // A curtain a tablet sees from row 11 to row 50 only: its red top, yellow band and blue foot
    // stay hidden and the strips carry its green out to both edges of a window it leaves open.
    Sprite* sprite = background(0.6f);
    EdgeRows* rows = EdgeRows::attachTo(sprite);
    rows->setTopStripFrom(49.0f);
    rows->setBottomStripFrom(10.0f);
    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*root);
    for (float y : {0.5f, 100.0f, 204.8f + 10.24f * 11.0f, 819.2f - 10.24f * 12.0f, 900.0f, 1023.5f}) {
        const Color4B got = rendertest::pixelAt(*r, 384.0f, y);
        EXPECT_TRUE(near(got, kGreen, 0)) << "at y " << y << ": " << describe(got);
    }
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 384.0f, 204.8f + 10.24f * 20.0f), kGreen, 0));
    EXPECT_NEAR(rows->bottomStripHeight(), 204.8f + 10.24f * 11.0f, 0.01f);
}

TEST_F(EdgeRowsDraw, AnOutlineOrACloudAtTheEdgeIsNotCarriedOut) {
    // At the window's middle, 60 % of its height: the picture spans y 204.8 .. 819.2.
    Sprite* sprite = background(0.6f, 0.0f, "outlined.png");
    EdgeRows::attachTo(sprite);
    // The same picture under a band whose foot (12 rows down) crosses the second cloud.
    Sprite* banded = background(0.6f, 0.0f, "outlined.png");
    banded->setVisible(false);
    EdgeRows* bandRows = EdgeRows::create(banded);
    bandRows->setTopStripFrom(48.0f);
    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*root);
    rendertest::keepShot(*r, "edge-rows-outlined");
    // Out to both edges and over the picture's own edge rows: green, no outline, no cloud column.
    for (float x : {2.0f, 345.0f, 700.0f}) {
        for (float y : {0.5f, 100.0f, 205.5f, 818.5f, 900.0f, 1023.5f}) {
            const Color4B got = rendertest::pixelAt(*r, x, y);
            EXPECT_TRUE(near(got, kGreen, 0)) << "at " << x << "," << y << ": " << describe(got);
        }
    }

    auto banded2 = rendertest::makeRenderer(768, 1024);
    banded->setVisible(true);
    sprite->setVisible(false);
    root->addChild(bandRows, 1);
    banded2->drawTree(*root);
    // Above the cloud the strip repeats the plain green over it, and the cloud shows whole.
    EXPECT_TRUE(near(rendertest::pixelAt(*banded2, 499.0f, 1023.5f), kGreen, 0));
    EXPECT_TRUE(near(rendertest::pixelAt(*banded2, 499.0f, 819.2f - 614.4f * 11.0f / 60.0f), kWhite, 0));
    EXPECT_TRUE(near(rendertest::pixelAt(*banded2, 499.0f, 819.2f - 614.4f * 29.0f / 60.0f), kWhite, 0));
}

TEST_F(EdgeRowsDraw, APictureWhoseCopyABackendTookIsReadOnceAndLetGoAgain) {
    // As on a phone: the GL texture holds the picture and its CPU copy is gone.
    Sprite* sprite = background(0.6f, 0.0f, "outlined.png");
    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*root);
    Texture* texture = sprite->getTexture();
    texture->releasePixels();
    ASSERT_TRUE(texture->pixelsReleased());
    EdgeRows::attachTo(sprite);
    for (int frame = 0; frame < 2; ++frame) {
        r->drawTree(*root);
        EXPECT_TRUE(texture->pixelsReleased()) << "after frame " << frame;
        EXPECT_TRUE(near(rendertest::pixelAt(*r, 2.0f, 0.5f), kGreen, 0));
        EXPECT_TRUE(near(rendertest::pixelAt(*r, 345.0f, 1023.5f), kGreen, 0));
    }
}

TEST_F(EdgeRowsDraw, AHiddenOrTurnedPictureGetsNoStrips) {
    Sprite* hidden = background(0.5f);
    EdgeRows* hiddenRows = EdgeRows::attachTo(hidden);
    hidden->setVisible(false);
    Sprite* turned = background(0.5f);
    turned->setRotation(90);
    EdgeRows* turnedRows = EdgeRows::attachTo(turned);
    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*root);
    EXPECT_EQ(hiddenRows->topStripHeight(), 0.0f);
    EXPECT_EQ(turnedRows->topStripHeight(), 0.0f);
    EXPECT_EQ(turnedRows->bottomStripHeight(), 0.0f);
    EXPECT_EQ(r->stats().copies + r->stats().rotatedCopies, 1u);  // only the turned picture itself
}

}  // namespace
