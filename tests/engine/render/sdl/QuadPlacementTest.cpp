// Which SDL call draws a quad, and that every path draws the same picture.

#include "../RenderTestSupport.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/QuadPlacement.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

// One transform with the call it should lead to. The two expected flips are not checked when kind
// is Triangles.
struct KindCase {
    const char* name;
    AffineTransform toWorld;
    bool flipX;
    QuadKind kind;
    bool flipHorizontal, flipVertical;
};

// The rightmost factor applies first: scale, then turn, then move. Scaling before the turn keeps
// the corners square, so a copy can still draw the quad. The factor 0.0174533 turns degrees into
// radians, and the minus sign makes positive angles clockwise.
AffineTransform rotated(float degreesClockwise, float sx, float sy) {
    return AffineTransform::translation(300, 400) * AffineTransform::rotationRadians(-degreesClockwise * 0.0174533f) *
           AffineTransform::scaling(sx, sy);
}

class Classify : public ::testing::TestWithParam<KindCase> {};

TEST_P(Classify, PicksTheCheapestExactCall) {
    const KindCase c = GetParam();
    // Equal sizes on both sides give a scale of 1, so lengths in the cases are also lengths in
    // pixels.
    const PixelMapping mapping = PixelMapping::exactFit(Size(768, 1024), Size(768, 1024));
    CopyPlacement place;
    const PixelQuad quad = placeQuad(Size(100, 50), c.toWorld, mapping, c.flipX, false);
    ASSERT_EQ(classifyQuad(quad, &place), c.kind) << c.name;
    if (c.kind != QuadKind::Triangles) {
        EXPECT_EQ(place.flipHorizontal, c.flipHorizontal) << c.name;
        EXPECT_EQ(place.flipVertical, c.flipVertical) << c.name;
        // Rotating the placed rectangle about its centre puts the picture's top-left corner
        // where the transform puts it.
        const float a = static_cast<float>(place.angleDegrees * 3.14159265 / 180.0);
        const float cx = place.x + place.w / 2, cy = place.y + place.h / 2;
        // A flip moves the picture's top-left corner to the opposite side of the rectangle. For
        // the case "flipped", 100 x 50 and not turned, lx = 50 and ly = -25, which is the
        // rectangle's top right.
        float lx = (place.flipHorizontal ? place.w / 2 : -place.w / 2);
        float ly = (place.flipVertical ? place.h / 2 : -place.h / 2);
        const Vec2 corner(cx + lx * std::cos(a) - ly * std::sin(a), cy + lx * std::sin(a) + ly * std::cos(a));
        EXPECT_NEAR(corner.x, quad.origin.x, 0.01) << c.name;
        EXPECT_NEAR(corner.y, quad.origin.y, 0.01) << c.name;
    }
}

// A horizontal flip equals a vertical flip plus a half turn, which is why "rotated_flipped" sets
// flipX yet expects flipVertical. "sheared" scales after the turn, so its corners are no longer
// square and no copy fits. The names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Transforms, Classify,
    ::testing::Values(KindCase{"plain", AffineTransform::translation(10, 20), false, QuadKind::Copy, false, false},
                      KindCase{"scaled", AffineTransform::scaling(2, 3), false, QuadKind::Copy, false, false},
                      KindCase{"flipped", AffineTransform::translation(10, 20), true, QuadKind::Copy, true, false},
                      KindCase{"mirrored_y", AffineTransform::scaling(1, -1), false, QuadKind::Copy, false, true},
                      KindCase{"rotated", rotated(30, 1, 1), false, QuadKind::CopyRotated, false, false},
                      KindCase{"rotated_stretched", rotated(75, 2, 0.5f), false, QuadKind::CopyRotated, false, false},
                      KindCase{"rotated_flipped", rotated(30, 1, 1), true, QuadKind::CopyRotated, false, true},
                      KindCase{"sheared", AffineTransform::scaling(2, 1) * rotated(30, 1, 1), false, QuadKind::Triangles,
                               false, false}),
    [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

TEST(Backends, TriangleBatchDrawsWhatCopiesDraw) {
    Harness harness;
    rendertest::PictureFolder pictures;
    pictures.quadrants("q.png", 64, 48);
    pictures.publish();
    Node* root = Node::create();
    // Twelve sprites in 4 columns and 3 rows, from (100, 200) to (640, 700), each with its own
    // angle, tint and opacity. The byte values stay in range up to i = 11, where opacity is 230;
    // from i = 14 it would wrap.
    for (int i = 0; i < 12; ++i) {
        Sprite* s = Sprite::create("q.png");
        s->setPosition(100.0f + static_cast<float>(i % 4) * 180.0f, 200.0f + static_cast<float>(i / 4) * 250.0f);
        s->setRotation(static_cast<float>(i * 29));
        s->setScale(1.5f, 1.0f + static_cast<float>(i % 3) * 0.4f);
        s->setColor(Color3B{255, static_cast<uint8_t>(100 + i * 10), 180});
        s->setOpacity(static_cast<uint8_t>(120 + i * 10));
        s->setFlipX(i % 2 == 1);
        root->addChild(s);
    }
    auto copies = rendertest::makeRenderer();
    auto triangles = rendertest::makeRenderer();
    triangles->setGeometryBatching(true);
    copies->drawTree(*root);
    triangles->drawTree(*root);
    // The counters show that the two renderers really took different paths; otherwise the pixel
    // comparison would prove nothing.
    ASSERT_EQ(triangles->stats().triangleCalls, 1u);
    ASSERT_EQ(copies->stats().triangleCalls, 0u);
    long ink = 0, differing = 0;
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) {
            const Color4B a = copies->pixel(x, y), b = triangles->pixel(x, y);
            ink += (a.r | a.g | a.b) != 0;
            differing += !rendertest::near(a, b, 12);
        }
    }
    // Two blank pictures would also agree, so enough must be drawn first. The limit then grows
    // with the drawn area: 50000 inked pixels allow fewer than 2000 to differ.
    ASSERT_GT(ink, 20000);
    EXPECT_LT(differing, ink / 25) << "pixels differ beyond edge rounding";
}

}  // namespace
