/*
 * Looks for the pixel row nearest to a starting row that can be repeated as an edge strip. choose
 * checks that the search area fits the bitmap and walks outwards from the start; qualifies then
 * asks whether a candidate and the two rows further inside look alike. Pixels are compared with a
 * small tolerance per channel, at one sample for each picture point.
 */
#include "engine/render/StripRow.h"

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace eng {

namespace {

// Channel levels two pixels may differ by and still count as the same paint (a sky's gentle
// gradient, a picture's compression noise).
constexpr int kSamePaint = 8;

bool samePaint(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Each of the four bytes is compared alone, so alpha counts too: a difference of 8 passes,
        // 9 fails.
        const int ca = static_cast<int>((a >> shift) & 0xffu);
        const int cb = static_cast<int>((b >> shift) & 0xffu);
        if (std::abs(ca - cb) > kSamePaint) return false;
    }
    return true;
}

}  // namespace

bool StripRow::rowsAlike(const Bitmap& pixels, const StripRowSearch& s, int a, int b) {
    const uint32_t* rowA = pixels.row(a * s.step) + s.left * s.step;
    const uint32_t* rowB = pixels.row(b * s.step) + s.left * s.step;
    for (int x = 0; x < s.width * s.step; x += s.step) {
        if (!samePaint(rowA[x], rowB[x])) return false;
    }
    return true;
}

bool StripRow::rowPlain(const Bitmap& pixels, const StripRowSearch& s, int row) {
    const uint32_t* line = pixels.row(row * s.step) + s.left * s.step;
    // Every sample is held against the leftmost one and not its neighbour, so a slow gradient
    // can't drift further than the tolerance.
    for (int x = s.step; x < s.width * s.step; x += s.step) {
        if (!samePaint(line[0], line[x])) return false;
    }
    return true;
}

bool StripRow::qualifies(const Bitmap& pixels, const StripRowSearch& s, int row) {
    const int next = row + s.inward;
    const int after = next + s.inward;
    const int last = s.first + s.count - 1;
    // Must precede the pixel reads, as choose doesn't limit start or reach. With rows 0 to 9 and
    // inward +1, row 7 passes (7, 8, 9) and row 8 fails.
    if (std::min({row, next, after}) < s.first || std::max({row, next, after}) > last) return false;
    if (s.plain && !rowPlain(pixels, s, row)) return false;
    return rowsAlike(pixels, s, row, next) && rowsAlike(pixels, s, next, after);
}

int StripRow::choose(const Bitmap& pixels, const StripRowSearch& s) {
    const bool fits = s.width > 0 && s.count > 0 && s.left >= 0 && s.first >= 0 && s.step >= 1 &&
                      (s.left + s.width) * s.step <= pixels.width() && (s.first + s.count) * s.step <= pixels.height();
    if (!fits) return -1;
    // Nearest first, inward before outward at the same distance.
    for (int step = 0; step <= std::max(s.reachIn, s.reachOut); ++step) {
        // With start 5, inward +1, reachIn 2 and reachOut 1 the order is 5, 6, 4, 7.
        if (step <= s.reachIn && qualifies(pixels, s, s.start + step * s.inward)) return s.start + step * s.inward;
        if (step > 0 && step <= s.reachOut && qualifies(pixels, s, s.start - step * s.inward))
            return s.start - step * s.inward;
    }
    return -1;
}

}  // namespace eng
