#pragma once
// What a PNG file says about itself before its pixels: size and pixel layout from the IHDR
// chunk, and whether a tRNS chunk (a transparent colour) comes before the pixel data. Reading
// it costs a few bytes, so a picture's size is known long before its pixels are decoded.

#include <cstddef>
#include <cstdint>

namespace eng {

struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colorType = 0;  // 2: RGB, 6: RGBA, 0/3/4: grey, palette, grey + alpha
    bool interlaced = false;
    bool transparentColor = false;  // a tRNS chunk before the first IDAT

    // Parses `data` (a whole file); false when it is no PNG or its header is damaged.
    static bool read(const uint8_t* data, size_t size, PngHeader& out);
    // 8-bit RGB or RGBA without a transparent colour: the layouts the fast decoder handles.
    bool plainTrueColor() const;
};

}  // namespace eng
