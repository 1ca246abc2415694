/*
 * Sets up an OpenGL ES 2 context that draws into an off-screen pbuffer, for code that needs GL but
 * has no window. create() takes EGL's steps in order: display, initialise, config, context,
 * surface, make current. Each handle is stored in the object once it exists, so an early return
 * lets the destructor free just what was made. GL calls act on the context current on the thread,
 * so with several of these objects makeCurrent() picks the one that draws.
 */
#include "engine/render/gles2/egl/EglOffscreen.h"

#include "engine/platform/Platform.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace eng {

namespace {

// The surfaceless platform needs no display server; the default display is the fallback
// where the extension is missing.
EGLDisplay openDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) {
            return display;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<EglOffscreen> EglOffscreen::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("EGL: bad pbuffer size %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<EglOffscreen> offscreen(new EglOffscreen());
    offscreen->width_ = width;
    offscreen->height_ = height;
    EGLDisplay display = openDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        log("EGL: no display (error 0x%x)", eglGetError());
        return nullptr;
    }
    // Set only once eglInitialize has succeeded: the destructor takes EGL_NO_DISPLAY to mean there
    // is nothing to release.
    offscreen->display_ = display;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1) {
        log("EGL: no RGBA8 pbuffer configuration for OpenGL ES 2");
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound on this thread, so ES has to be bound
    // before it.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    offscreen->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    if (offscreen->context_ != EGL_NO_CONTEXT) {
        offscreen->surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    }
    // A failed context leaves surface_ at EGL_NO_SURFACE, so this one test catches all three
    // failures: context, pbuffer and making current.
    if (offscreen->surface_ == EGL_NO_SURFACE || !offscreen->makeCurrent()) {
        log("EGL: cannot make a %dx%d OpenGL ES 2 context current (error 0x%x)", width, height, eglGetError());
        return nullptr;
    }
    return offscreen;
}

EglOffscreen::~EglOffscreen() {
    if (display_ == EGL_NO_DISPLAY) {
        return;
    }
    // EGL puts off destroying a context while it is current, so it is unbound first; a different
    // current context is left alone.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    // The display stays initialised: other contexts of this process may still use it.
}

bool EglOffscreen::makeCurrent() { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }

std::string EglOffscreen::rendererName() const {
    // glGetString gives null when no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

}  // namespace eng
