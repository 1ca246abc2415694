// Plain-colour triangles filled in place: seamless where they meet, clipped to the surface,
// and the same picture SDL's own triangle fill makes.

#include "engine/render/sdl/ShadedTriangleFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

using namespace eng;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Fills triangles straight into small ARGB surfaces and reads single pixels back to judge the
// result. The first test looks for gaps and double cover along shared edges, the second compares
// the fill with SDL's software renderer, and the third tries corners far off the surface or
// without a usable shape. Each surface starts in one known opaque colour, so a pixel that still
// has it counts as not drawn.
SurfacePtr makeSurface(int w, int h, uint32_t argb) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

// The pitch is in bytes and the pixels are four bytes each: with a pitch of 256, pixel (3, 2) is
// at index 2 * 256 / 4 + 3 = 131.
uint32_t pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

// Gives the largest gap in any one channel, alpha included, not a sum: 0xFF336699 against
// 0xFF306499 gives 3.
int channelDifference(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

ShadedCorner at(float x, float y, SDL_Color c) { return ShadedCorner{x, y, c}; }

TEST(ShadedTriangleFill, HalfSeeThroughTrianglesThatShareEdgesCoverEachPixelOnce) {
    // A fan of eight triangles around a centre, and a square cut along its diagonal: any pixel
    // filled twice or missed shows as a different shade of grey.
    auto s = makeSurface(64, 64, 0xFF000000);
    ShadedTriangleFill fill(s.get());
    const SDL_Color grey{255, 255, 255, 128};
    const float cx = 20.3f, cy = 20.7f;
    for (int i = 0; i < 8; ++i) {
        // One triangle's a1 comes from the same expression as the next one's a0, so neighbours get
        // identical rim points and truly share an edge.
        const float a0 = 6.2831853f * i / 8, a1 = 6.2831853f * (i + 1) / 8;
        fill.fill(at(cx, cy, grey), at(cx + 15 * std::cos(a0), cy + 15 * std::sin(a0), grey),
                  at(cx + 15 * std::cos(a1), cy + 15 * std::sin(a1), grey));
    }
    fill.fill(at(40, 40, grey), at(60.5f, 40, grey), at(60.5f, 61, grey));
    fill.fill(at(40, 40, grey), at(60.5f, 61, grey), at(40, 61, grey));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, or 0x80. A second coat would
    // bring it to about 0xC0, and a missed pixel would stay black.
    const uint32_t once = 0xFF808080;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = pixel(s.get(), x, y);
            ASSERT_TRUE(p == once || p == 0xFF000000) << "pixel " << x << "," << y << " is " << std::hex << p;
        }
    }
    EXPECT_EQ(pixel(s.get(), 20, 20), once);     // the fan's centre
    // This pixel's centre is (50.5, 50.5), while the diagonal passes x = 50.5 at y of about 50.76,
    // so the cut runs right through the pixel.
    EXPECT_EQ(pixel(s.get(), 50, 50), once);     // the square's diagonal
    EXPECT_EQ(pixel(s.get(), 40, 40), once);     // its top-left corner pixel is in
    EXPECT_EQ(pixel(s.get(), 59, 60), once);
    EXPECT_EQ(pixel(s.get(), 39, 50), 0xFF000000u);  // nothing left of it
    EXPECT_EQ(pixel(s.get(), 60, 50), 0xFF000000u);  // a centre on the right edge is left out
}

