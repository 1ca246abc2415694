#pragma once
// A PNG file read into 8-bit RGBA rows, top row first.

#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    // False (image left empty) when the file cannot be read as a PNG.
    bool load(const std::string& path);
    const uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};
