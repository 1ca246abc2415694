/*
 * Pictures come in as file bytes or as ready surfaces and leave as textures with an ARGB8888 CPU
 * copy and, once a renderer sets one, a native handle. Plain true-colour PNGs go to the decode
 * queue with only their size known; the first call that needs pixels collects the finished job,
 * while other files are decoded on the spot. Both factories return autoreleased textures, so
 * whoever keeps one must retain it, as the cache does for each entry in its map.
 */
#include "engine/render/Texture.h"

#include "engine/platform/Platform.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/PngHeader.h"
#include "engine/render/SurfaceOpacity.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

namespace eng {

namespace {

// One pixel layout for every CPU copy (the software renderer's own), so uploads and pixel
// reads need no per-picture cases.
SDL_Surface* toArgb(SDL_Surface* surface) {
    // Consumes its argument: the same surface comes back when the layout already fits, otherwise
    // the input is freed even if the conversion fails and gives nullptr.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* decodeNow(const std::vector<uint8_t>& bytes, const std::string& name) {
    // The stream reads straight from the vector without copying it, so the bytes must outlive the
    // load. The 1 in the next call makes SDL_image close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        log("Texture: cannot decode \"%s\": %s", name.c_str(), IMG_GetError());
    }
    return surface;
}

}  // namespace

Texture* Texture::fromFile(const std::string& name) { return TextureCache::instance().get(name); }

Texture* Texture::fromSurface(SDL_Surface* surface, const std::string& name) {
    surface = toArgb(surface);
    if (!surface) {
        return nullptr;
    }
    auto* texture = new Texture();
    // opaque_ stays at -1 here, so the first opaque() call scans the pixels.
    texture->surface_ = surface;
    texture->size_ = Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
    texture->name_ = name;
    texture->autorelease();
    return texture;
}

Texture* Texture::fromFileData(std::vector<uint8_t> bytes, const std::string& name) {
    PngHeader header;
    // The order of the tests matters: the header's fields are looked at only after read() has
    // filled them.
    if (bytes.empty() || !PngDecoder::available() || !PngHeader::read(bytes.data(), bytes.size(), header) ||
        !header.plainTrueColor()) {
        // Not a PNG the fast decoder reads: SDL_image decodes it now.
        SDL_Surface* surface = bytes.empty() ? nullptr : decodeNow(bytes, name);
        return surface ? fromSurface(surface, name) : nullptr;
    }
    auto* texture = new Texture();
    texture->size_ = Size(static_cast<float>(header.width), static_cast<float>(header.height));
    texture->name_ = name;
    texture->pending_ = std::make_shared<PictureDecodeJob>();
    // The job gets its bytes before it is submitted, since a worker may pick it up at once.
    texture->pending_->bytes = std::move(bytes);
    PictureDecodeQueue::instance().submit(texture->pending_);
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    // A job that was never collected may already hold a surface, which nobody else would free. It
    // is cancelled first so the worker is finished with it; freeing a null surface does nothing.
    if (pending_) {
        PictureDecodeQueue::instance().cancel(*pending_);
        SDL_FreeSurface(pending_->surface);
    }
    dropNative();
    SDL_FreeSurface(surface_);
}

void Texture::collectPixels() const {
    // Moving the job out clears pending_, so the pixels are collected once and a failed decode is
    // neither retried nor logged again.
    std::shared_ptr<PictureDecodeJob> job = std::move(pending_);
    PictureDecodeQueue::instance().finish(*job);
    surface_ = job->surface;
    // The surface now belongs to the texture; the job lets go of it so that it has one owner.
    job->surface = nullptr;
    opaque_ = job->opaque ? 1 : 0;
    if (!surface_) {
        log("Texture: cannot decode \"%s\": %s", name_.c_str(), job->error.c_str());
    }
}

SDL_Surface* Texture::surface() const {
    if (pending_) {
        collectPixels();
    }
    return surface_;
}

bool Texture::opaque() const {
    SDL_Surface* pixels = surface();  // a decoded job brings its answer along
    if (opaque_ < 0) {
        opaque_ = everyPixelOpaque(pixels) ? 1 : 0;
    }
    return opaque_ == 1;
}

void Texture::setNative(void* native, void (*destroy)(void*)) {
    dropNative();
    native_ = native;
    destroyNative_ = destroy;
}

void Texture::dropNative() {
    void* native = native_;
    void (*destroy)(void*) = destroyNative_;
    // The fields are cleared before the callback runs, so a nested call finds nothing left to
    // destroy.
    native_ = nullptr;
    destroyNative_ = nullptr;
    if (native && destroy) {
        destroy(native);
    }
}

struct TextureCache::Impl {
    std::map<std::string, Texture*> textures;  // retained
};

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::Impl* TextureCache::impl() {
    static Impl* impl = new Impl();  // lives for the process, like the cache itself
    return impl;
}

Texture* TextureCache::get(const std::string& name) {
    auto& textures = impl()->textures;
    if (auto it = textures.find(name); it != textures.end()) {
        // The pointer is borrowed from the cache: a caller that keeps it past a purge or a
        // replacement under the same name must retain it.
        return it->second;
    }
    bool ok = false;
    std::vector<uint8_t> bytes;
    if (!name.empty()) {
        bytes = FileUtils::instance().readData(name, &ok);
    }
    // An empty name leaves ok false and ends here as a miss. Misses are not remembered, so asking
    // again reads the file again.
    Texture* texture = ok ? Texture::fromFileData(std::move(bytes), name) : nullptr;
    if (!texture) {
        log("Texture: picture \"%s\" not found", name.c_str());
        return nullptr;
    }
    add(name, texture);
    return texture;
}

Texture* TextureCache::find(const std::string& name) {
    auto& textures = impl()->textures;
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::add(const std::string& name, Texture* texture) {
    if (!texture) {
        return;
    }
    // Retained before the old entry is released, so adding the texture that is already in the slot
    // cannot drop its count to zero in between.
    texture->retain();
    auto& slot = impl()->textures[name];
    if (slot) {
        slot->release();
    }
    slot = texture;
}

void TextureCache::reloadAll() {
    // The backend copies are made again from the CPU copies on their next draw.
    for (auto& entry : impl()->textures) {
        entry.second->dropNative();
    }
}

void TextureCache::purge() {
    auto& textures = impl()->textures;
    for (auto& entry : textures) {
        // Gives up only the cache's own reference: a texture retained elsewhere lives on, but the
        // next get() of its name loads a second one.
        entry.second->release();
    }
    textures.clear();
}

}  // namespace eng
