#pragma once
// The engine's own picture in memory: 8 bits each of red, green, blue and alpha per pixel
// (straight, not premultiplied), rows `stride` bytes apart, owned by the object. Every decoded
// picture, rendered text and generated texture is one of these; the drawing backends read it
// as it is (the GLES 2 upload and the SDL edge need no conversion).
//
// A pixel is one 32-bit word 0xAARRGGBB, so its bytes lie B, G, R, A in memory on the
// little-endian machines the game runs on: the order the software renderer draws in and the
// GLES 2 shader samples, so neither converts a picture on its way.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace eng {

class Bitmap {
public:
    // The largest side a bitmap may have (beyond any texture a phone can hold).
    static constexpr int kMaxSide = 16384;

    Bitmap() = default;
    // Transparent black; empty() when the size is out of range or memory is short.
    Bitmap(int width, int height);
    // Pixels left as they come (for decoders that write every byte).
    static Bitmap uninitialized(int width, int height);

    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap() = default;

    static constexpr uint32_t pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    }

    bool empty() const { return !pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes from one row to the next.
    size_t stride() const { return stride_; }
    size_t byteSize() const { return stride_ * static_cast<size_t>(height_); }

    uint8_t* data() { return pixels_.get(); }
    const uint8_t* data() const { return pixels_.get(); }
    uint32_t* row(int y) { return reinterpret_cast<uint32_t*>(pixels_.get() + stride_ * static_cast<size_t>(y)); }
    const uint32_t* row(int y) const {
        return reinterpret_cast<const uint32_t*>(pixels_.get() + stride_ * static_cast<size_t>(y));
    }
    uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, uint32_t value) { row(y)[x] = value; }

    // Whether every pixel is fully opaque (false for an empty bitmap).
    bool everyPixelOpaque() const;
    // Lays `picture` over this one with its top left at (x, y), cut to this bitmap: source
    // over, each term rounded down on its own, the rounding the desktop's blits have (a
    // half-covered white pixel over a clear one ends a touch under white and half opaque).
    void blendOver(const Bitmap& picture, int x, int y);

private:
    Bitmap(int width, int height, bool zeroed);

    std::unique_ptr<uint8_t[]> pixels_;
    int width_ = 0;
    int height_ = 0;
    size_t stride_ = 0;
};

}  // namespace eng
