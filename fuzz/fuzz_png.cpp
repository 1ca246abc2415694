// PNG fuzz target: the header reader and the fast decoder take any bytes; a decoded picture
// has the size its header gave.

#include "engine/render/PngDecoder.h"
#include "engine/render/PngHeader.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PngHeader header;
    if (!eng::PngHeader::read(data, size, header)) return 0;
    // Pictures larger than any the game has would only measure the allocator.
    if (!header.plainTrueColor() || static_cast<long long>(header.width) * header.height > (1 << 22)) return 0;
    std::string error;
    SDL_Surface* picture = eng::PngDecoder::decodeArgb(data, size, error);
    if (!picture) return 0;
    if (picture->w != header.width || picture->h != header.height) __builtin_trap();
    SDL_FreeSurface(picture);
    return 0;
}
