// PNG fuzz target: the header reader and the decoder take any bytes; a decoded picture has
// the size its header gave.

#include "engine/render/PngDecoder.h"
#include "engine/render/PngHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PngHeader header;
    if (!eng::PngHeader::read(data, size, header)) return 0;
    // Pictures larger than any the game has would only measure the allocator.
    if (static_cast<long long>(header.width) * header.height > (1 << 22)) return 0;
    std::string error;
    const eng::Bitmap picture = eng::PngDecoder::decode(data, size, error);
    if (picture.empty()) return 0;
    if (picture.width() != header.width || picture.height() != header.height) __builtin_trap();
    return 0;
}
