#pragma once
// Whether an ARGB8888 picture is fully opaque, so the renderer may copy it without blending.

struct SDL_Surface;

namespace eng {

bool everyPixelOpaque(const SDL_Surface* argb);

}  // namespace eng
