#include "engine/render/Bitmap.h"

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
    const size_t bytes = stride * static_cast<size_t>(height);
    pixels_.reset(zeroed ? new (std::nothrow) uint8_t[bytes]() : new (std::nothrow) uint8_t[bytes]);
    if (!pixels_) {
        return;
    }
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

}  // namespace eng
