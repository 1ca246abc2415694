// The engine's pixel buffer: its size limits, its pixel word and its ownership.

#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

using eng::Bitmap;

namespace {

// Checks a Bitmap from outside: which sizes it accepts, how a packed pixel lies in memory, when it
// counts as opaque and what a move leaves behind. A refused size gives an empty bitmap whose
// width, height and stride are all zero. Each test builds its own bitmaps, so none depends on
// another.
TEST(Bitmap, SizesOutOfRangeGiveAnEmptyBitmap) {
    struct Case {
        int w, h;
        bool ok;
    };
    const Case cases[] = {{1, 1, true},  {7, 3, true},  {Bitmap::kMaxSide, 1, true}, {0, 5, false},
                          {5, 0, false}, {-2, 4, false}, {Bitmap::kMaxSide + 1, 1, false}, {1, Bitmap::kMaxSide + 1, false}};
    for (const Case& c : cases) {
        const Bitmap b(c.w, c.h);
        EXPECT_EQ(!b.empty(), c.ok) << c.w << "x" << c.h;
        EXPECT_EQ(b.width(), c.ok ? c.w : 0);
        EXPECT_EQ(b.height(), c.ok ? c.h : 0);
        EXPECT_EQ(b.stride(), c.ok ? static_cast<size_t>(c.w) * 4 : 0u);
    }
}

TEST(Bitmap, StartsTransparentAndStoresPixelsAsBgraBytes) {
    Bitmap b(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.pixel(x, y), 0u);
    b.setPixel(2, 1, Bitmap::pack(10, 20, 30, 40));
    // Alpha is the top byte, then red, green and blue: 40, 10, 20, 30 are 0x28, 0x0a, 0x14, 0x1e.
    EXPECT_EQ(b.pixel(2, 1), 0x280a141eu);
    // Row 1, column 2: one stride of 12 bytes plus 8, so byte 20.
    const uint8_t* p = b.data() + b.stride() + 2 * 4;
    EXPECT_EQ(p[0], 30);  // blue
    EXPECT_EQ(p[1], 20);  // green
    EXPECT_EQ(p[2], 10);  // red
    EXPECT_EQ(p[3], 40);  // alpha
}

TEST(Bitmap, OpacityNeedsEveryPixelFullyOpaque) {
    Bitmap b(4, 4);
    EXPECT_FALSE(b.everyPixelOpaque());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) b.setPixel(x, y, Bitmap::pack(0, 0, 0, 255));
    EXPECT_TRUE(b.everyPixelOpaque());
    // One pixel a single alpha step short is enough to lose opacity.
    b.setPixel(3, 3, Bitmap::pack(255, 255, 255, 254));
    EXPECT_FALSE(b.everyPixelOpaque());
    EXPECT_FALSE(Bitmap().everyPixelOpaque());
}

TEST(Bitmap, MovingHandsOverThePixels) {
    Bitmap a(5, 6);
    a.setPixel(4, 5, Bitmap::pack(1, 2, 3, 4));
    const uint8_t* pixels = a.data();
    Bitmap b(std::move(a));
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.width(), 0);
    // The same address shows that the buffer changed hands and was not copied.
    EXPECT_EQ(b.data(), pixels);
    EXPECT_EQ(b.pixel(4, 5), Bitmap::pack(1, 2, 3, 4));
    Bitmap c(1, 1);
    c = std::move(b);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(c.width(), 5);
    EXPECT_EQ(c.data(), pixels);
}

}  // namespace
