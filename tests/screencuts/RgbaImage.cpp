#include "RgbaImage.h"

#include <png.h>

// Decodes into a local buffer through libpng's simplified API and fills the fields only after the
// whole read succeeds, so a failed load leaves them as they were.
bool RgbaImage::load(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels = std::move(buffer);
    return true;
}