TEST(ShadedTriangleFill, MatchesSdlsOwnFillInsideTheTriangles) {
    struct Case {
        const char* what;
        ShadedCorner a, b, c;
    };
    const SDL_Color red{255, 0, 0, 200}, green{0, 255, 0, 90}, blue{0, 0, 255, 255}, clear{255, 240, 160, 0};
    const Case cases[] = {
        {"shaded corners", at(10, 10, red), at(100, 30, green), at(40, 110, blue)},
        {"fading to nothing", at(64, 64, red), at(120, 10, clear), at(120, 118, clear)},
        {"wound the other way", at(40, 110, blue), at(100, 30, green), at(10, 10, red)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fills blend over the same colour, which also serves below as the mark of an
        // untouched pixel.
        auto ours = makeSurface(128, 128, 0xFF336699);
        auto sdls = makeSurface(128, 128, 0xFF336699);
        ShadedTriangleFill(ours.get()).fill(c.a, c.b, c.c);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdls.get());
        ASSERT_NE(r, nullptr);
        const SDL_Vertex v[3] = {{{c.a.x, c.a.y}, c.a.color, {0, 0}}, {{c.b.x, c.b.y}, c.b.color, {0, 0}},
                                 {{c.c.x, c.c.y}, c.c.color, {0, 0}}};
        // Without a texture, SDL_RenderGeometry takes the renderer's draw blend mode, which starts
        // as no blending, so the half-transparent corners would overwrite the background.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
        // SDL may queue its drawing, so it is flushed before the surface's pixels are read.
        SDL_RenderFlush(r);
        SDL_DestroyRenderer(r);
        int worst = 0, compared = 0, filled = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                // Pixels a little inside on both pictures: edges may be decided either way.
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // A pixel is compared only if its whole 3 x 3 neighbourhood was drawn by
                        // SDL. Clamping keeps the lookups on the surface, so at x = 0 the column
                        // to the left is column 0 again.
                        const int nx = std::clamp(x + dx, 0, 127), ny = std::clamp(y + dy, 0, 127);
                        inside = inside && pixel(sdls.get(), nx, ny) != 0xFF336699u;
                    }
                // Counted before the skip below, so our edge pixels are included and the total
                // should exceed the compared ones.
                filled += pixel(ours.get(), x, y) != 0xFF336699u;
                if (!inside) continue;
                ++compared;
                worst = std::max(worst, channelDifference(pixel(ours.get(), x, y), pixel(sdls.get(), x, y)));
            }
        }
        // With nothing compared, worst would stay 0 and pass, so a minimum number of pixels is
        // required.
        EXPECT_GT(compared, 1000);
        EXPECT_GT(filled, compared);
        EXPECT_LE(worst, 4);
    }
}

TEST(ShadedTriangleFill, StaysInsideTheSurfaceAndIgnoresBrokenTriangles) {
    auto s = makeSurface(32, 32, 0xFF000000);
    ShadedTriangleFill fill(s.get());
    const SDL_Color white{255, 255, 255, 255};
    // The left edge runs from (-50, -50) to (40, 90). At the centre of row 31, y = 31.5, it is at
    // x = -50 + 90 * 81.5 / 140, about 2.39, so centre 1.5 is outside and centre 2.5 inside.
    fill.fill(at(-50, -50, white), at(80, -10, white), at(40, 90, white));  // beyond three sides
    EXPECT_EQ(pixel(s.get(), 1, 31), 0xFF000000u);                          // outside its left edge
    EXPECT_EQ(pixel(s.get(), 2, 31), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(s.get(), 16, 16), 0xFFFFFFFFu);
    auto untouched = makeSurface(32, 32, 0xFF000000);
    ShadedTriangleFill quiet(untouched.get());
    const float nan = std::nanf("");
    // Ordered comparisons with NaN are false, so a bounds check written as a rejection would let
    // this corner through.
    quiet.fill(at(nan, 0, white), at(30, 0, white), at(0, 30, white));
    quiet.fill(at(0, 0, white), at(10, 10, white), at(20, 20, white));  // no area
    // Multiplying two such coordinates overflows a float, whose limit is about 3.4e38, and even
    // one of them is far beyond an int.
    quiet.fill(at(1e30f, 0, white), at(-1e30f, 5, white), at(0, 1e30f, white));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(pixel(untouched.get(), x, y), 0xFF000000u) << x << "," << y;
}

}  // namespace
