/*
 * Gives out reference-counted textures, built from PNG bytes or from finished bitmaps, and keeps
 * them in a map by name. A PNG's header is read at once for the size, while its pixels go through
 * the decode queue and are collected by the first call that needs them. After that the CPU copy
 * can be dropped and read again from its file, and the renderer's own copy comes and goes
 * independently of it. The cache holds one reference for each entry and tries the double-size file
 * before the design-size one.
 */
#include "engine/render/Texture.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/PngHeader.h"

#include <map>
#include <utility>

namespace eng {

Texture* Texture::fromFile(const std::string& name) { return TextureCache::instance().get(name); }

Texture* Texture::fromBitmap(Bitmap pixels, const std::string& name) {
    if (pixels.empty()) {
        return nullptr;
    }
    auto* texture = new Texture();
    // The size in points equals the size in pixels here, because pixelsPerPoint_ stays 1. It must
    // be taken before the move below empties `pixels`.
    texture->size_ = Size(static_cast<float>(pixels.width()), static_cast<float>(pixels.height()));
    texture->pixels_ = std::move(pixels);
    texture->name_ = name;
    texture->autorelease();
    return texture;
}

Texture* Texture::fromFileData(std::vector<uint8_t> bytes, const std::string& name, int pixelsPerPoint) {
    PngHeader header;
    if (bytes.empty() || !PngHeader::read(bytes.data(), bytes.size(), header)) {
        log("Texture: cannot decode \"%s\": not a PNG picture", name.c_str());
        return nullptr;
    }
    // Both sides must divide evenly, or the size in points would be rounded: at 2 pixels a point,
    // 200x100 gives 100x50 points, while 201x100 is refused.
    if (pixelsPerPoint < 1 || header.width % pixelsPerPoint != 0 || header.height % pixelsPerPoint != 0) {
        log("Texture: \"%s\" (%dx%d) is not %d pixels a point", name.c_str(), header.width, header.height,
            pixelsPerPoint);
        return nullptr;
    }
    auto* texture = new Texture();
    texture->size_ = Size(static_cast<float>(header.width / pixelsPerPoint),
                          static_cast<float>(header.height / pixelsPerPoint));
    texture->pixelsPerPoint_ = pixelsPerPoint;
    texture->name_ = name;
    // name_ keeps the name asked for, and file_ the one the bytes belong to, so a later
    // reloadPixels() reads the same pixels again.
    texture->file_ = pixelsPerPoint == 1 ? name : TextureCache::doubleSizeName(name);
    texture->pending_ = std::make_shared<PictureDecodeJob>();
    texture->pending_->bytes = std::move(bytes);
    PictureDecodeQueue::instance().submit(texture->pending_);
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    // A job nobody collected is withdrawn, since its result has no owner once the texture is gone.
    if (pending_) {
        PictureDecodeQueue::instance().cancel(*pending_);
    }
    dropNative();
}

void Texture::collectPixels() const {
    // Moving the job out leaves pending_ null, so the job is collected once. If decoding failed,
    // pixels_ stays empty and released_ stays false, so later pixels() calls return nullptr
    // without trying or logging again.
    std::shared_ptr<PictureDecodeJob> job = std::move(pending_);
    PictureDecodeQueue::instance().finish(*job);
    pixels_ = std::move(job->pixels);
    opaque_ = job->opaque ? 1 : 0;
    if (pixels_.empty()) {
        log("Texture: cannot decode \"%s\": %s", name_.c_str(), job->error.c_str());
    }
}

// The file is read and decoded here and now: a backend asking again (a new drawing context)
// needs the pixels at once, and the picture was decoded fine from the same file before. It is
// the file the pixels first came from (a large tablet's double-size copy included); should it
// have changed size since, the picture draws nothing rather than its points stretched.
void Texture::reloadPixels() const {
    // Cleared before anything can fail: a file that cannot be read again is tried once, not on
    // each draw.
    released_ = false;
    PictureDecodeJob job;
    bool ok = false;
    job.bytes = FileUtils::instance().readData(file_, &ok);
    if (!ok) {
        log("Texture: picture \"%s\" cannot be read again", file_.c_str());
        return;
    }
    PictureDecodeQueue::decode(job);
    if (job.pixels.empty()) {
        log("Texture: cannot decode \"%s\" again: %s", file_.c_str(), job.error.c_str());
        return;
    }
    // Compared in pixels: a picture of 100x50 points at 2 pixels a point must come back as
    // 200x100.
    if (job.pixels.width() != static_cast<int>(size_.width) * pixelsPerPoint_ ||
        job.pixels.height() != static_cast<int>(size_.height) * pixelsPerPoint_) {
        log("Texture: \"%s\" is %dx%d now, no longer the picture it was", file_.c_str(), job.pixels.width(),
            job.pixels.height());
        return;
    }
    pixels_ = std::move(job.pixels);
}

// The returned pointer is to the member itself, so its contents last only until releasePixels() or
// fallBackToDesignSize() empties it.
const Bitmap* Texture::pixels() const {
    if (pending_) {
        collectPixels();
    } else if (released_) {
        reloadPixels();
    }
    return pixels_.empty() ? nullptr : &pixels_;
}

void Texture::releasePixels() {
    // fromFile_ is set by TextureCache::get() alone, so a texture made directly by fromFileData()
    // or fromBitmap() keeps its pixels. Empty pixels are left alone too, so a failed decode is not
    // marked for another read.
    if (!fromFile_ || pending_ || pixels_.empty()) {
        return;
    }
    if (opaque_ < 0) {
        opaque_ = pixels_.everyPixelOpaque() ? 1 : 0;  // still known without the pixels
    }
    pixels_ = Bitmap();
    released_ = true;
}

bool Texture::fallBackToDesignSize() {
    if (pixelsPerPoint_ == 1 || !fromFile_ || pending_) {
        return false;
    }
    // From here on the size check in reloadPixels() expects one pixel a point, which is what the
    // design-size file has. Setting released_ makes the next pixels() read that file.
    pixelsPerPoint_ = 1;
    file_ = name_;
    pixels_ = Bitmap();
    released_ = true;
    return true;
}

size_t Texture::decodedBytes() const {
    return pixels_.byteSize();
}

bool Texture::opaque() const {
    if (opaque_ >= 0 && !pending_) {
        return opaque_ == 1;  // known, also for a picture whose CPU copy was let go
    }
    // This call may wait for the decoder or read the file. Without pixels the answer is stored as
    // not opaque.
    const Bitmap* pixels = this->pixels();  // a decoded job brings its answer along
    if (opaque_ < 0) {
        opaque_ = pixels && pixels->everyPixelOpaque() ? 1 : 0;
    }
    return opaque_ == 1;
}

void Texture::setNative(void* native, void (*destroy)(void*)) {
    // The earlier backend object is destroyed with its own function before either field is
    // overwritten.
    dropNative();
    native_ = native;
    destroyNative_ = destroy;
}

void Texture::dropNative() {
    void* native = native_;
    void (*destroy)(void*) = destroyNative_;
    // Both fields are cleared before `destroy` runs, so the texture never shows a pointer that is
    // being destroyed, and a second call does nothing.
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

int TextureCache::pixelsPerPointFor(const Size& surfacePixels) {
    // The threshold itself still counts as design size: a width of 1100 gives 1, 1101 gives 2.
    return surfacePixels.width > kDoubleSizeAbovePixels ? 2 : 1;
}

std::string TextureCache::doubleSizeName(const std::string& name) {
    constexpr const char* kPng = ".png";
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, kPng) != 0) {
        return {};
    }
    return name.substr(0, name.size() - 4) + "@2x" + kPng;
}

