#pragma once
// Where the engine's pictures meet SDL: a Bitmap seen as an SDL surface (for uploads and
// blits, no copy) and an SDL surface of any format copied into a Bitmap (for the desktop's
// screenshots and the tests' pictures). Only the SDL backends and the desktop use it.

#include "engine/render/Bitmap.h"

#include <memory>

struct SDL_Surface;

namespace eng {

class BitmapSurface {
public:
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };
    using Ptr = std::unique_ptr<SDL_Surface, Free>;

    // A surface over the bitmap's own pixels (ARGB8888); it must not outlive the bitmap.
    static Ptr view(Bitmap& pixels);
    static Ptr view(const Bitmap& pixels);  // for reading only
    // A copy of any surface, converted to the engine's layout; empty when it cannot be.
    static Bitmap copyOf(const SDL_Surface* surface);
};

}  // namespace eng
