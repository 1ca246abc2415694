#pragma once
// The quick way through the layouts every picture of the game has: 8-bit RGB or RGBA, not
// interlaced, no transparent colour. The whole file is in memory, so the pixel data is checked
// (chunk CRCs, the zlib checksum) and inflated in one call to libdeflate, about twice as fast
// as zlib's streaming inflate under libpng, and the rows are unfiltered in place and turned
// into the engine's B, G, R, A order in the same pass.
//
// Anything it is not sure of (another layout, a checksum that does not match, data cut short
// or running long, an unknown filter) it declines, and PngDecoder hands the file to libpng, so
// odd and damaged files still get libpng's answer and its error text. Safe on any thread.

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <cstdint>

namespace eng {

class DeflatePngDecoder {
public:
    static bool available();
    // The picture, or an empty bitmap when the file is not one this decoder takes on.
    static Bitmap decode(const uint8_t* data, size_t size);
};

}  // namespace eng
