#include "engine/render/sdl/ShadedTriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace eng {

namespace {

// Twice the signed area of (a, b, p): which side of the edge a -> b the point p lies on.
float edge(const ShadedCorner& a, const ShadedCorner& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Whether an edge owns the pixels exactly on it: its top edge (horizontal, the inside below)
// and its left edges, for a triangle wound so that its area is positive.
bool ownsItsPixels(const ShadedCorner& a, const ShadedCorner& b) {
    const float dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x > a.x);
}

// x / 255, rounded, exact for 0 <= x <= 65535.
uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

uint32_t over(uint32_t src, uint32_t dst, uint32_t alpha) { return div255(src * alpha + dst * (255 - alpha)); }

// A colour channel in 16.16 fixed point, kept within 0 .. 255 (steps can overshoot by a hair).
uint32_t channelOf(int32_t fixed) { return static_cast<uint32_t>(std::clamp(fixed + 0x8000, 0, 255 << 16) >> 16); }

}  // namespace

ShadedTriangleFill::ShadedTriangleFill(SDL_Surface* target) : target_(target) {
    SDL_GetClipRect(target_, &clip_);
}

bool ShadedTriangleFill::canFill(const SDL_Surface* surface) {
    return surface && surface->format && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && surface->pixels;
}

