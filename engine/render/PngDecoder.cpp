/*
 * Decodes a PNG held in memory, trying the quick decoder first and falling back to libpng when
 * that returns an empty bitmap. On the libpng path a MemoryReader serves as both the input stream
 * and the place for the error text. Errors leave libpng by longjmp back into decodeInto, which
 * reports false, and decodeWithLibpng then cleans up and hands the text to the caller.
 */
#include "engine/render/PngDecoder.h"

#include "engine/render/DeflatePngDecoder.h"

#if WELLBO_HAVE_LIBPNG
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

namespace eng {

#if WELLBO_HAVE_LIBPNG

namespace {

// Shared with libpng's callbacks as a plain pointer, so it must outlive the png struct. `at` never
// passes `size`.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t at;
    char error[160];
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Compared by subtraction, as at + length could overflow. png_error does not return, so the
    // copy below stays within the data.
    if (length > reader->size - reader->at) {
        png_error(png, "file cut short");
    }
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

void onError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<MemoryReader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof(reader->error), "%s", message ? message : "bad PNG data");
    // libpng requires an error handler not to return; this lands in decodeInto's setjmp branch.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Asks libpng for 8-bit samples in the order B, G, R, A whatever the file holds.
void requestBgra(png_structp png, png_infop info, int depth, int colorType) {
    if (colorType == PNG_COLOR_TYPE_PALETTE || depth < 8 || png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_expand(png);  // palette to RGB, small grey to 8 bits, transparent colour to alpha
    }
    // Keeps the high byte of each sample: 0xABCD becomes 0xAB.
    if (depth == 16) {
        png_set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
    png_set_bgr(png);
    // Files without alpha (after the expansion above) get an opaque fourth byte.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
}

// Everything between setjmp and a possible longjmp is plain C data or lives in the caller's
// frame, so nothing with a destructor is skipped when libpng bails out.
bool decodeInto(png_structp png, png_infop info, MemoryReader& reader, Bitmap& out) {
    // Volatile because it changes after setjmp; otherwise its value after a longjmp would be
    // indeterminate. It is still null if the failure comes before the allocation, and free accepts
    // that.
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        std::free(rows);
        return false;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, nullptr, nullptr, nullptr);
    // Checked before anything is allocated from the sizes the file claims.
    if (w > static_cast<png_uint_32>(Bitmap::kMaxSide) || h > static_cast<png_uint_32>(Bitmap::kMaxSide)) {
        png_error(png, "picture too large");
    }
    requestBgra(png, info, depth, colorType);
    // Must follow the requests above, so that the row size below describes the converted pixels.
    png_read_update_info(png, info);
    // The rows are written straight into the bitmap at four bytes a pixel, so a width of 100 must
    // give exactly 400 bytes; a longer row would overrun it.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) {
        png_error(png, "unexpected pixel layout");
    }
    out = Bitmap::uninitialized(static_cast<int>(w), static_cast<int>(h));
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (out.empty() || !rows) {
        png_error(png, "out of memory");
    }
    for (png_uint_32 y = 0; y < h; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(out.row(static_cast<int>(y)));
    }
    png_read_image(png, rows);
    std::free(rows);
    return true;
}

}  // namespace

bool PngDecoder::available() { return true; }

Bitmap PngDecoder::decode(const uint8_t* data, size_t size, std::string& error) {
    Bitmap quick = DeflatePngDecoder::decode(data, size);
    // A file the quick path turns down is not an error yet; only libpng's verdict sets the text.
    // The move is needed because a conditional expression would otherwise copy the bitmap.
    return quick.empty() ? decodeWithLibpng(data, size, error) : std::move(quick);
}

Bitmap PngDecoder::decodeWithLibpng(const uint8_t* data, size_t size, std::string& error) {
    // Null data counts as an empty file, so the first read fails as cut short.
    MemoryReader reader{data, data ? size : 0, 0, {0}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Bitmap out;
    bool decoded = false;
    if (png && info) {
        decoded = decodeInto(png, info, reader, out);
    } else {
        std::snprintf(reader.error, sizeof(reader.error), "out of memory");
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    if (!decoded) {
        // A failure midway can leave some rows filled; the caller gets an empty bitmap instead of
        // a partial picture.
        out = Bitmap();
    }
    if (out.empty()) {
        error = reader.error[0] ? reader.error : "bad PNG data";
    }
    return out;
}

#else

bool PngDecoder::available() { return false; }

Bitmap PngDecoder::decode(const uint8_t*, size_t, std::string& error) {
    error = "built without libpng";
    return Bitmap();
}

// Goes through decode for the same error text and empty bitmap.
Bitmap PngDecoder::decodeWithLibpng(const uint8_t* data, size_t size, std::string& error) {
    return decode(data, size, error);
}

#endif

}  // namespace eng
