#pragma once
// Decodes PNG files straight into the engine's Bitmap, with no second conversion pass: the
// game's own layouts through DeflatePngDecoder's quick path, everything else with libpng. Every layout is read: 8-bit RGB and RGBA as they are, and palette, grey, grey + alpha,
// 16-bit and transparent-colour (tRNS) files expanded to 8-bit RGBA, giving the pixels the
// desktop's picture loader gave for them (a transparent colour becomes alpha 0, 16-bit samples
// keep their high byte). Safe to call from any thread: it touches no shared state and reports
// trouble through its return value only (libpng's warnings are dropped).
// Builds without libpng (WELLBO_HAVE_LIBPNG unset) have no decoder: available() is false
// there and every picture file fails to decode with a log line.

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

class PngDecoder {
public:
    static bool available();
    // The decoded picture, or an empty bitmap with `error` set.
    static Bitmap decode(const uint8_t* data, size_t size, std::string& error);
    // The same through libpng alone (the reference the quick path is measured against).
    static Bitmap decodeWithLibpng(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace eng
