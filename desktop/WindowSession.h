#pragma once
// The runner's window: sized to fit the screen with the surface's aspect ratio, drawn through
// the OpenGL ES 2 backend the phone uses where the display gives an ES 2 context, otherwise by
// SDL's window renderer (WELLBO_RENDER_DRIVER=opengl or software asks for that one). Input: the mouse is the finger, Esc or Backspace the back key, the
// arrow keys tilt the device (while held), Z sends the Java side's zoom report "92" (Shift+Z
// "100"), F12 asks for a screenshot.

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace eng {
class Renderer;
}

class WindowSession {
public:
    struct Handlers {
        std::function<void(const std::string& text)> zoom;
        std::function<void()> screenshot;
    };

    // nullptr with a message when there is no display or no renderer.
    static std::unique_ptr<WindowSession> open(const eng::Size& surface, Handlers handlers, std::string& error);
    ~WindowSession();

    eng::Renderer& renderer() const { return *renderer_; }
    // Handles waiting events and sends this frame's tilt; false once the window was closed.
    bool pumpEvents();

    // The largest window of the surface's aspect ratio that fits in `usable` (at most 1:1).
    static eng::Size fitWindow(const eng::Size& surface, const eng::Size& usable);

private:
    WindowSession(SDL_Window* window, std::unique_ptr<eng::Renderer> renderer, Handlers handlers);
    void onEvent(const SDL_Event& event, bool& open);
    void onKey(int key, bool down, bool shift);
    void sendTilt();
    eng::Vec2 designPoint(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<eng::Renderer> renderer_;
    Handlers handlers_;
    bool fingerDown_ = false;
    int tiltX_ = 0;  // -1, 0, 1 from the arrow keys
    int tiltY_ = 0;
    bool tilting_ = false;
};
