/*
 * Allocates, moves, checks and blends 32-bit pictures. A bitmap either owns its pixels or has no
 * pixels and zero sides; construction and moves both keep to this, so loops over an empty one do
 * nothing.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <new>
#include <utility>

namespace eng {

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, true) {}

Bitmap Bitmap::uninitialized(int width, int height) { return Bitmap(width, height, false); }

Bitmap::Bitmap(int width, int height, bool zeroed) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    // At most 65536 * 16384 bytes, 1 GiB, which fits even a 32-bit size_t.
    const size_t bytes = stride * static_cast<size_t>(height);
    pixels_.reset(zeroed ? new (std::nothrow) uint8_t[bytes]() : new (std::nothrow) uint8_t[bytes]);
    if (!pixels_) {
        return;
    }
    // Set only once the memory is there, so a failed allocation leaves zero sides.
    width_ = width;
    height_ = height;
    stride_ = stride;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : pixels_(std::move(other.pixels_)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        pixels_ = std::move(other.pixels_);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        stride_ = std::exchange(other.stride_, 0);
    }
    return *this;
}

bool Bitmap::everyPixelOpaque() const {
    if (empty()) {
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        const uint32_t* line = row(y);
        for (int x = 0; x < width_; ++x) {
            if ((line[x] & 0xff000000u) != 0xff000000u) {
                return false;
            }
        }
    }
    return true;
}

void Bitmap::blendOver(const Bitmap& picture, int x, int y) {
    // Columns and rows of the picture that land inside this bitmap: with width_ 10, x = -3 starts
    // at column 3 and x = 8 stops before column 2.
    const int fromX = std::max(0, -x), toX = std::min(picture.width(), width_ - x);
    const int fromY = std::max(0, -y), toY = std::min(picture.height(), height_ - y);
    for (int r = fromY; r < toY; ++r) {
        const uint32_t* src = picture.row(r);
        uint32_t* dst = row(y + r) + x;
        for (int c = fromX; c < toX; ++c) {
            const uint32_t s = src[c];
            const uint32_t a = s >> 24;
            if (a == 0) continue;
            if (a == 255) {
                // Copied as it is, since the sum below would turn 255 into (255 * 255) >> 8 = 254.
                dst[c] = s;
                continue;
            }
            const uint32_t d = dst[c];
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // The alpha lane takes 255 as its source, so coverage is not multiplied by itself:
                // a = 128 over a clear pixel gives (255 * 128) >> 8 = 127.
                const uint32_t sc = shift == 24 ? 255 : (s >> shift) & 0xff;
                const uint32_t dc = (d >> shift) & 0xff;
                out |= (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
            }
            dst[c] = out;
        }
    }
}

}  // namespace eng
