// Sprites drawn headless and checked pixel by pixel against the node transform maths.

#include "RenderTestSupport.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;
using rendertest::describe;
using rendertest::near;

namespace {

// Gives each test the two published pictures and an empty root node to hang sprites on. TearDown
// runs before the members are destroyed, so the root's reference is dropped while the harness and
// the picture folder still exist.
class SpriteDraw : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.quadrants("quads.png", 100, 60);
        pictures.solid("white.png", 40, 40, Color4B{255, 255, 255, 255});
        // Must follow the writes above: the folder is indexed when it is added, so a picture
        // written later would not be found.
        pictures.publish();
        root = Node::create();
        root->retain();
    }
    void TearDown() override { root->release(); }

    // The colour the quadrant picture shows at node point p of a 100 x 60 sprite.
    static Color4B quadrantAt(const Vec2& p) {
        // Node y points up, so the upper half of the picture is y >= 30: (10, 50) is red and (10,
        // 10) is blue.
        const bool top = p.y >= 30, left = p.x < 50;
        if (top) return left ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
        return left ? Color4B{0, 0, 255, 255} : Color4B{255, 255, 255, 255};
    }

    static Color4B tinted(Color4B c, Color3B tint, uint8_t opacity) {
        // Over a black background the blend reduces to colour x tint x opacity, truncated after
        // each division. A channel of 255 with tint 200 and opacity 128 gives 200, then 100. The
        // surface itself stays opaque, hence the fixed alpha of 255.
        auto ch = [&](int v, int t) { return static_cast<uint8_t>(v * t / 255 * opacity / 255); };
        return Color4B{ch(c.r, tint.r), ch(c.g, tint.g), ch(c.b, tint.b), 255};
    }

    // Samples a grid over the surface: well inside the sprite the tinted picture, well
    // outside the black background. Returns how many points were inside.
    int expectMatchesTransform(const rendertest::InkBox&, const HeadlessRenderer& r, Sprite* sprite,
                               Color3B tint, uint8_t opacity) {
        // The inverse takes a design point back into the sprite's own 100 x 60 space, where
        // finding the expected colour is a plain rectangle test whatever the rotation, scale or
        // shear.
        const AffineTransform toNode = sprite->nodeToWorldTransform().inverted();
        // A design point moves this far in node space per surface pixel at most: keep a margin.
        const float margin = 3.0f;
        int inside = 0;
        // The grid is centred on (384, 512), where the tests using it put their sprites, and takes
        // 61 rows of 53 points.
        for (float y = 300; y <= 724; y += 7) {
            for (float x = 200; x <= 568; x += 7) {
                // pixelAt picks column x and row 1024 - y on the default surface. The centre of
                // that pixel is half a point right of x and half a point below y, so the expected
                // colour is worked out there.
                const Vec2 p = toNode.apply(Vec2(x + 0.5f, y - 0.5f));
                const Color4B got = rendertest::pixelAt(r, x, y);
                // The middle lines are excluded as well as the outer edges, because neighbouring
                // colours mix there. Points in neither group are left unchecked.
                const bool wellIn = p.x > margin && p.x < 100 - margin && p.y > margin && p.y < 60 - margin &&
                                    std::fabs(p.x - 50) > margin && std::fabs(p.y - 30) > margin;
                const bool wellOut = p.x < -margin || p.x > 100 + margin || p.y < -margin || p.y > 60 + margin;
                if (wellIn) {
                    ++inside;
                    const Color4B want = tinted(quadrantAt(p), tint, opacity);
                    EXPECT_TRUE(near(got, want, 4)) << "at (" << x << "," << y << ") node (" << p.x << "," << p.y
                                                    << ") got " << describe(got) << " want " << describe(want);
                } else if (wellOut) {
                    EXPECT_TRUE(near(got, Color4B{0, 0, 0, 255})) << "outside at (" << x << "," << y << ") got "
                                                                  << describe(got);
                }
            }
        }
        return inside;
    }

    Harness harness;
    rendertest::PictureFolder pictures;
    Node* root = nullptr;
};

TEST_F(SpriteDraw, RotatedTintedHalfTransparentSpriteFollowsItsTransform) {
    Sprite* sprite = Sprite::create("quads.png");
    sprite->setPosition(384, 512);
    sprite->setRotation(30);
    sprite->setScale(2.0f, 1.5f);  // per-axis scale under rotation is still a rotated copy
    sprite->setColor(Color3B{255, 200, 100});
    sprite->setOpacity(128);
    root->addChild(sprite);

    auto r = rendertest::makeRenderer();
    r->drawTree(*root);
    rendertest::keepShot(*r, "rotated-sprite");

    EXPECT_EQ(r->stats().rotatedCopies, 1u);
    EXPECT_EQ(r->stats().quadsInTriangles, 0u);
    // The count guards against a comparison that passes because no grid point fell inside. At this
    // scale roughly 250 points should qualify.
    EXPECT_GT(expectMatchesTransform({}, *r, sprite, Color3B{255, 200, 100}, 128), 100);
}

