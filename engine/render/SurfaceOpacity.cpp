/*
 * Scans the alpha bytes of an ARGB8888 picture and stops at the first that is not 255. The surface
 * version answers false for null or another pixel format, which keeps the caller on the blending
 * path.
 */
#include "engine/render/SurfaceOpacity.h"

#include <SDL.h>

#include <cstdint>

namespace eng {

bool everyPixelOpaque(const SDL_Surface* argb) {
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    return everyPixelOpaque(argb->pixels, argb->w, argb->h, static_cast<size_t>(argb->pitch));
}

bool everyPixelOpaque(const void* pixels, int width, int height, size_t pitch) {
    for (int y = 0; y < height; ++y) {
        // Rows are `pitch` bytes apart, which can be more than width * 4, so each row's start is
        // computed from the byte address.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < width; ++x) {
            if ((row[x] & 0xff000000u) != 0xff000000u) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace eng
