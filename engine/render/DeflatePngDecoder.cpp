#include "engine/render/DeflatePngDecoder.h"

#if WELLBO_HAVE_LIBDEFLATE
#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace eng {

#if WELLBO_HAVE_LIBDEFLATE

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Deflate cannot pack more than about 1032 bytes into one; a header asking for more pixels
// than its data could hold is declined before anything that size is allocated.
constexpr size_t kMostInflation = 1100;

uint32_t bigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

bool isType(const uint8_t* chunk, const char* type) { return std::memcmp(chunk + 4, type, 4) == 0; }

struct Layout {
    int width = 0;
    int height = 0;
    int channels = 0;  // 3 for RGB, 4 for RGBA
};

// One chunk: its length, type, data and CRC lie within the file.
struct Chunk {
    const uint8_t* start = nullptr;  // the length field
    uint32_t length = 0;
    const uint8_t* data() const { return start + 8; }
    bool crcMatches() const { return libdeflate_crc32(0, start + 4, length + 4) == bigEndian(start + 8 + length); }
};

bool nextChunk(const uint8_t* data, size_t size, size_t& at, Chunk& chunk) {
    if (size - at < 12) return false;
    chunk.start = data + at;
    chunk.length = bigEndian(chunk.start);
    if (chunk.length > size - at - 12) return false;
    at += 12 + static_cast<size_t>(chunk.length);
    return true;
}

bool readLayout(const Chunk& header, Layout& layout) {
    if (!isType(header.start, "IHDR") || header.length != 13 || !header.crcMatches()) return false;
    const uint8_t* h = header.data();
    const uint32_t width = bigEndian(h), height = bigEndian(h + 4);
    const uint8_t depth = h[8], colorType = h[9], compression = h[10], filter = h[11], interlace = h[12];
    if (width == 0 || height == 0 || width > static_cast<uint32_t>(Bitmap::kMaxSide) ||
        height > static_cast<uint32_t>(Bitmap::kMaxSide)) {
        return false;
    }
    if (depth != 8 || (colorType != 2 && colorType != 6) || compression != 0 || filter != 0 || interlace != 0) {
        return false;
    }
    layout = {static_cast<int>(width), static_cast<int>(height), colorType == 6 ? 4 : 3};
    return true;
}

// The zlib stream of the IDAT chunks, which must follow each other; a transparent colour
// (tRNS) or any damaged chunk before them sends the file to libpng.
bool gatherPixelData(const uint8_t* data, size_t size, size_t at, std::vector<uint8_t>& joined,
                     const uint8_t*& stream, size_t& streamSize) {
    Chunk chunk;
    int pieces = 0;
    while (nextChunk(data, size, at, chunk)) {
        if (isType(chunk.start, "IDAT")) {
            if (!chunk.crcMatches()) return false;
            if (pieces == 0) {
                stream = chunk.data();
                streamSize = chunk.length;
            } else {
                if (pieces == 1) joined.assign(stream, stream + streamSize);
                joined.insert(joined.end(), chunk.data(), chunk.data() + chunk.length);
            }
            ++pieces;
            continue;
        }
        if (pieces > 0) break;
        if (isType(chunk.start, "tRNS") || isType(chunk.start, "IEND")) return false;
    }
    if (pieces == 0) return false;
    if (pieces > 1) {
        stream = joined.data();
        streamSize = joined.size();
    }
    return true;
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One decompressor per thread: the decode workers and the main thread each keep theirs.
libdeflate_decompressor* threadDecompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(libdeflate_alloc_decompressor());
    return decompressor.get();
}

uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Four bytes added lane by lane, no carry from one into the next.
uint32_t addBytes(uint32_t x, uint32_t y) { return ((x & 0x7f7f7f7fu) + (y & 0x7f7f7f7fu)) ^ ((x ^ y) & 0x80808080u); }

// Four bytes averaged lane by lane, rounded down: (x + y) >> 1 without leaving the byte.
uint32_t averageBytes(uint32_t x, uint32_t y) { return (x & y) + (((x ^ y) >> 1) & 0x7f7f7f7fu); }

// Sixteen bytes at a time (GCC and Clang vector types: SSE2 here, NEON on a phone).
typedef uint8_t Bytes16 __attribute__((vector_size(16)));

