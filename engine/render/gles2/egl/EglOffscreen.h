#pragma once
// An OpenGL ES 2 context without a window: Mesa's surfaceless EGL platform (llvmpipe when no
// GPU is there) with a pbuffer of the surface's size. Tests, benchmarks and the JVM test's
// helper draw into it the way the Android app's GL surface would be drawn into.

#include <EGL/egl.h>

#include <memory>
#include <string>

namespace eng {

class EglOffscreen {
public:
    // A context with an RGBA8 pbuffer of width x height pixels, made current on this
    // thread; nullptr (and a log line) when EGL cannot give one.
    static std::unique_ptr<EglOffscreen> create(int width, int height);
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;
    // Releases the context and the pbuffer (everything made in the context goes with it).
    ~EglOffscreen();

    bool makeCurrent();
    int width() const { return width_; }
    int height() const { return height_; }
    // The driver's name (GL_RENDERER), for logs.
    std::string rendererName() const;

private:
    EglOffscreen() = default;

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng
