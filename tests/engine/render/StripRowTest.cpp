// Which row an edge strip repeats: past an outline, around something crossing the row, in a
// double-size bitmap as in its design-size one, and none where no row within reach will do.

#include "engine/render/Bitmap.h"
#include "engine/render/StripRow.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

constexpr uint32_t kGreen = Bitmap::pack(0, 255, 0, 255);
constexpr uint32_t kDark = Bitmap::pack(20, 60, 20, 255);
constexpr uint32_t kWhite = Bitmap::pack(255, 255, 255, 255);

// A 20 x 40 point picture at `step` pixels a point: green, a two-row dark outline at its foot
// (rows 38, 39), a white cloud over columns 8 .. 11 of rows 10 .. 29.
Bitmap picture(int step) {
    Bitmap b(20 * step, 40 * step);
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const int px = x / step, py = y / step;
            uint32_t c = kGreen;
            if (py >= 38) c = kDark;
            if (py >= 10 && py < 30 && px >= 8 && px < 12) c = kWhite;
            b.setPixel(x, y, c);
        }
    }
    return b;
}

struct RowCase {
    const char* name;
    int start, inward, reachIn, reachOut;
    bool plain;
    int want;
};

TEST(StripRow, ChoosesTheNearestRowTheInsideContinues) {
    const RowCase cases[] = {
        {"the foot's outline is passed", 39, -1, 6, 0, false, 37},
        {"a plain row above the cloud", 14, 1, 24, 24, true, 7},
        {"a plain row below it when none is above", 14, 1, 24, 0, true, 30},
        {"the cloud's own rows continue it", 14, 1, 24, 0, false, 14},
        {"nothing within reach", 39, -1, 1, 0, false, -1},
        {"a start outside the picture", 45, -1, 2, 0, false, -1},
    };
    for (const int step : {1, 2}) {
        const Bitmap pixels = picture(step);
        for (const RowCase& c : cases) {
            StripRowSearch s;
            s.width = 20;
            s.count = 40;
            s.start = c.start;
            s.inward = c.inward;
            s.reachIn = c.reachIn;
            s.reachOut = c.reachOut;
            s.plain = c.plain;
            s.step = step;
            EXPECT_EQ(StripRow::choose(pixels, s), c.want) << c.name << " at " << step << " pixels a point";
        }
    }
}

TEST(StripRow, APictureWiderThanItsBitmapIsNotLookedAt) {
    const Bitmap pixels = picture(1);
    StripRowSearch s;
    s.width = 20;
    s.count = 40;
    s.step = 2;  // a design-size bitmap taken for a double-size one
    s.reachIn = 3;
    EXPECT_EQ(StripRow::choose(pixels, s), -1);
}

}  // namespace
