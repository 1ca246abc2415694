// The OpenGL ES 2 backend under Mesa (EGL pbuffer, llvmpipe): where pictures land, their
// colours and mirroring, colour modulation, every blend mode against the software renderer,
// batching by texture and blend, the exact fit, and a re-created context.

#include "GlesTestSupport.h"

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using eng::AffineTransform;
using eng::BlendMode;
using eng::Color4B;
using eng::Rect;
using eng::Size;
using eng::Vec2;
using glestest::describe;
using glestest::near;

namespace {

// Surface and design area are both 64 x 64 in most tests here, so one design point is one pixel.
// Design y runs up while frame rows run down: a quad 8 points high at y = 0 covers rows 56..63.
constexpr int kSide = 64;

// Red top-left, green top-right, blue bottom-left, white bottom-right.
Color4B quadrantColour(int x, int y, int w, int h) {
    // Integer halves: in a 32 x 32 picture columns 0..15 are left and 16..31 right, and rows
    // divide the same way.
    const bool right = x >= w / 2;
    const bool bottom = y >= h / 2;
    if (!right && !bottom) return Color4B{255, 0, 0, 255};
    if (right && !bottom) return Color4B{0, 255, 0, 255};
    if (!right) return Color4B{0, 0, 255, 255};
    return Color4B{255, 255, 255, 255};
}

// Gives each test a fresh context, a renderer over it and a list of the pictures made for it, and
// takes them down in a fixed order.
class Gles2Backend : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = glestest::GlSurface::make(kSide, kSide);
        // A failure here is fatal, so the test body is not run, but TearDown still is. It then
        // finds no pictures and null pointers to reset, which does no harm.
        ASSERT_TRUE(surface_.ready()) << "no OpenGL ES 2 context through EGL";
        surface_.renderer->setDesignSize(Size(kSide, kSide));
    }
    void TearDown() override {
        // The renderer has to go before the context, because its GL names can be deleted only
        // while their context is current. The pool is drained last, so pictures it still holds
        // outlive the renderer.
        for (eng::Texture* t : pictures_) t->release();
        surface_.renderer.reset();
        surface_.context.reset();
        eng::AutoreleasePool::instance().drain();
    }
    eng::Texture* picture(int w, int h, const std::function<Color4B(int, int)>& paint) {
        // The list keeps the reference that makePicture took, so the returned pointer stays good
        // until TearDown and a test must not release it itself.
        pictures_.push_back(glestest::makePicture(w, h, paint));
        return pictures_.back();
    }
    eng::Texture* quadrants(int w, int h) {
        return picture(w, h, [w, h](int x, int y) { return quadrantColour(x, y, w, h); });
    }
    eng::Texture* solid(Color4B c) { return picture(8, 8, [c](int, int) { return c; }); }
    eng::Gles2Renderer& gl() { return *surface_.renderer; }
    // Draws the whole picture with its lower-left corner at (x, y) design points.
    void quadAt(eng::Gles2Renderer& r, const eng::Texture* t, float x, float y, Color4B colour = {},
                BlendMode blend = BlendMode::Alpha, bool flipX = false, bool flipY = false) {
        // The source is the whole picture and the quad has the picture's own size, which gives one
        // texel a pixel on the fixture's surface. The default colour is a neutral tint that leaves
        // the picture's colours as they are.
        r.drawQuad(*t, Rect(0, 0, t->size().width, t->size().height), t->size(), AffineTransform::translation(x, y),
                   colour, blend, flipX, flipY);
    }

    glestest::GlSurface surface_;
    std::vector<eng::Texture*> pictures_;
};

