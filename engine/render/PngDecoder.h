#pragma once
// Decodes 8-bit RGB and RGBA PNG files straight into the engine's pixel layout (ARGB8888),
// with no second conversion pass. The pixels are exactly those SDL_image gives for such
// files after conversion. Safe to call from any thread: it touches no shared state and
// reports trouble through its return value only (libpng's warnings are dropped).
// Builds without libpng (WELLBO_HAVE_LIBPNG unset, as in the ndk-build) have no fast decoder:
// available() is false there and every picture goes through SDL_image.

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace eng {

class PngDecoder {
public:
    static bool available();
    // A new ARGB8888 surface, or nullptr with `error` set. Only for files whose header says
    // PngHeader::plainTrueColor().
    static SDL_Surface* decodeArgb(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace eng
