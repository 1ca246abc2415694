#include "engine/render/gles2/Gles2TextureStore.h"

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {

// One picture's GL copy. `id` 0 means forgotten: the context it lived in is gone.
struct Gles2TextureStore::Native {
    GLuint id = 0;
    Gles2TextureStore* owner = nullptr;
    Texture* picture = nullptr;
};

namespace {

// Linear or nearest filtering without mipmaps, clamped at the edges: GLES 2 only samples
// non-power-of-two textures without mipmaps and with clamping.
void setSampling(bool smooth) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// GLES 2 has no row length for uploads: rows with padding are packed first.
void uploadRows(const Bitmap& s) {
    const size_t rowBytes = static_cast<size_t>(s.width()) * 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (s.stride() == rowBytes) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s.width(), s.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, s.data());
        return;
    }
    std::vector<uint8_t> packed(rowBytes * static_cast<size_t>(s.height()));
    for (int y = 0; y < s.height(); ++y) {
        std::memcpy(packed.data() + static_cast<size_t>(y) * rowBytes, s.row(y), rowBytes);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s.width(), s.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
}

}  // namespace

Gles2TextureStore::~Gles2TextureStore() { releaseAll(); }

void Gles2TextureStore::destroyNative(void* p) {
    auto* native = static_cast<Native*>(p);
    auto& list = native->owner->natives_;
    list.erase(std::remove(list.begin(), list.end(), native), list.end());
    if (native->id) {
        glDeleteTextures(1, &native->id);
    }
    delete native;
}

GLuint Gles2TextureStore::textureFor(const Texture& texture) {
    auto* native = static_cast<Native*>(texture.nativeFrom(&Gles2TextureStore::destroyNative));
    if (native && native->owner == this && native->id) {
        return native->id;
    }
    return upload(const_cast<Texture&>(texture));  // the GL copy is a cache of the picture
}

const Bitmap* Gles2TextureStore::pixelsThatFit(Texture& picture) {
    if (maxSize_ == 0) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    }
    const int limit = sizeLimit_ > 0 ? std::min<int>(sizeLimit_, maxSize_) : maxSize_;
    const Bitmap* pixels = picture.pixels();
    const auto fits = [limit](const Bitmap& b) { return b.width() <= limit && b.height() <= limit; };
    if (pixels && !fits(*pixels)) {
        const int width = pixels->width(), height = pixels->height();
        if (picture.fallBackToDesignSize()) {
            // A tablet whose GPU takes smaller textures than its screen's sharp pictures want
            // draws the design-size picture rather than nothing.
            log("GLES2: picture \"%s\" at two pixels a point (%dx%d) is larger than the %d pixels a texture "
                "may have: drawn from its design-size file",
                picture.name().c_str(), width, height, limit);
            pixels = picture.pixels();
        }
    }
    if (pixels && !fits(*pixels)) {
        log("GLES2: picture \"%s\" (%dx%d) is larger than the %d pixels a texture may have",
            picture.name().c_str(), pixels->width(), pixels->height(), limit);
        return nullptr;
    }
    return pixels;
}

GLuint Gles2TextureStore::upload(Texture& picture) {
    if (picture.native()) {
        picture.dropNative();  // made by another renderer, or forgotten with its context
    }
    const Bitmap* pixels = pixelsThatFit(picture);
    if (!pixels) {
        return 0;
    }
    // The bitmap's bytes B, G, R, A go up as they are; the shader swaps red and blue back.
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    setSampling(smooth_);
    uploadRows(*pixels);
    ++uploads_;
    auto* native = new Native{id, this, &picture};
    natives_.push_back(native);
    picture.setNative(native, &Gles2TextureStore::destroyNative);
    // The GL copy is the one drawn from now on; a new context reads the file again.
    picture.releasePixels();
    return id;
}

size_t Gles2TextureStore::bytesHeld() const {
    size_t bytes = 0;
    for (const Native* native : natives_) {
        if (native->id) {
            // The texture holds the picture's pixels: a double-size picture has four a point.
            const Size& size = native->picture->size();
            const auto pixelsPerPoint = static_cast<size_t>(native->picture->pixelsPerPoint());
            bytes += static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * pixelsPerPoint *
                     pixelsPerPoint * 4;
        }
    }
    return bytes;
}

GLuint Gles2TextureStore::white() {
    if (white_ == 0) {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        setSampling(false);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }
    return white_;
}

void Gles2TextureStore::setSmooth(bool smooth) {
    if (smooth == smooth_) {
        return;
    }
    smooth_ = smooth;
    for (Native* native : natives_) {
        if (native->id) {
            glBindTexture(GL_TEXTURE_2D, native->id);
            setSampling(smooth_);
        }
    }
}

std::vector<Texture*> Gles2TextureStore::forgetAll() {
    std::vector<Texture*> pictures;
    pictures.reserve(natives_.size());
    for (Native* native : natives_) {
        native->id = 0;
        pictures.push_back(native->picture);
    }
    // Each picture lets go of its forgotten copy (which deletes nothing, its id being 0).
    for (Texture* picture : pictures) {
        picture->dropNative();
    }
    white_ = 0;
    maxSize_ = 0;
    return pictures;
}

void Gles2TextureStore::deleteNames() {
    for (Native* native : natives_) {
        if (native->id) {
            glDeleteTextures(1, &native->id);
        }
        native->id = 0;
    }
    if (white_) {
        glDeleteTextures(1, &white_);
    }
    white_ = 0;
}

void Gles2TextureStore::rebuild(const std::vector<Texture*>& pictures) {
    for (Texture* picture : pictures) {
        upload(*picture);
    }
}

void Gles2TextureStore::releaseAll() {
    while (!natives_.empty()) {
        natives_.back()->picture->dropNative();
    }
    if (white_) {
        glDeleteTextures(1, &white_);
    }
    white_ = 0;
}

}  // namespace eng
