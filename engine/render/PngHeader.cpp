/*
 * Checks that a byte buffer starts like a PNG and gathers what must be known before decoding. The
 * work goes in one pass from the front: signature, the fixed IHDR chunk, then a hop from chunk to
 * chunk until pixel data starts. plainTrueColor() afterwards judges the gathered fields alone, so
 * it is meaningful only once read() has returned true.
 */
#include "engine/render/PngHeader.h"

#include <cstring>

namespace eng {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Bytes a chunk takes besides its data: 4 + 4 before it and 4 after it.
constexpr size_t kChunkOverhead = 12;  // length, type, CRC
constexpr uint32_t kMaxSide = 1u << 24;

uint32_t bigEndian(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// `chunk` points at the length field, so the type is four bytes further on.
bool isType(const uint8_t* chunk, const char* type) { return std::memcmp(chunk + 4, type, 4) == 0; }

// The PNG standard ties the allowed depths to the colour type: 16-bit palette indices or 4-bit RGB
// do not exist.
bool validLayout(int bitDepth, int colorType) {
    switch (colorType) {
        case 0: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
        case 3: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
        case 2:
        case 4:
        case 6: return bitDepth == 8 || bitDepth == 16;
        default: return false;
    }
}

}  // namespace

bool PngHeader::read(const uint8_t* data, size_t size, PngHeader& out) {
    out = PngHeader();
    // 8 + 12 + 13 = 33 bytes is the least that holds the signature and a whole IHDR, so the fixed
    // offsets below stay inside the buffer.
    if (!data || size < sizeof(kSignature) + kChunkOverhead + 13 ||
        std::memcmp(data, kSignature, sizeof(kSignature)) != 0) {
        return false;
    }
    const uint8_t* ihdr = data + sizeof(kSignature);
    if (bigEndian(ihdr) != 13 || !isType(ihdr, "IHDR")) {
        return false;
    }
    const uint8_t* fields = ihdr + 8;
    const uint32_t w = bigEndian(fields);
    const uint32_t h = bigEndian(fields + 4);
    // The size limit, 16777216 a side, also keeps both casts to int below in range. `out` is
    // filled only after this test, so a rejected header leaves it at its defaults.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || !validLayout(fields[8], fields[9]) ||
        fields[10] != 0 || fields[11] != 0 || fields[12] > 1) {
        return false;
    }
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.bitDepth = fields[8];
    out.colorType = fields[9];
    out.interlaced = fields[12] == 1;
    // The chunks up to the pixel data; tRNS has to come before it.
    size_t at = sizeof(kSignature) + kChunkOverhead + 13;
    // Starts at byte 33. A tRNS chunk with 6 bytes of data moves `at` by 12 + 6 = 18, to the next
    // length field.
    while (at + kChunkOverhead <= size) {
        const uint8_t* chunk = data + at;
        if (isType(chunk, "IDAT") || isType(chunk, "IEND")) {
            break;
        }
        if (isType(chunk, "tRNS")) {
            out.transparentColor = true;
        }
        const uint32_t length = bigEndian(chunk);
        // The loop condition guarantees that this subtraction cannot wrap below zero.
        if (length > size - at - kChunkOverhead) {
            break;  // cut short: the decoder reports it
        }
        at += kChunkOverhead + length;
    }
    return true;
}

bool PngHeader::plainTrueColor() const {
    return bitDepth == 8 && (colorType == 2 || colorType == 6) && !transparentColor;
}

}  // namespace eng
