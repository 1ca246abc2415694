#include "engine/render/gles2/Gles2TextureStore.h"

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <SDL.h>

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
void uploadRows(const SDL_Surface* s) {
    const int rowBytes = s->w * 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (s->pitch == rowBytes) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s->w, s->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
        return;
    }
    std::vector<uint8_t> packed(static_cast<size_t>(rowBytes) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(packed.data() + static_cast<size_t>(y) * rowBytes,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(rowBytes));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s->w, s->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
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
    auto* native = static_cast<Native*>(texture.native());
    if (native && native->owner == this && native->id) {
        return native->id;
    }
    return upload(const_cast<Texture&>(texture));  // the GL copy is a cache of the picture
}

GLuint Gles2TextureStore::upload(Texture& picture) {
    if (picture.native()) {
        picture.dropNative();  // made by another renderer, or forgotten with its context
    }
    SDL_Surface* pixels = picture.surface();
    if (!pixels) {
        return 0;
    }
    if (maxSize_ == 0) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    }
    if (pixels->w > maxSize_ || pixels->h > maxSize_) {
        log("GLES2: picture \"%s\" (%dx%d) is larger than the %d pixels a texture may have",
            picture.name().c_str(), pixels->w, pixels->h, maxSize_);
        return 0;
    }
    // The shader expects bytes B, G, R, A; anything else is converted first.
    SDL_Surface* converted = nullptr;
    if (pixels->format->format != SDL_PIXELFORMAT_BGRA32) {
        converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_BGRA32, 0);
        if (!converted) {
            log("GLES2: cannot convert picture \"%s\": %s", picture.name().c_str(), SDL_GetError());
            return 0;
        }
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    setSampling(smooth_);
    uploadRows(converted ? converted : pixels);
    SDL_FreeSurface(converted);
    ++uploads_;
    auto* native = new Native{id, this, &picture};
    natives_.push_back(native);
    picture.setNative(native, &Gles2TextureStore::destroyNative);
    return id;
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
