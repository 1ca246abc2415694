#pragma once
// The GL textures one GLES 2 renderer made from the engine's pictures. Each picture owns its
// GL copy (as its backend data) and drops it when it goes; the store keeps the list so that
// it can take every copy back when the renderer goes first, and forget or rebuild them all
// when the drawing context is lost and re-created.

#include "engine/render/Bitmap.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

namespace eng {

class Texture;

class Gles2TextureStore {
public:
    Gles2TextureStore() = default;
    Gles2TextureStore(const Gles2TextureStore&) = delete;
    Gles2TextureStore& operator=(const Gles2TextureStore&) = delete;
    ~Gles2TextureStore();

    // The picture's GL texture, uploaded from its decoded pixels on first use; 0 (and one log
    // line per picture) when it has no pixels or is larger than the context allows.
    GLuint textureFor(const Texture& picture);
    // The 1 x 1 white texture untextured shapes are drawn with.
    GLuint white();

    // The context is gone: every GL name is forgotten (deleting them now would hit objects of
    // whatever context is current). Returns the pictures that had a copy.
    std::vector<Texture*> forgetAll();
    // The context lives on (only its surface was made again): every GL texture is deleted in
    // it, and each picture keeps a copy that forgetAll() then lets go of.
    void deleteNames();
    // Uploads each picture again into the current context.
    void rebuild(const std::vector<Texture*>& pictures);
    // Deletes every copy in the current context.
    void releaseAll();

    // Linear sampling (smooth when scaled; the default) or nearest (each pixel takes the
    // closest texel, as SDL's renderers sample by default, and much cheaper in a software
    // rasteriser). Applies to every texture held and every later upload.
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }

    // Textures no larger than `pixels` a side even where the context allows more (to see what
    // a GPU with smaller textures does); 0 takes the context's limit.
    void limitSize(int pixels) { sizeLimit_ = pixels; }

    unsigned uploads() const { return uploads_; }
    size_t size() const { return natives_.size(); }
    // Bytes of picture data the textures held take (4 a pixel; what the GPU, or a software
    // rasteriser's process, keeps for them).
    size_t bytesHeld() const;

private:
    struct Native;
    static void destroyNative(void* native);
    GLuint upload(Texture& picture);
    // The picture's pixels if a texture can hold them (a double-size picture too large for one
    // is read from its design-size file instead), else null with a log line.
    const Bitmap* pixelsThatFit(Texture& picture);

    std::vector<Native*> natives_;
    GLuint white_ = 0;
    GLint maxSize_ = 0;
    int sizeLimit_ = 0;
    unsigned uploads_ = 0;
    bool smooth_ = true;
};

}  // namespace eng
