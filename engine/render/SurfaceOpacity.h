#pragma once
// Whether an ARGB8888 picture is fully opaque, so the renderer may copy it without blending.

#include <cstddef>

struct SDL_Surface;

namespace eng {

bool everyPixelOpaque(const SDL_Surface* argb);
// The same on bare ARGB8888 rows (for decode workers, which leave SDL's shared pixel-format
// records alone).
bool everyPixelOpaque(const void* pixels, int width, int height, size_t pitch);

}  // namespace eng
