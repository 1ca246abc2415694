#pragma once
// A picture loaded from a PNG. Keeps a CPU copy (always, so headless runs know sizes and can
// draw on request) and the renderer's native texture once a renderer has asked for it.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

struct SDL_Surface;

namespace eng {

class Texture : public Ref {
public:
    // Loads through the texture cache; nullptr (and one log line) when missing.
    static Texture* fromFile(const std::string& name);
    // From decoded pixels (takes ownership of the surface).
    static Texture* fromSurface(SDL_Surface* surface, const std::string& name);

    // Size in pixels (the game treats one pixel as one design point).
    const Size& size() const { return size_; }
    const std::string& name() const { return name_; }
    SDL_Surface* surface() const { return surface_; }
    // Backend data (an SDL_Texture for the SDL renderers).
    void* native() const { return native_; }
    void setNative(void* native, void (*destroy)(void*));
    void dropNative();

protected:
    Texture() = default;
    ~Texture() override;

private:
    SDL_Surface* surface_ = nullptr;
    Size size_;
    std::string name_;
    void* native_ = nullptr;
    void (*destroyNative_)(void*) = nullptr;
};

// Process-wide cache by file name. Textures live until purged.
class TextureCache {
public:
    static TextureCache& instance();
    Texture* get(const std::string& name);  // loads on first use, nullptr if missing
    Texture* find(const std::string& name);  // only what is cached already, never loads
    void add(const std::string& name, Texture* texture);
    // Re-creates every backend texture (the drawing context was lost).
    void reloadAll();
    void purge();

private:
    struct Impl;
    Impl* impl();
};

}  // namespace eng