namespace {

// The double-size copy of a picture, when the surface draws them and the copy is there and
// sound; nullptr otherwise (the design-size file is read instead).
Texture* doubleSizePicture(const std::string& name) {
    if (TextureCache::pixelsPerPointFor(Director::instance().getFrameSize()) != 2) {
        return nullptr;
    }
    const std::string file = TextureCache::doubleSizeName(name);
    FileUtils& files = FileUtils::instance();
    // Names with a folder in them are not looked up in double size.
    if (file.empty() || name.find('/') != std::string::npos || !files.exists(file)) {
        return nullptr;
    }
    bool ok = false;
    std::vector<uint8_t> bytes = files.readData(file, &ok);
    // The design-size name is passed on, so name() and the cache key stay the same whichever file
    // was read.
    Texture* texture = ok ? Texture::fromFileData(std::move(bytes), name, 2) : nullptr;
    if (!texture) {
        log("Texture: \"%s\" cannot be used, drawing \"%s\"", file.c_str(), name.c_str());
    }
    return texture;
}

}  // namespace

Texture* TextureCache::get(const std::string& name) {
    auto& textures = impl()->textures;
    if (auto it = textures.find(name); it != textures.end()) {
        // The caller gets the cache's pointer without a reference of its own, and must retain it
        // to keep it past removeUnused() or purge().
        return it->second;
    }
    Texture* texture = doubleSizePicture(name);
    if (!texture && !name.empty()) {
        bool ok = false;
        std::vector<uint8_t> bytes = FileUtils::instance().readData(name, &ok);
        texture = ok ? Texture::fromFileData(std::move(bytes), name) : nullptr;
    }
    if (!texture) {
        // A failure is not stored, so the next request for this name searches the files again.
        log("Texture: picture \"%s\" not found", name.c_str());
        return nullptr;
    }
    // Allows releasePixels() and fallBackToDesignSize(), which both rely on being able to read the
    // picture from a file again.
    texture->fromFile_ = true;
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
    // Retained before the old entry is released: adding the same texture under its own name again
    // would otherwise drop what may be its last reference.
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
        // The CPU side is untouched; a picture whose pixels were released reads its file when a
        // backend next asks for them.
        entry.second->dropNative();
    }
}

std::vector<std::string> TextureCache::names() {
    std::vector<std::string> result;
    for (const auto& entry : impl()->textures) {
        result.push_back(entry.first);
    }
    return result;
}

void TextureCache::removeUnused() {
    auto& textures = impl()->textures;
    for (auto it = textures.begin(); it != textures.end();) {
        // A count of 1 is the cache's own reference. A texture stored under two names has a count
        // of 2 from the cache alone, and stays.
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::purge() {
    auto& textures = impl()->textures;
    for (auto& entry : textures) {
        // Gives back only the cache's reference, so a texture that someone else retained lives on
        // outside the cache.
        entry.second->release();
    }
    textures.clear();
}

}  // namespace eng
