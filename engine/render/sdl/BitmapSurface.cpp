#include "engine/render/sdl/BitmapSurface.h"

#include <SDL.h>

#include <cstring>

namespace eng {

void BitmapSurface::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

BitmapSurface::Ptr BitmapSurface::view(Bitmap& pixels) {
    if (pixels.empty()) {
        return Ptr();
    }
    // BGRA32 names the byte order, the same on every machine: the Bitmap's B, G, R, A.
    return Ptr(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), pixels.width(), pixels.height(), 32,
                                                  static_cast<int>(pixels.stride()), SDL_PIXELFORMAT_BGRA32));
}

BitmapSurface::Ptr BitmapSurface::view(const Bitmap& pixels) { return view(const_cast<Bitmap&>(pixels)); }

Bitmap BitmapSurface::copyOf(const SDL_Surface* surface) {
    if (!surface) {
        return Bitmap();
    }
    // SDL's own conversion, so palettes and colour keys (alpha 0) come out as the desktop
    // always drew them.
    Ptr converted(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_BGRA32, 0));
    Bitmap out = converted ? Bitmap::uninitialized(converted->w, converted->h) : Bitmap();
    if (out.empty()) {
        return out;
    }
    const auto* from = static_cast<const uint8_t*>(converted->pixels);
    const size_t rowBytes = static_cast<size_t>(out.width()) * 4;
    for (int y = 0; y < out.height(); ++y) {
        std::memcpy(out.row(y), from + static_cast<size_t>(y) * static_cast<size_t>(converted->pitch), rowBytes);
    }
    return out;
}

}  // namespace eng
