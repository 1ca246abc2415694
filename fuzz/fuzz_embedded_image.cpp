// Embedded-picture fuzz target: base64, then gzip or zlib, then PNG; each step takes any bytes.

#include "engine/render/EmbeddedImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<uint8_t> bytes;
    if (eng::decodeBase64(text, &bytes)) {
        std::vector<uint8_t> inflated;
        eng::inflateData(bytes, &inflated);
    }
    // The raw input as compressed data too, so inflate sees every kind of broken stream.
    std::vector<uint8_t> raw(data, data + size);
    std::vector<uint8_t> inflated;
    eng::inflateData(raw, &inflated);
    eng::decodeEmbeddedImage(text, "fuzz");
    return 0;
}
