/*
 * Turns a desktop window into the game's screen and its mouse and keys into director input. open()
 * sizes the window, tries the ES 2 path, falls back to SDL's renderer, and passes window and
 * renderer to the session, which owns them from then on. Each pumpEvents() drains SDL's queue
 * through onEvent() and onKey(), which keep the held button and arrows in members, and then
 * sendTilt() makes at most one reading from the arrow state.
 */
#include "WindowSession.h"

#if WELLBO_GLES2_WINDOW
#include "Gles2WindowRenderer.h"
#endif

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/render/sdl/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kFinger = 0;
constexpr double kTilt = 0.5;  // g along an axis while its arrow key is held
}  // namespace

// One scale for both sides keeps the shape, and flooring keeps the result inside `usable`. A
// 1080x1920 surface in 1216x662.4 scales by 0.345 and gives 372x662.
eng::Size WindowSession::fitWindow(const eng::Size& surface, const eng::Size& usable) {
    float scale = std::min({1.0f, usable.width / surface.width, usable.height / surface.height});
    return eng::Size(std::max(1.0f, std::floor(surface.width * scale)), std::max(1.0f, std::floor(surface.height * scale)));
}

namespace {

// A null `renderer` means the attempt failed; the window is then null as well, so there is nothing
// left to free.
struct Drawing {
    SDL_Window* window = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    const char* backend = "";
};

SDL_Window* makeWindow(const eng::Size& size, Uint32 extraFlags) {
    return SDL_CreateWindow("Wellbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                            static_cast<int>(size.height), SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | extraFlags);
}

// The phone's backend first: the window gets an OpenGL ES 2 context, through EGL as on the
// phone (Mesa gives one under Xvfb too).
Drawing openGles2(const eng::Size& size) {
#if !WELLBO_GLES2_WINDOW
    (void)size;
    return {};
#else
    // SDL reads the hint and the attributes while creating the window, so they must be set before
    // makeWindow().
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Drawing drawing;
    drawing.window = makeWindow(size, SDL_WINDOW_OPENGL);
    if (!drawing.window) return drawing;
    drawing.renderer = Gles2WindowRenderer::create(drawing.window, true);
    drawing.backend = "OpenGL ES 2";
    if (!drawing.renderer) {
        // The fallback makes its own window without the OpenGL flag, so this one must not stay
        // behind.
        SDL_DestroyWindow(drawing.window);
        drawing.window = nullptr;
    }
    return drawing;
#endif
}

Drawing openSdlRenderer(const eng::Size& size) {
    Drawing drawing;
    drawing.window = makeWindow(size, 0);
    if (!drawing.window) return drawing;
    eng::WindowRendererOptions options;
    options.vsync = true;
    auto renderer = eng::WindowRenderer::create(drawing.window, options);
    if (!renderer) {
        SDL_DestroyWindow(drawing.window);
        drawing.window = nullptr;
        return drawing;
    }
    // Read before the move below, which leaves `renderer` null.
    drawing.backend = renderer->backendName();
    drawing.renderer = std::move(renderer);
    return drawing;
}

// Unset, empty and "gles2" all give false, so ES 2 is tried first; any other value skips it.
bool sdlRendererAskedFor() {
    const char* driver = std::getenv("WELLBO_RENDER_DRIVER");
    return driver && *driver && std::strcmp(driver, "gles2") != 0;
}

}  // namespace

std::unique_ptr<WindowSession> WindowSession::open(const eng::Size& surface, Handlers handlers, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // These values stand if neither display query fills in the bounds.
    SDL_Rect bounds{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
    // A little room for the window frame.
    eng::Size size = fitWindow(surface, eng::Size(bounds.w * 0.95f, bounds.h * 0.92f));
    Drawing drawing;
    if (!sdlRendererAskedFor()) drawing = openGles2(size);
    if (!drawing.renderer) drawing = openSdlRenderer(size);
    if (!drawing.renderer) {
        error = std::string("cannot open a window with a renderer: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    eng::log("window %dx%d for a %dx%d surface (%s)", static_cast<int>(size.width), static_cast<int>(size.height),
             static_cast<int>(surface.width), static_cast<int>(surface.height), drawing.backend);
    // The session also takes over the video subsystem started above: its destructor makes the
    // matching quit call.
    return std::unique_ptr<WindowSession>(new WindowSession(drawing.window, std::move(drawing.renderer), std::move(handlers)));
}

WindowSession::WindowSession(SDL_Window* window, std::unique_ptr<eng::Renderer> renderer, Handlers handlers)
    : window_(window), renderer_(std::move(renderer)), handlers_(std::move(handlers)) {}

WindowSession::~WindowSession() {
    renderer_.reset();  // before its window
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Window pixels (y down) -> surface pixels -> design points.
eng::Vec2 WindowSession::designPoint(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const eng::Size surface = eng::Director::instance().getFrameSize();
    // Adding 0.5 aims at the middle of the window pixel: with a 540 wide window and a 1080 wide
    // surface, x = 0 maps to 1 and x = 539 to 1079, both inside the surface.
    eng::Vec2 pixels((x + 0.5f) * surface.width / static_cast<float>(std::max(w, 1)),
                     (y + 0.5f) * surface.height / static_cast<float>(std::max(h, 1)));
    return eng::Director::instance().surfaceToDesign(pixels);
}

// Call once per frame, since a held arrow sends a reading on each call. A quit event doesn't stop
// the loop; events queued behind it are still handled.
bool WindowSession::pumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) onEvent(event, open);
    sendTilt();
    return open;
}

void WindowSession::onEvent(const SDL_Event& event, bool& open) {
    eng::Director& director = eng::Director::instance();
    switch (event.type) {
    case SDL_QUIT:
        open = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            fingerDown_ = true;
            director.queueTouch(static_cast<int>(eng::TouchPhase::Began), kFinger, designPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (fingerDown_) {
            director.queueTouch(static_cast<int>(eng::TouchPhase::Moved), kFinger, designPoint(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so no Ended is queued without its Began.
        if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
            fingerDown_ = false;
            director.queueTouch(static_cast<int>(eng::TouchPhase::Ended), kFinger, designPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Key repeats are dropped: they would queue more back keys and count a held arrow again.
        if (!event.key.repeat) {
            onKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, (event.key.keysym.mod & KMOD_SHIFT) != 0);
        }
        break;
    default:
        break;
    }
}

void WindowSession::onKey(int key, bool down, bool shift) {
    // A release undoes its press, so opposite arrows cancel. Left down gives -1, Right down as
    // well 0, Left up 1, Right up 0.
    const int press = down ? 1 : -1;
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
        if (down) eng::Director::instance().queueBackKey();
        break;
    case SDLK_LEFT: tiltX_ = std::clamp(tiltX_ - press, -1, 1); break;
    case SDLK_RIGHT: tiltX_ = std::clamp(tiltX_ + press, -1, 1); break;
    case SDLK_UP: tiltY_ = std::clamp(tiltY_ + press, -1, 1); break;
    case SDLK_DOWN: tiltY_ = std::clamp(tiltY_ - press, -1, 1); break;
    case SDLK_z:
        // Either handler may be empty, and calling an empty std::function throws.
        if (down && handlers_.zoom) handlers_.zoom(shift ? "100" : "92");
        break;
    case SDLK_F12:
        if (down && handlers_.screenshot) handlers_.screenshot();
        break;
    default:
        break;
    }
}

// While an arrow is held the device reports a reading every frame, as a real one streams them;
// letting go sends one level reading.
void WindowSession::sendTilt() {
    const bool held = tiltX_ != 0 || tiltY_ != 0;
    if (!held && !tilting_) return;
    // Remembers whether this frame was tilted, so the first frame without a tilt still gets past
    // the check above and sends x = 0, y = 0, z = -1.
    tilting_ = held;
    const double x = tiltX_ * kTilt;
    const double y = tiltY_ * kTilt;
    // Keeps the whole reading at 1 g: one arrow gives z of about -0.866, two give about -0.707.
    // The max() keeps the root valid should kTilt be raised above about 0.707.
    const double z = -std::sqrt(std::max(0.0, 1.0 - x * x - y * y));
    eng::Director& director = eng::Director::instance();
    director.queueAcceleration(eng::Acceleration{x, y, z, director.elapsedTime()});
}
