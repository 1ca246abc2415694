#pragma once
// The one shader program the GLES 2 backend draws everything with: positions in design
// points mapped to clip space by a per-frame scale, a texture sampled and multiplied by the
// vertex colour. Untextured shapes sample a 1 x 1 white texture, so they batch with the rest.
//
// Pictures are uploaded as they sit in memory (a Bitmap's bytes B, G, R, A on a
// little-endian machine) and the fragment shader swaps the channels back, so no picture is
// converted on upload.

#include <GLES2/gl2.h>

#include <string>

namespace eng {

class Gles2Program {
public:
    // Vertex attribute slots, bound before linking.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kTexCoord = 1;
    static constexpr GLuint kColor = 2;

    // Compiles and links in the current context; false (and a log line with the driver's
    // message) when that fails, e.g. with no context current.
    bool build();
    // Forgets the program without deleting it (its context is gone).
    void forget() { program_ = 0; }
    // True when the current context still holds this very program (its context lives on),
    // false in a new context.
    bool liveInCurrentContext() const;
    void destroy();

    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    GLint scaleUniform() const { return scale_; }
    GLint textureUniform() const { return texture_; }

private:
    static GLuint compile(GLenum kind, const char* source);

    GLuint program_ = 0;
    GLint scale_ = -1;
    GLint texture_ = -1;
};

}  // namespace eng
