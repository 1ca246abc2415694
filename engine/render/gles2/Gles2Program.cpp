#include "engine/render/gles2/Gles2Program.h"

#include "engine/platform/Platform.h"

#include <vector>

namespace eng {

namespace {

// Design points (origin lower left, y up) to clip space: x * 2 / width - 1, the same for y.
// GL's window origin is the lower left too, so nothing is flipped.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_scale;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// An opaque red pixel lies in memory as 0, 0, 255, 255 and is sampled with blue = 1; reading it as
// bgra puts that 1 back into red.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord).bgra * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero, so 1 means an empty message.
    if (length <= 1) {
        return "no message";
    }
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

}  // namespace

GLuint Gles2Program::compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    if (shader == 0) {
        log("GLES2: cannot create a shader (no context current?)");
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("GLES2: shader does not compile: %s", infoLog(shader, false).c_str());
        // A failed shader is deleted here, so the caller has nothing to clean up when it gets 0.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool Gles2Program::build() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    // Skipped when the vertex shader failed, so a missing context logs one line, not two.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slot bindings take effect at link time, so they have to come before glLinkProgram. The
    // renderer's attribute pointers rely on these numbers.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    // The program keeps what it needs; the shader objects go once it is linked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("GLES2: shader program does not link: %s", infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }
    // Nothing is stored before this point: a failed build leaves the members as they were.
    program_ = program;
    scale_ = glGetUniformLocation(program, "u_scale");
    texture_ = glGetUniformLocation(program, "u_texture");
    return true;
}

bool Gles2Program::liveInCurrentContext() const {
    if (program_ == 0 || scale_ < 0 || glIsProgram(program_) != GL_TRUE) {
        return false;
    }
    // A program of that name that is not linked or lacks our uniform is someone else's.
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE && glGetUniformLocation(program_, "u_scale") == scale_ &&
           glGetUniformLocation(program_, "u_texture") == texture_;
}

void Gles2Program::destroy() {
    if (program_) {
        // A program still in use is only marked for deletion: let go of it first.
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        if (static_cast<GLuint>(current) == program_) {
            glUseProgram(0);
        }
        glDeleteProgram(program_);
    }
    program_ = 0;
}

}  // namespace eng
