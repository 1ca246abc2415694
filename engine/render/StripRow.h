#pragma once
// Which of a picture's pixel rows an edge strip repeats. Painted backgrounds often end in a
// row or two of outline, or have a cloud or a shelf crossing the row where a strip would
// start; repeating that row draws a dark band or a bright column all the way to the window's
// edge. The chosen row is the nearest one, from where the strip would start, that the rows
// further inside continue (no outline) and, where asked, that is one plain colour across
// (nothing crossing it).

#include <cstdint>

namespace eng {

class Bitmap;

// Columns and rows are counted in picture points; a bitmap of a double-size file has `step`
// pixels a point, and each point's row is read at its first pixel row.
struct StripRowSearch {
    int left = 0, width = 0;   // the picture's columns
    int first = 0, count = 0;  // its rows: first .. first + count - 1
    int start = 0;             // the row the strip would repeat
    int inward = 1;            // +1: the picture's inside lies at higher rows (a top strip)
    int reachIn = 0;           // rows the choice may move inward (the strip then covers them)
    int reachOut = 0;          // and outward (rows the strip would have covered then show)
    bool plain = false;        // the row must be one colour across
    int step = 1;              // bitmap pixels a point
};

class StripRow {
public:
    // The row to repeat, or -1 when no row within reach qualifies.
    static int choose(const Bitmap& pixels, const StripRowSearch& search);

private:
    static bool qualifies(const Bitmap& pixels, const StripRowSearch& search, int row);
    static bool rowsAlike(const Bitmap& pixels, const StripRowSearch& search, int a, int b);
    static bool rowPlain(const Bitmap& pixels, const StripRowSearch& search, int row);
};

}  // namespace eng
