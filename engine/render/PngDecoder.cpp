/*
 * Decodes an 8-bit RGB or RGBA PNG held in memory into an ARGB8888 surface. decodeArgb() sets up
 * libpng and a MemoryReader, which serves as both input and error store, and decodeInto() does the
 * reading. Failures inside libpng go through onError(), which saves the text and jumps back into
 * decodeInto() for clean-up. Without libpng, decoding reports an error.
 */
#include "engine/render/PngDecoder.h"

#include <SDL.h>

#if WELLBO_HAVE_LIBPNG
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#endif

namespace eng {

#if WELLBO_HAVE_LIBPNG

namespace {

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t at;
    char error[160];
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Since at does not exceed size, the subtraction cannot wrap, as adding length to at could.
    // png_error() does not return, so the copy is skipped.
    if (length > reader->size - reader->at) {
        png_error(png, "file cut short");
    }
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

void onError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<MemoryReader*>(png_get_error_ptr(png));
    // Copied before the jump and cut to 159 characters if longer. libpng requires that this
    // handler not return.
    std::snprintf(reader->error, sizeof(reader->error), "%s", message ? message : "bad PNG data");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Everything between setjmp and a possible longjmp is plain C data, so nothing with a
// destructor is skipped when libpng bails out.
SDL_Surface* decodeInto(png_structp png, png_infop info, MemoryReader& reader) {
    // Both change after setjmp, and without volatile their values would be indeterminate after the
    // jump.
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;
    // Reached again with a nonzero value on error. Either pointer may still be null, which both
    // free calls accept.
    if (setjmp(png_jmpbuf(png))) {
        SDL_free(rows);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, nullptr, nullptr, nullptr);
    // Palette, grey and 16-bit pictures, and those with a transparency chunk, are refused, so the
    // set-up below has just two layouts to handle.
    if (depth != 8 || (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGB_ALPHA) ||
        png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_error(png, "not an 8-bit RGB or RGBA picture");
    }
    png_set_interlace_handling(png);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(png);  // bytes B, G, R, A: ARGB8888 read as little-endian words
    if (colorType == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    if (colorType == PNG_COLOR_TYPE_RGB) {
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    } else {
        png_set_swap_alpha(png);
    }
#endif
    // Must follow the transformations above, so that rows come out at four bytes per pixel to fit
    // the surface.
    png_read_update_info(png, info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
    rows = static_cast<png_bytep*>(SDL_malloc(sizeof(png_bytep) * h));
    if (!surface || !rows) {
        png_error(png, "out of memory");
    }
    for (png_uint_32 y = 0; y < h; ++y) {
        // Rows point straight into the surface and step by its pitch, which may exceed the width
        // in bytes.
        rows[y] = static_cast<png_bytep>(surface->pixels) + y * static_cast<size_t>(surface->pitch);
    }
    png_read_image(png, rows);
    SDL_free(rows);
    return surface;
}

}  // namespace

bool PngDecoder::available() { return true; }

SDL_Surface* PngDecoder::decodeArgb(const uint8_t* data, size_t size, std::string& error) {
    // Null data counts as zero bytes, so the first read fails with "file cut short".
    MemoryReader reader{data, data ? size : 0, 0, {0}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    SDL_Surface* surface = nullptr;
    if (png && info) {
        surface = decodeInto(png, info, reader);
    } else {
        std::snprintf(reader.error, sizeof(reader.error), "out of memory");
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    // The caller's error text is written just on failure; on success it keeps its former value and
    // the surface passes to the caller.
    if (!surface) {
        error = reader.error[0] ? reader.error : "bad PNG data";
    }
    return surface;
}

#else

bool PngDecoder::available() { return false; }

SDL_Surface* PngDecoder::decodeArgb(const uint8_t*, size_t, std::string& error) {
    error = "built without libpng";
    return nullptr;
}

#endif

}  // namespace eng