TEST_F(SpriteDraw, ShearedChildOfNonUniformParentIsDrawnAsTriangles) {
    Node* parent = Node::create();
    parent->setPosition(384, 512);
    // Uneven scale applied outside the child's rotation leaves the picture's axes no longer at
    // right angles. A rotated copy cannot show that, so the quad has to go through triangles.
    parent->setScale(2.0f, 0.8f);
    root->addChild(parent);
    Sprite* child = Sprite::create("quads.png");
    child->setRotation(35);
    child->setFlipX(false);
    parent->addChild(child);

    auto r = rendertest::makeRenderer();
    r->drawTree(*root);
    rendertest::keepShot(*r, "sheared-sprite");

    EXPECT_EQ(r->stats().quadsInTriangles, 1u);
    EXPECT_GT(expectMatchesTransform({}, *r, child, colors::white, 255), 100);
}

TEST_F(SpriteDraw, FlippedSpriteMirrorsThePicture) {
    Sprite* sprite = Sprite::create("quads.png");
    sprite->setPosition(384, 512);
    sprite->setFlipX(true);
    root->addChild(sprite);
    auto r = rendertest::makeRenderer();
    r->drawTree(*root);
    // Red is the picture's top left; mirrored it shows top right.
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 384 + 25, 512 + 15), Color4B{255, 0, 0, 255}));
    // Offsets of 25 and 15 are a quarter of 100 and 60, which puts both samples in the middle of a
    // quadrant, far from the blended seams.
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 384 - 25, 512 + 15), Color4B{0, 255, 0, 255}));
    EXPECT_EQ(r->stats().rotatedCopies, 1u);  // a mirrored copy
}

// Both sprites show white.png, so a red tint or an opacity of 100 left behind by the sheared draw
// would show on the plain one.
TEST_F(SpriteDraw, TriangleDrawDoesNotLeaveItsTintOnTheNextCopy) {
    // First the picture through triangles (sheared, tinted red), then the same picture plainly.
    Node* parent = Node::create();
    parent->setPosition(200, 700);
    parent->setScale(2.0f, 0.5f);
    root->addChild(parent);
    Sprite* sheared = Sprite::create("white.png");
    sheared->setRotation(40);
    sheared->setColor(Color3B{255, 0, 0});
    sheared->setOpacity(100);
    parent->addChild(sheared);
    Sprite* plain = Sprite::create("white.png");
    plain->setPosition(500, 300);
    root->addChild(plain);

    auto r = rendertest::makeRenderer();
    r->drawTree(*root);
    // These are assertions because the pixel checks prove nothing unless one sprite really took
    // the triangle route and the other the plain copy.
    ASSERT_EQ(r->stats().quadsInTriangles, 1u);
    ASSERT_EQ(r->stats().copies, 1u);
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 500, 300), Color4B{255, 255, 255, 255}))
        << describe(rendertest::pixelAt(*r, 500, 300));
    // And on the next frame too, when the copy comes first.
    r->drawTree(*root);
    EXPECT_TRUE(near(rendertest::pixelAt(*r, 500, 300), Color4B{255, 255, 255, 255}));
}

TEST_F(SpriteDraw, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    // Lines logged during set-up are dropped, so the count below covers this one failed load.
    harness.logLines().clear();
    Sprite* sprite = Sprite::create("no such picture.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->pictureName(), "no such picture.png");
    ASSERT_EQ(harness.logLines().size(), 1u);
    EXPECT_NE(harness.logLines()[0].find("no such picture.png"), std::string::npos);
    sprite->setPosition(384, 512);
    root->addChild(sprite);
    auto r = rendertest::makeRenderer();
    r->drawTree(*root);
    // The sprite without a texture still has to pass through drawing, leaving no mark.
    EXPECT_TRUE(rendertest::findInk(*r, Color4B{0, 0, 0, 255}).empty());
}

struct SurfaceCase {
    int w, h;
};

class ExactFit : public SpriteDraw, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(ExactFit, DesignAreaStretchesOverTheSurfacePerAxis) {
    // A 40 x 40 white square with its lower-left corner at design (100, 200).
    Sprite* sprite = Sprite::create("white.png");
    // With the anchor in the lower-left corner, the position is that corner and the square spans
    // 100..140 by 200..240.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(100, 200);
    root->addChild(sprite);
    const SurfaceCase c = GetParam();
    auto r = rendertest::makeRenderer(c.w, c.h);
    r->drawTree(*root);
    const rendertest::InkBox ink = rendertest::findInk(*r, Color4B{0, 0, 0, 255});
    // On 1080 x 1920 the factors are 1.40625 and 1.875, so the square should cover about x
    // 140.6..196.9 and y 1470..1545. One pixel of slack allows for edges that fall between pixels.
    const double sx = c.w / 768.0, sy = c.h / 1024.0;
    EXPECT_NEAR(ink.minX, 100 * sx, 1.0);
    // maxX is the last inked column, so one is added to get the right edge.
    EXPECT_NEAR(ink.maxX + 1, 140 * sx, 1.0);
    EXPECT_NEAR(ink.minY, c.h - 240 * sy, 1.0);
    EXPECT_NEAR(ink.maxY + 1, c.h - 200 * sy, 1.0);
}

// The same shape, the same at half size, a taller screen, and one squeezed in height alone
// (factors 1 and 0.5), which a single common scale would get wrong.
INSTANTIATE_TEST_SUITE_P(Surfaces, ExactFit,
                         ::testing::Values(SurfaceCase{768, 1024}, SurfaceCase{384, 512}, SurfaceCase{1080, 1920},
                                           SurfaceCase{768, 512}));

}  // namespace
