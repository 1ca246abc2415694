#pragma once
// Fills plain-colour triangles whose corners carry their own colours straight into an
// ARGB8888 surface, blended over what is there as SDL's "blend" mode blends. SDL's software
// renderer fills each such triangle through a scratch surface the size of its bounding box,
// which makes a fan of thin wedges (the completion popup's light) cost more than a full-screen
// picture; spans written in place cost only the pixels covered.
//
// Pixels whose centres lie inside a triangle are filled, with the top-left rule on its edges,
// so triangles that share an edge cover each pixel once and a see-through fan shows no seams.

#include <SDL.h>

namespace eng {

struct ShadedCorner {
    float x, y;    // surface pixels, origin top left
    SDL_Color color;  // straight alpha
};

class ShadedTriangleFill {
public:
    // Fills within the surface's clip rectangle; the surface must be ARGB8888.
    explicit ShadedTriangleFill(SDL_Surface* target);
    void fill(const ShadedCorner& a, const ShadedCorner& b, const ShadedCorner& c);
    static bool canFill(const SDL_Surface* surface);

private:
    void blendSpan(int y, int x0, int x1, const float colourAtX0[4], const float colourStep[4]);

    SDL_Surface* target_;
    SDL_Rect clip_;
};

}  // namespace eng