TEST_F(Gles2Backend, PictureLandsUprightInItsColoursAndMirrorsOnRequest) {
    // Where each quadrant colour shows up, as a surface pixel (origin top left).
    struct Case {
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // The expected corners follow from swapping columns for flipX and rows for flipY. Red, green
    // over blue, white becomes green, red over white, blue with flipX alone, and both flips
    // together turn the picture by half a circle.
    const Case cases[] = {
        {false, false, red, green, blue, white},
        {true, false, green, red, white, blue},
        {false, true, blue, white, red, green},
        {true, true, white, blue, green, red},
    };
    const eng::Texture* t = quadrants(32, 32);
    for (const Case& c : cases) {
        gl().beginFrame(Color4B{0, 0, 0, 255});
        quadAt(gl(), t, 16, 16, Color4B{}, BlendMode::Alpha, c.flipX, c.flipY);  // covers pixels 16..47
        gl().endFrame();
        const glestest::Frame f = surface_.read();
        SCOPED_TRACE(std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off"));
        // The quad's seam runs between pixels 31 and 32, so 20 and 43 are each 11 pixels from it
        // and 4 from the outer edge. Sampling at the borders can't disturb these four readings.
        EXPECT_TRUE(near(f.at(20, 20), c.topLeft)) << describe(f.at(20, 20));
        EXPECT_TRUE(near(f.at(43, 20), c.topRight)) << describe(f.at(43, 20));
        EXPECT_TRUE(near(f.at(20, 43), c.bottomLeft)) << describe(f.at(20, 43));
        EXPECT_TRUE(near(f.at(43, 43), c.bottomRight)) << describe(f.at(43, 43));
        // The edges sit on the pixel grid: just outside is the clear colour.
        EXPECT_TRUE(near(f.at(15, 30), Color4B{0, 0, 0, 255})) << describe(f.at(15, 30));
        EXPECT_TRUE(near(f.at(48, 30), Color4B{0, 0, 0, 255})) << describe(f.at(48, 30));
        EXPECT_TRUE(near(f.at(30, 15), Color4B{0, 0, 0, 255})) << describe(f.at(30, 15));
        EXPECT_TRUE(near(f.at(30, 48), Color4B{0, 0, 0, 255})) << describe(f.at(30, 48));
    }
}

TEST_F(Gles2Backend, SourceRectangleSelectsPartOfThePicture) {
    // Source rectangles count from the picture's top left, unlike design points, so y = 0 here
    // means the upper half.
    const eng::Texture* t = quadrants(32, 32);
    gl().beginFrame(Color4B{0, 0, 0, 255});
    // The top-right quadrant (green), stretched over a 32 x 32 quad.
    gl().drawQuad(*t, Rect(16, 0, 16, 16), Size(32, 32), AffineTransform::translation(0, 0), Color4B{},
                  BlendMode::Alpha, false, false);
    gl().endFrame();
    const glestest::Frame f = surface_.read();
    // The quad covers columns 0..31 and rows 32..63. At double size, linear sampling can mix in a
    // neighbouring quadrant only in the outermost pixel, and these points lie two pixels in.
    for (const Vec2 p : {Vec2(2, 34), Vec2(29, 34), Vec2(2, 61), Vec2(29, 61)}) {
        EXPECT_TRUE(near(f.at(static_cast<int>(p.x), static_cast<int>(p.y)), Color4B{0, 255, 0, 255}))
            << p.x << "," << p.y << " " << describe(f.at(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
}

TEST_F(Gles2Backend, ColourMultipliesThePictureAndAlphaBlendsOverTheBackground) {
    const eng::Texture* white = solid(Color4B{255, 255, 255, 255});
    const eng::Texture* halfRed = solid(Color4B{255, 0, 0, 128});
    gl().beginFrame(Color4B{0, 0, 255, 255});
    // The three quads stand 8 pixels wide at x = 0, 16 and 32, with gaps between them, so each
    // blends with the blue background alone.
    quadAt(gl(), white, 0, 0, Color4B{255, 128, 0, 255});
    quadAt(gl(), white, 16, 0, Color4B{255, 255, 255, 64});
    quadAt(gl(), halfRed, 32, 0);
    gl().endFrame();
    const glestest::Frame f = surface_.read();
    // A white picture takes on exactly the tint. The alpha of 255 expected in all three readings
    // also says that blending leaves an opaque target opaque.
    EXPECT_TRUE(near(f.at(4, 60), Color4B{255, 128, 0, 255})) << describe(f.at(4, 60));
    // White at a quarter over blue: 0.25 * 255 + 0.75 * (0, 0, 255).
    EXPECT_TRUE(near(f.at(20, 60), Color4B{64, 64, 255, 255})) << describe(f.at(20, 60));
    // Red at 128 / 255 over blue: 255 x 128 / 255 = 128 red, and 255 x 127 / 255 = 127 blue
    // remains.
    EXPECT_TRUE(near(f.at(36, 60), Color4B{128, 0, 127, 255})) << describe(f.at(36, 60));
}

TEST_F(Gles2Backend, EveryBlendModeDrawsWhatTheSoftwareRendererDraws) {
    // This second renderer serves as the reference. Both are driven through the same base class
    // calls, so any difference comes from the backend and not from the scene.
    auto software = eng::HeadlessRenderer::create(Size(kSide, kSide));
    ASSERT_TRUE(software);
    software->setDesignSize(Size(kSide, kSide));
    // Picture and tint are both partly transparent and differ in each channel, so a swapped
    // channel or a skipped multiplication changes the result. Their product is about (200, 78, 20)
    // with alpha 125.
    const eng::Texture* paint = solid(Color4B{200, 100, 40, 160});
    const Color4B tint{255, 200, 128, 200};
    // (Premultiplied alpha has a test of its own: SDL's software renderer has no custom blend
    // modes and draws it as plain alpha.)
    const BlendMode modes[] = {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply, BlendMode::None};
    for (BlendMode mode : modes) {
        SCOPED_TRACE("blend mode " + std::to_string(static_cast<int>(mode)));
        for (eng::Renderer* r : {static_cast<eng::Renderer*>(&gl()), static_cast<eng::Renderer*>(software.get())}) {
            r->beginFrame(Color4B{40, 120, 200, 255});
            r->drawQuad(*paint, Rect(0, 0, 8, 8), Size(8, 8), AffineTransform::translation(8, 8), tint, mode, false,
                        false);
            r->endFrame();
        }
        // The quad covers columns 8..15 and rows 48..55, so (12, 52) is well inside. With plain
        // alpha, red there comes to about 200 x 0.49 + 40 x 0.51 = 119.
        const Color4B mine = surface_.read().at(12, 52);
        const Color4B theirs = software->pixel(12, 52);
        Color4B mineOpaque = mine, theirsOpaque = theirs;
        mineOpaque.a = theirsOpaque.a = 255;  // SDL's software target keeps no alpha of its own
        EXPECT_TRUE(near(mineOpaque, theirsOpaque, 3)) << describe(mine) << " vs " << describe(theirs);
        // Two renderers that both drew nothing would agree with each other, so the result must
        // also differ from the background.
        EXPECT_FALSE(near(mineOpaque, Color4B{40, 120, 200, 255}, 3)) << "the quad left no mark";
    }
}

TEST_F(Gles2Backend, PremultipliedAlphaAddsTheColourAsItIsAndCoversByAlpha) {
    const eng::Texture* paint = solid(Color4B{200, 100, 40, 160});
    gl().beginFrame(Color4B{40, 120, 200, 255});
    quadAt(gl(), paint, 8, 8, Color4B{255, 255, 255, 255}, BlendMode::PremultipliedAlpha);
    gl().endFrame();
    // source + destination x (1 - 160 / 255), per channel.
    const double keep = 1.0 - 160.0 / 255.0;
    // With keep = 95 / 255 = 0.37 this gives (215, 145, 115). Plain alpha would scale the source
    // too and leave red near 140, far outside the tolerance of 2.
    const Color4B expected{static_cast<uint8_t>(std::lround(200 + 40 * keep)),
                           static_cast<uint8_t>(std::lround(100 + 120 * keep)),
                           static_cast<uint8_t>(std::lround(40 + 200 * keep)), 255};
    EXPECT_TRUE(near(surface_.read().at(12, 52), expected, 2))
        << describe(surface_.read().at(12, 52)) << " vs " << describe(expected);
}

TEST_F(Gles2Backend, OpaquePicturesAtFullAlphaAreDrawnWithoutBlendingAndLookTheSame) {
    const eng::Texture* opaque = quadrants(16, 16);
    // A single transparent texel is enough to make the whole picture need blending, since the
    // choice is made per quad and not per pixel.
    const eng::Texture* holed = picture(16, 16, [](int x, int y) {
        return x == 3 && y == 3 ? Color4B{0, 0, 0, 0} : Color4B{200, 10, 10, 255};
    });
    struct Case {
        const char* what;
        const eng::Texture* texture;
        Color4B colour;
        BlendMode blend;
        // How many quads the renderer should count as drawn with blending off: one or none, as
        // each case draws a single quad.
        unsigned unblended;
    };
    // Blending may be skipped only when it could not change the result: the picture is opaque
    // throughout, the tint's alpha is 255 and the mode is Alpha. The tint's colour doesn't matter,
    // while Additive needs the destination even for opaque pixels.
    const Case cases[] = {
        {"opaque at full alpha", opaque, Color4B{255, 255, 255, 255}, BlendMode::Alpha, 1},
        {"opaque, tinted, full alpha", opaque, Color4B{255, 90, 0, 255}, BlendMode::Alpha, 1},
        {"opaque but faded", opaque, Color4B{255, 255, 255, 200}, BlendMode::Alpha, 0},
        {"one transparent pixel", holed, Color4B{255, 255, 255, 255}, BlendMode::Alpha, 0},
        {"opaque, additive", opaque, Color4B{255, 255, 255, 255}, BlendMode::Additive, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counters are cleared for each case, so the count read after endFrame belongs to this one
        // quad.
        gl().resetStats();
        gl().beginFrame(Color4B{0, 0, 0, 255});
        quadAt(gl(), c.texture, 8, 8, c.colour, c.blend);
        gl().endFrame();
        EXPECT_EQ(gl().stats().unblendedQuads, c.unblended);
    }
    // Over a background, the unblended picture shows exactly its own pixels.
    gl().beginFrame(Color4B{0, 0, 200, 255});
    quadAt(gl(), opaque, 8, 8);
    gl().endFrame();
    const glestest::Frame f = surface_.read();
    // The quad covers columns 8..23 and rows 40..55, so these two points are texels (2, 2), red,
    // and (13, 13), white. Tolerance 0 is fair because nothing of the background may be mixed in.
    EXPECT_TRUE(near(f.at(10, 42), Color4B{255, 0, 0, 255}, 0)) << describe(f.at(10, 42));
    EXPECT_TRUE(near(f.at(21, 53), Color4B{255, 255, 255, 255}, 0)) << describe(f.at(21, 53));
    EXPECT_TRUE(near(f.at(4, 53), Color4B{0, 0, 200, 255}, 0)) << describe(f.at(4, 53));
}

TEST_F(Gles2Backend, ScaledPicturesAreSmoothUnlessNearestSamplingIsAsked) {
    // A black-and-white picture stretched 8 times: linear sampling gives greys at the seam,
    // nearest sampling keeps hard edges; switching applies to the picture already uploaded.
    const eng::Texture* stripes = picture(2, 1, [](int x, int) {
        return x == 0 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255};
    });
    // Draws the two texels over the whole surface, 32 pixels to each, and returns one pixel beside
    // the seam. Each call renders a new frame, so it shows the sampling mode set at that moment.
    auto seam = [&] {
        gl().beginFrame(Color4B{255, 0, 0, 255});
        gl().drawQuad(*stripes, Rect(0, 0, 2, 1), Size(2, 1), AffineTransform::scaling(32, 64), {}, BlendMode::Alpha,
                      false, false);
        gl().endFrame();
        // The centre of pixel 29 lies at 29.5 / 32 = 0.92 texels, which is 0.42 of the way from
        // the black texel's centre at 0.5 to the white one's at 1.5. Linear sampling gives a grey
        // near 108 there, nearest sampling plain black.
        return surface_.read().at(29, 30);  // 3 pixels left of the middle
    };
    ASSERT_TRUE(gl().smoothScaling());
    const Color4B smooth = seam();
    EXPECT_GT(smooth.r, 20) << describe(smooth);
    EXPECT_LT(smooth.r, 235) << describe(smooth);
    gl().setSmoothScaling(false);
    EXPECT_TRUE(near(seam(), Color4B{0, 0, 0, 255}, 0)) << describe(seam());
    // Switching back must give the very same grey, which shows that the nearest setting does not
    // stick to the texture.
    gl().setSmoothScaling(true);
    EXPECT_TRUE(near(seam(), smooth, 0)) << describe(seam());
}

TEST_F(Gles2Backend, PicturesOnWholePixelsAreSampledNearestAndTheRestStaySmooth) {
    // In one frame the same picture lands one texel a pixel (sampled nearest), half a pixel
    // off (smooth) and stretched (smooth): each looks as linear sampling alone would draw it.
    const eng::Texture* t = quadrants(16, 16);
    gl().beginFrame(Color4B{0, 0, 0, 255});
    // The three copies don't overlap: this one fills columns 4..19 and rows 4..19, the next starts
    // at 36.5 in the same rows, and the stretched one fills columns 4..35 and rows 28..59.
    quadAt(gl(), t, 4, 44);
    quadAt(gl(), t, 36.5f, 44);
    gl().drawQuad(*t, Rect(0, 0, 16, 16), Size(16, 16), AffineTransform::translation(4, 4) * AffineTransform::scaling(2, 2),
                  {}, BlendMode::Alpha, false, false);
    gl().endFrame();
    // Counts the first copy alone. The half-pixel shift and the stretch each rule out nearest
    // sampling, although all three draw the same texture.
    EXPECT_EQ(gl().stats().nearestQuads, 1u);
    const glestest::Frame f = surface_.read();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // One texel a pixel on whole positions must reproduce the picture exactly, hence
            // tolerance 0 for each of the 256 pixels.
            ASSERT_TRUE(near(f.at(4 + x, 4 + y), quadrantColour(x, y, 16, 16), 0)) << x << "," << y;
        }
    }
    // The centre of pixel 44 is 44.5 - 36.5 = 8 texels in, right between texels 7 and 8, so red
    // and green come out at about half each.
    const Color4B halfOff = f.at(36 + 8, 4 + 2);  // the seam between red and green, blended
    EXPECT_GT(halfOff.r, 40) << describe(halfOff);
    EXPECT_GT(halfOff.g, 40) << describe(halfOff);
    // The centre of pixel 19 is (19.5 - 4) / 2 = 7.75 texels in, a quarter of the way from the red
    // texel to the green one: about 191 red and 64 green.
    const Color4B stretched = f.at(4 + 15, 64 - 4 - 24);  // the stretched copy's seam
    EXPECT_GT(stretched.r, 20) << describe(stretched);
    EXPECT_GT(stretched.g, 20) << describe(stretched);
}

TEST_F(Gles2Backend, ReleasedTexturesComeBackOnTheNextDrawWithTheSamePicture) {
    const eng::Texture* t = quadrants(32, 32);
    auto draw = [&] {
        gl().beginFrame(Color4B{0, 0, 0, 255});
        quadAt(gl(), t, 16, 16);
        gl().drawRect(Size(8, 8), AffineTransform::translation(0, 0), Color4B{9, 200, 9, 255});
        gl().endFrame();
        return surface_.read();
    };
    const glestest::Frame before = draw();
    const unsigned uploads = gl().textureUploads();
    // This drops the GL copies but not the picture, whose pixels remain for the next draw to
    // upload again.
    gl().releaseTextures();
    EXPECT_EQ(gl().texturesHeld(), 0u);
    const glestest::Frame after = draw();
    // One upload, for the picture. The rectangle in the same frame adds none to this counter.
    EXPECT_EQ(gl().textureUploads(), uploads + 1);
    // The pixels uploaded again are the same ones, so the frames must match exactly and not just
    // nearly.
    EXPECT_EQ(glestest::compare(before, after).worstMean(), 0.0);
}

TEST_F(Gles2Backend, OneDrawCallPerRunOfQuadsSharingTextureAndBlend) {
    const eng::Texture* a = solid(Color4B{255, 0, 0, 255});
    const eng::Texture* b = solid(Color4B{0, 255, 0, 255});
    struct Step {
        const eng::Texture* texture;  // nullptr: a rectangle
        BlendMode blend;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // Puts a line after the first step, which breaks the run even though texture and blend
        // stay the same on both sides of it.
        bool withLine;
        unsigned drawCalls;
    };
    std::vector<Step> hundredOfA(100, Step{a, BlendMode::Alpha});
    // Quads may share a call only with their direct neighbours, because reordering would change
    // what covers what. So a, b, a, b costs 4 calls, while a, a, b, b costs 2.
    const Case cases[] = {
        {"one texture, one blend", hundredOfA, false, 1},
        {"textures alternate", {{a, BlendMode::Alpha}, {b, BlendMode::Alpha}, {a, BlendMode::Alpha}, {b, BlendMode::Alpha}}, false, 4},
        {"runs of two textures", {{a, BlendMode::Alpha}, {a, BlendMode::Alpha}, {b, BlendMode::Alpha}, {b, BlendMode::Alpha}}, false, 2},
        {"blend changes", {{a, BlendMode::Alpha}, {a, BlendMode::Additive}, {a, BlendMode::Additive}}, false, 2},
        {"rectangles batch together", {{nullptr, BlendMode::Alpha}, {nullptr, BlendMode::Alpha}, {nullptr, BlendMode::Alpha}}, false, 1},
        {"a line between quads", {{a, BlendMode::Alpha}, {a, BlendMode::Alpha}}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gl().resetStats();
        gl().beginFrame(Color4B{0, 0, 0, 255});
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Positions wrap after eight columns (x = 0..56), which keeps each quad inside the
            // area. Quads wholly outside are dropped and would spoil the counts.
            const float x = static_cast<float>(i % 8) * 8;
            if (c.steps[i].texture) {
                quadAt(gl(), c.steps[i].texture, x, 0, Color4B{}, c.steps[i].blend);
            } else {
                gl().drawRect(Size(8, 8), AffineTransform::translation(x, 0), Color4B{9, 9, 9, 255});
            }
            if (c.withLine && i == 0) gl().drawLine(Vec2(0, 40), Vec2(60, 40), Color4B{255, 255, 255, 255});
        }
        gl().endFrame();
        EXPECT_EQ(gl().stats().drawCalls, c.drawCalls);
        // Rectangles count as quads like pictures do, and the line does not.
        EXPECT_EQ(gl().stats().quads, c.steps.size());
    }
}

TEST_F(Gles2Backend, ABatchTooBigForShortIndicesIsSplitAndDrawsEverything) {
    const eng::Texture* a = solid(Color4B{255, 0, 0, 255});
    gl().resetStats();
    gl().beginFrame(Color4B{0, 0, 0, 255});
    // A 16-bit index reaches 65535, and 65532 is the largest multiple of 4 within that, so no quad
    // is cut in two. That makes 16383 quads a call: two full calls and a third with the remaining
    // 7234.
    const int quads = 40000;  // 160000 vertices: three calls of at most 65532
    for (int i = 0; i < quads; ++i) {
        // Offsets run from 0 to 56 on both axes, so an 8-point quad ends at 64 at most and none is
        // dropped as off the area. The pattern repeats after 57 x 57 = 3249 quads.
        quadAt(gl(), a, static_cast<float>(i % 57), static_cast<float>((i / 57) % 57));
    }
    gl().endFrame();
    EXPECT_EQ(gl().stats().drawCalls, 3u);
    EXPECT_EQ(gl().stats().quads, static_cast<unsigned>(quads));
    const glestest::Frame f = surface_.read();
    EXPECT_TRUE(near(f.at(60, 3), Color4B{255, 0, 0, 255})) << describe(f.at(60, 3));
}

TEST_F(Gles2Backend, ShapesTrianglesAndLinesDrawInTheirColours) {
    gl().beginFrame(Color4B{0, 0, 0, 255});
    gl().drawRect(Size(16, 16), AffineTransform::translation(0, 48), Color4B{0, 255, 0, 255});
    const Color4B yellow{255, 255, 0, 255};
    // With no texture the vertex colours are drawn as they are. The triangle fills the half of its
    // square below the diagonal from (32, 32) to (64, 64).
    gl().drawTriangles(nullptr, {{Vec2(32, 32), Vec2(), yellow}, {Vec2(64, 32), Vec2(), yellow}, {Vec2(64, 64), Vec2(), yellow}},
                       BlendMode::Alpha);
    // The half point puts the line on the centres of pixel row 55 (64 - 8.5 = 55.5) instead of on
    // the border between two rows.
    gl().drawLine(Vec2(0, 8.5f), Vec2(64, 8.5f), Color4B{255, 0, 255, 255});
    gl().endFrame();
    const glestest::Frame f = surface_.read();
    EXPECT_TRUE(near(f.at(8, 8), Color4B{0, 255, 0, 255})) << describe(f.at(8, 8));
    // Pixel (60, 10) has its centre at design point (60.5, 53.5), below the diagonal. Pixel (34,
    // 2) is at (34.5, 61.5), above it.
    EXPECT_TRUE(near(f.at(60, 10), yellow)) << describe(f.at(60, 10));   // inside the triangle
    EXPECT_TRUE(near(f.at(34, 2), Color4B{0, 0, 0, 255})) << describe(f.at(34, 2));  // outside it
    EXPECT_TRUE(near(f.at(30, 55), Color4B{255, 0, 255, 255})) << describe(f.at(30, 55));
}

TEST_F(Gles2Backend, NothingIsSentForQuadsOffTheDesignAreaOrWithBrokenCoordinates) {
    const eng::Texture* a = solid(Color4B{255, 0, 0, 255});
    gl().resetStats();
    gl().beginFrame(Color4B{0, 0, 0, 255});
    quadAt(gl(), a, -20, 10);   // wholly left of the area
    quadAt(gl(), a, 10, 70);    // wholly above it
    quadAt(gl(), a, 60, 60);    // partly inside: drawn
    quadAt(gl(), a, 10, 10, Color4B{255, 255, 255, 0});  // invisible
    // Comparisons with NaN are false, so a test for being wholly outside would let such a quad
    // through. It has to be caught as not finite.
    gl().drawQuad(*a, Rect(0, 0, 8, 8), Size(8, 8), AffineTransform::translation(NAN, 0), Color4B{}, BlendMode::Alpha,
                  false, false);
    // One infinite corner is enough to drop the whole triangle.
    gl().drawTriangles(nullptr, {{Vec2(0, 0), Vec2(), {}}, {Vec2(INFINITY, 0), Vec2(), {}}, {Vec2(0, 5), Vec2(), {}}},
                       BlendMode::Alpha);
    gl().endFrame();
    // What remains is the quad at (60, 60), which reaches past the top-right corner. The dropped
    // shapes cost neither a count nor a draw call.
    EXPECT_EQ(gl().stats().quads, 1u);
    EXPECT_EQ(gl().stats().triangles, 0u);
    EXPECT_EQ(gl().stats().drawCalls, 1u);
}

TEST(Gles2ExactFit, DesignAreaStretchesOverTheWholeSurfaceEachAxisOnItsOwn) {
    // A tall phone: 768 x 1024 points over 1080 x 1920 pixels.
    glestest::GlSurface phone = glestest::GlSurface::make(1080, 1920);
    ASSERT_TRUE(phone.ready());
    // The axes scale separately: 1080 / 768 = 1.40625 across and 1920 / 1024 = 1.875 down. So 384
    // x 512 points become 540 x 960 pixels.
    phone.renderer->setDesignSize(Size(768, 1024));
    phone.renderer->beginFrame(Color4B{0, 0, 0, 255});
    // The lower-left quarter of the design area, and a 10-point square at its top-right corner.
    phone.renderer->drawRect(Size(384, 512), AffineTransform::identity(), Color4B{255, 0, 0, 255});
    phone.renderer->drawRect(Size(10, 10), AffineTransform::translation(758, 1014), Color4B{0, 255, 0, 255});
    phone.renderer->endFrame();
    const glestest::Frame f = phone.read();
    // Lower-left quarter = pixels x 0..539, y 960..1919.
    EXPECT_TRUE(near(f.at(0, 1919), Color4B{255, 0, 0, 255}));
    // The last pixel inside the red quarter's inner corner, followed by its neighbours to the
    // right and above, which pins both edges to the exact pixel.
    EXPECT_TRUE(near(f.at(539, 960), Color4B{255, 0, 0, 255})) << describe(f.at(539, 960));
    EXPECT_TRUE(near(f.at(540, 960), Color4B{0, 0, 0, 255})) << describe(f.at(540, 960));
    EXPECT_TRUE(near(f.at(539, 959), Color4B{0, 0, 0, 255})) << describe(f.at(539, 959));
    // 10 points = 14.06 pixels across and 18.75 down, in the top-right corner.
    EXPECT_TRUE(near(f.at(1079, 0), Color4B{0, 255, 0, 255}));
    // The square's left edge is at 1080 - 14.06 = 1065.94 and its lower edge at 18.75, so this
    // pixel is just inside on both axes.
    EXPECT_TRUE(near(f.at(1067, 17), Color4B{0, 255, 0, 255})) << describe(f.at(1067, 17));
    EXPECT_TRUE(near(f.at(1063, 30), Color4B{0, 0, 0, 255})) << describe(f.at(1063, 30));
    eng::AutoreleasePool::instance().drain();
}

TEST(Gles2Context, ARecreatedContextGetsEveryTextureBackAndDrawsTheSamePicture) {
    glestest::GlSurface surface = glestest::GlSurface::make(kSide, kSide);
    ASSERT_TRUE(surface.ready());
    surface.renderer->setDesignSize(Size(kSide, kSide));
    // These pictures are made outside the fixture, so the test holds their references and releases
    // them itself at the end.
    eng::Texture* first = glestest::makePicture(32, 32, [](int x, int y) { return quadrantColour(x, y, 32, 32); });
    eng::Texture* second = glestest::makePicture(8, 8, [](int x, int) { return Color4B{static_cast<uint8_t>(x * 30), 90, 200, 255}; });
    auto draw = [&] {
        surface.renderer->beginFrame(Color4B{10, 20, 30, 255});
        surface.renderer->drawQuad(*first, Rect(0, 0, 32, 32), Size(32, 32), AffineTransform::translation(4, 4), {},
                                   BlendMode::Alpha, false, false);
        surface.renderer->drawQuad(*second, Rect(0, 0, 8, 8), Size(16, 16), AffineTransform::translation(40, 40),
                                   {}, BlendMode::Alpha, false, false);
        surface.renderer->endFrame();
        return surface.read();
    };
    const glestest::Frame before = draw();
    ASSERT_EQ(surface.renderer->texturesHeld(), 2u);
    const unsigned uploadsBefore = surface.renderer->textureUploads();

    // The context goes (as when the app is sent away and its GL surface destroyed); a new one
    // comes, in which the old names mean nothing.
    surface.context.reset();
    // The new context must exist before recreate() is called, since the renderer makes its GL
    // objects in the current context. The renderer itself lives on and still knows which pictures
    // it held.
    surface.context = eng::EglOffscreen::create(kSide, kSide);
    ASSERT_TRUE(surface.context);
    ASSERT_TRUE(surface.renderer->recreate());
    EXPECT_EQ(surface.renderer->textureUploads(), uploadsBefore + 2) << "both pictures uploaded again at once";
    const glestest::Frame after = draw();
    EXPECT_EQ(surface.renderer->textureUploads(), uploadsBefore + 2) << "none uploaded again on drawing";
    const glestest::FrameDifference d = glestest::compare(before, after);
    EXPECT_EQ(d.worstMean(), 0.0);
    // Guards against two equal but empty frames. The quads cover 32 x 32 + 16 x 16 = 1280 of 4096
    // pixels, or 0.31. The larger one alone gives exactly 0.25 and would fail, so both must be
    // there.
    EXPECT_GT(glestest::inkShare(after, Color4B{10, 20, 30, 255}), 0.25);

    first->release();
    second->release();
    surface.renderer.reset();
    eng::AutoreleasePool::instance().drain();
}

TEST(Gles2Context, APictureDroppedWhileDrawnLeavesTheRendererClean) {
    // Nothing is reset by hand in this test: members are destroyed in reverse order of
    // declaration, so the renderer still goes before its context.
    glestest::GlSurface surface = glestest::GlSurface::make(kSide, kSide);
    ASSERT_TRUE(surface.ready());
    eng::Texture* t = glestest::makePicture(4, 4, [](int, int) { return Color4B{1, 2, 3, 255}; });
    surface.renderer->beginFrame(Color4B{});
    surface.renderer->drawQuad(*t, Rect(0, 0, 4, 4), Size(4, 4), AffineTransform::identity(), {}, BlendMode::Alpha,
                               false, false);
    surface.renderer->endFrame();
    EXPECT_EQ(surface.renderer->texturesHeld(), 1u);
    // This gives up the test's own reference, and the picture lives on until the pool is drained.
    t->release();
    eng::AutoreleasePool::instance().drain();  // the picture goes, and its GL copy with it
    // The renderer must forget a picture when it dies. An entry left behind would make the
    // recreate() below upload from a picture that no longer exists.
    EXPECT_EQ(surface.renderer->texturesHeld(), 0u);
    EXPECT_TRUE(surface.renderer->recreate());
}

TEST(Gles2Context, WithoutACurrentContextNoRendererIsMade) {
    // Whatever an earlier test left current is released first.
    eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Failure is reported as a null pointer, which is what GlSurface::ready() looks for, so
    // callers must check before use.
    EXPECT_EQ(eng::Gles2Renderer::create(Size(64, 64)), nullptr);
    EXPECT_EQ(eng::Gles2Renderer::create(Size(0, 64)), nullptr);
}

}  // namespace