// The Up filter, the one most rows of the game's pictures use.
void addRowAbove(uint8_t* row, const uint8_t* above, size_t bytes) {
    size_t i = 0;
    for (; i + 16 <= bytes; i += 16) {
        Bytes16 a, b;
        std::memcpy(&a, row + i, 16);
        std::memcpy(&b, above + i, 16);
        a += b;
        std::memcpy(row + i, &a, 16);
    }
    for (; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
}

// A pixel's four samples side by side, widened so the Paeth sums cannot overflow.
typedef int16_t Samples4 __attribute__((vector_size(8)));

template <int Channels>
Samples4 samplesAt(const uint8_t* p) {
    if constexpr (Channels == 4) return Samples4{p[0], p[1], p[2], p[3]};
    return Samples4{p[0], p[1], p[2], 0};
}

Samples4 absolute(Samples4 x) {
    const Samples4 sign = x >> 15;
    return (x ^ sign) - sign;
}

// Paeth with a pixel's samples at once (each pixel needs the one before it finished).
template <int Channels>
void paethRow(uint8_t* row, const uint8_t* above, size_t bytes) {
    const uint8_t none[4] = {0, 0, 0, 0};
    Samples4 left = {0, 0, 0, 0}, upLeft = {0, 0, 0, 0};
    for (size_t i = 0; i < bytes; i += Channels) {
        const Samples4 up = samplesAt<Channels>(above ? above + i : none);
        const Samples4 pa = absolute(up - upLeft), pb = absolute(left - upLeft), pc = absolute(left + up - upLeft - upLeft);
        const Samples4 takeLeft = (pa <= pb) & (pa <= pc);
        const Samples4 takeUp = ~takeLeft & (pb <= pc);
        const Samples4 predicted = (left & takeLeft) | (up & takeUp) | (upLeft & ~(takeLeft | takeUp));
        const Samples4 value = (samplesAt<Channels>(row + i) + predicted) & 0xff;
        for (int k = 0; k < Channels; ++k) row[i + k] = static_cast<uint8_t>(value[k]);
        left = value;
        upLeft = up;
    }
}

// The filters on four-byte pixels: a whole pixel per step (the rows of almost every picture
// of the game are of this kind).
bool unfilterRgbaRow(uint8_t filter, uint8_t* __restrict row, const uint8_t* __restrict above, size_t bytes) {
    switch (filter) {
        case 0:
            return true;
        case 1: {
            uint32_t left = 0;
            for (size_t i = 0; i < bytes; i += 4) store32(row + i, left = addBytes(load32(row + i), left));
            return true;
        }
        case 2:
            if (above) addRowAbove(row, above, bytes);
            return true;
        case 3: {
            uint32_t left = 0;
            for (size_t i = 0; i < bytes; i += 4) {
                const uint32_t up = above ? load32(above + i) : 0;
                store32(row + i, left = addBytes(load32(row + i), averageBytes(left, up)));
            }
            return true;
        }
        case 4:
            paethRow<4>(row, above, bytes);
            return true;
        default:
            return false;
    }
}

// Undoes one row's filter in place; `above` is the row before, already undone (or null).
template <int Channels>
bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
    if constexpr (Channels == 4) return unfilterRgbaRow(filter, row, above, bytes);
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = Channels; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - Channels]);
            return true;
        case 2:
            if (above) addRowAbove(row, above, bytes);
            return true;
        case 3:
            for (size_t i = 0; i < bytes; ++i) {
                const int left = i >= Channels ? row[i - Channels] : 0;
                const int up = above ? above[i] : 0;
                row[i] = static_cast<uint8_t>(row[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            paethRow<Channels>(row, above, bytes);
            return true;
        default:
            return false;
    }
}

// R, G, B(, A) bytes to the engine's B, G, R, A.
template <int Channels>
void toEngineOrder(const uint8_t* __restrict source, uint32_t* __restrict out, int width) {
    if constexpr (Channels == 4) {
        for (int x = 0; x < width; ++x) {
            const uint32_t v = load32(source + 4 * x);  // A B G R read little-endian
            out[x] = (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        }
    } else {
        for (int x = 0; x < width; ++x, source += 3) out[x] = Bitmap::pack(source[0], source[1], source[2], 0xff);
    }
}

template <int Channels>
bool unfilterInto(uint8_t* raw, const Layout& layout, Bitmap& out) {
    const size_t rowBytes = static_cast<size_t>(layout.width) * Channels;
    const uint8_t* above = nullptr;
    for (int y = 0; y < layout.height; ++y) {
        uint8_t* line = raw + static_cast<size_t>(y) * (rowBytes + 1);
        if (!unfilterRow<Channels>(line[0], line + 1, above, rowBytes)) return false;
        toEngineOrder<Channels>(line + 1, out.row(y), layout.width);
        above = line + 1;
    }
    return true;
}

}  // namespace

bool DeflatePngDecoder::available() { return true; }

Bitmap DeflatePngDecoder::decode(const uint8_t* data, size_t size) {
    if (!data || size < sizeof(kSignature) || std::memcmp(data, kSignature, sizeof(kSignature)) != 0) return {};
    size_t at = sizeof(kSignature);
    Chunk header;
    Layout layout;
    if (!nextChunk(data, size, at, header) || !readLayout(header, layout)) return {};
    std::vector<uint8_t> joined;
    const uint8_t* stream = nullptr;
    size_t streamSize = 0;
    if (!gatherPixelData(data, size, at, joined, stream, streamSize)) return {};
    const size_t rawSize = static_cast<size_t>(layout.height) * (static_cast<size_t>(layout.width) * layout.channels + 1);
    if (rawSize / kMostInflation > streamSize) return {};
    libdeflate_decompressor* decompressor = threadDecompressor();
    std::unique_ptr<uint8_t[]> raw(new (std::nothrow) uint8_t[rawSize]);
    if (!decompressor || !raw) return {};
    size_t inflated = 0;
    if (libdeflate_zlib_decompress(decompressor, stream, streamSize, raw.get(), rawSize, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != rawSize) {
        return {};
    }
    Bitmap out = Bitmap::uninitialized(layout.width, layout.height);
    if (out.empty()) return {};
    const bool undone = layout.channels == 4 ? unfilterInto<4>(raw.get(), layout, out) : unfilterInto<3>(raw.get(), layout, out);
    return undone ? std::move(out) : Bitmap();
}

#else

bool DeflatePngDecoder::available() { return false; }

Bitmap DeflatePngDecoder::decode(const uint8_t*, size_t) { return {}; }

#endif

}  // namespace eng
