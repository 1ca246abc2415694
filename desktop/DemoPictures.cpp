/*
 * Paints the demo's textures in code, pixel by pixel. Each shape hands paint a function that turns
 * a pixel position into a colour; paint fills a bitmap with it, makes a texture and puts that in
 * the shared cache under the given name. The returned pointer is borrowed, not the caller's to
 * release.
 */
#include "DemoPictures.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Fills a new RGBA picture pixel by pixel; `shade` gives each pixel's colour.
eng::Texture* paint(const std::string& name, int w, int h,
                    const std::function<eng::Color4B(int x, int y)>& shade) {
    eng::Bitmap pixels(w, h);
    if (pixels.empty()) return nullptr;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const eng::Color4B c = shade(x, y);
            pixels.setPixel(x, y, eng::Bitmap::pack(c.r, c.g, c.b, c.a));
        }
    }
    eng::Texture* texture = eng::Texture::fromBitmap(std::move(pixels), name);
    // The cache keeps it (fromBitmap hands it back autoreleased).
    eng::TextureCache::instance().add(name, texture);
    return texture;
}

// Light can pass 1, so the product is clamped: 240 at 1.15 makes 276 and is held at 255.
uint8_t scaled(uint8_t v, float f) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); }

}  // namespace

eng::Texture* DemoPictures::disc(const std::string& name, int diameter, const eng::Color4B& color) {
    const float r = diameter * 0.5f;
    return paint(name, diameter, diameter, [&](int x, int y) {
        float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
        // Opaque out to d = 0.75, then fading to the edge: d = 0.9 gives 0.4, and the corners,
        // past 1, give 0.
        float alpha = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
        float light = 1.15f - 0.35f * d;
        return eng::Color4B{scaled(color.r, light), scaled(color.g, light), scaled(color.b, light),
                            static_cast<uint8_t>(color.a * alpha)};
    });
}

eng::Texture* DemoPictures::button(const std::string& name, int width, int height, const eng::Color4B& color) {
    const float radius = height * 0.3f;
    return paint(name, width, height, [&](int x, int y) {
        // The nearest point of the rectangle inset by radius, so d is 0 inside it and the corners
        // come out round. std::clamp needs its low bound no higher than its high one, so width
        // must be at least 0.6 of height.
        float cx = std::clamp(x + 0.5f, radius, width - radius);
        float cy = std::clamp(y + 0.5f, radius, height - radius);
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        float alpha = std::clamp(radius - d, 0.0f, 1.0f);
        bool rim = d > radius - 6 || x < 6 || y < 6 || x >= width - 6 || y >= height - 6;
        float light = rim ? 0.7f : 1.0f - 0.2f * y / height;
        return eng::Color4B{scaled(color.r, light), scaled(color.g, light), scaled(color.b, light),
                            static_cast<uint8_t>(255 * alpha)};
    });
}