namespace {

// Four pixels side by side: each lane one pixel's channel, in 16.16 fixed point or as 0 .. 255.
typedef int32_t Lanes __attribute__((vector_size(16)));
typedef uint32_t Words __attribute__((vector_size(16)));

Lanes div255(Lanes x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// channelOf() on four pixels at once.
Lanes channelsOf(Lanes fixed) {
    Lanes v = fixed + 0x8000;
    v &= ~(v < 0);                                     // below 0: 0
    const Lanes top = Lanes{255 << 16, 255 << 16, 255 << 16, 255 << 16};
    const Lanes over = v > top;
    v = (v & ~over) | (top & over);                    // above 255: 255
    return v >> 16;
}

Lanes over(Lanes src, Lanes dst, Lanes alpha) { return div255(src * alpha + dst * (255 - alpha)); }

// The same sixteen bytes seen as the other lane type.
template <class To, class From>
To sameBits(From from) {
    static_assert(sizeof(To) == sizeof(From), "lanes of one size");
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace

void ShadedTriangleFill::blendSpan(int y, int x0, int x1, const float colourAtX0[4], const float colourStep[4]) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
    int32_t c[4], step[4];
    for (int k = 0; k < 4; ++k) {
        c[k] = static_cast<int32_t>(std::lround(colourAtX0[k] * 65536.0f));
        step[k] = static_cast<int32_t>(std::lround(colourStep[k] * 65536.0f));
    }
    // Four pixels a step, with the same integer sums as the one-pixel loop below (so the same
    // picture): a ray of the completion popup covers a third of the screen.
    int x = x0;
    if (x1 - x0 >= 4) {
        Lanes lane[4], stride[4];
        for (int k = 0; k < 4; ++k) {
            lane[k] = Lanes{c[k], c[k] + step[k], c[k] + 2 * step[k], c[k] + 3 * step[k]};
            stride[k] = Lanes{4 * step[k], 4 * step[k], 4 * step[k], 4 * step[k]};
        }
        for (; x + 4 <= x1; x += 4) {
            Words d;
            std::memcpy(&d, row + x, sizeof d);
            const Lanes alpha = channelsOf(lane[3]);
            const Lanes dstA = sameBits<Lanes>(d >> 24), dstR = sameBits<Lanes>((d >> 16) & 0xFF),
                        dstG = sameBits<Lanes>((d >> 8) & 0xFF), dstB = sameBits<Lanes>(d & 0xFF);
            const Words outA = sameBits<Words>(alpha + div255(dstA * (255 - alpha)));
            const Words r = sameBits<Words>(over(channelsOf(lane[0]), dstR, alpha));
            const Words g = sameBits<Words>(over(channelsOf(lane[1]), dstG, alpha));
            const Words b = sameBits<Words>(over(channelsOf(lane[2]), dstB, alpha));
            const Words blended = (outA << 24) | (r << 16) | (g << 8) | b;
            const Words shown = sameBits<Words>(alpha > 0);
            const Words out = (blended & shown) | (d & ~shown);
            std::memcpy(row + x, &out, sizeof out);
            for (int k = 0; k < 4; ++k) lane[k] += stride[k];
        }
        for (int k = 0; k < 4; ++k) c[k] = lane[k][0];
    }
    for (; x < x1; ++x) {
        const uint32_t alpha = channelOf(c[3]);
        if (alpha > 0) {
            const uint32_t d = row[x];
            const uint32_t outA = alpha + div255((d >> 24) * (255 - alpha));
            row[x] = (outA << 24) | (over(channelOf(c[0]), (d >> 16) & 0xFF, alpha) << 16) |
                     (over(channelOf(c[1]), (d >> 8) & 0xFF, alpha) << 8) | over(channelOf(c[2]), d & 0xFF, alpha);
        }
        for (int k = 0; k < 4; ++k) c[k] += step[k];
    }
}

void ShadedTriangleFill::fill(const ShadedCorner& a0, const ShadedCorner& b0, const ShadedCorner& c0) {
    ShadedCorner a = a0, b = b0, c = c0;
    float area = edge(a, b, c.x, c.y);
    if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) return;  // degenerate, or out of all range
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    const float left = std::min({a.x, b.x, c.x}), right = std::max({a.x, b.x, c.x});
    // Rows and columns of pixel centres the triangle can reach, within the clip rectangle.
    const auto within = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    const int y0 = within(std::ceil(top - 0.5f), clip_.y, clip_.y + clip_.h);
    const int y1 = within(std::floor(bottom - 0.5f) + 1, clip_.y, clip_.y + clip_.h);
    const int xMin = within(std::ceil(left - 0.5f), clip_.x, clip_.x + clip_.w);
    const int xMax = within(std::floor(right - 0.5f) + 1, clip_.x, clip_.x + clip_.w);
    if (y0 >= y1 || xMin >= xMax) return;
    // The colour is a plane over the triangle: its value at a pixel from the barycentric weights.
    const ShadedCorner* corners[3] = {&a, &b, &c};
    const ShadedCorner* opposite[3][2] = {{&b, &c}, {&c, &a}, {&a, &b}};
    const bool owns[3] = {ownsItsPixels(b, c), ownsItsPixels(c, a), ownsItsPixels(a, b)};
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The span of this row inside all three edges.
        float spanLeft = static_cast<float>(xMin), spanRight = static_cast<float>(xMax);
        bool empty = false;
        for (int e = 0; e < 3 && !empty; ++e) {
            const ShadedCorner& p = *opposite[e][0];
            const ShadedCorner& q = *opposite[e][1];
            const float dy = q.y - p.y;
            if (dy == 0) {
                const float w = edge(p, q, 0, py);  // same for every x on the row
                empty = w < 0 || (w == 0 && !owns[e]);
                continue;
            }
            const float crossing = p.x + (py - p.y) * (q.x - p.x) / dy - 0.5f;  // pixel index at the edge
            // Inside lies to the right of an edge going up (dy < 0) and to the left of one going down.
            if (dy < 0) {
                spanLeft = std::max(spanLeft, owns[e] ? std::ceil(crossing) : std::floor(crossing) + 1);
            } else {
                spanRight = std::min(spanRight, owns[e] ? std::floor(crossing) + 1 : std::ceil(crossing));
            }
        }
        if (empty || spanLeft >= spanRight) continue;
        const int x0 = static_cast<int>(spanLeft), x1 = static_cast<int>(spanRight);
        const float px = static_cast<float>(x0) + 0.5f;
        float atX0[4] = {0, 0, 0, 0}, step[4] = {0, 0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const ShadedCorner& p = *opposite[k][0];
            const ShadedCorner& q = *opposite[k][1];
            const float weight = edge(p, q, px, py) / area;
            const float weightStep = -(q.y - p.y) / area;
            const SDL_Color& col = corners[k]->color;
            const float channel[4] = {float(col.r), float(col.g), float(col.b), float(col.a)};
            for (int ch = 0; ch < 4; ++ch) {
                atX0[ch] += weight * channel[ch];
                step[ch] += weightStep * channel[ch];
            }
        }
        blendSpan(y, x0, x1, atX0, step);
    }
}

}  // namespace eng
