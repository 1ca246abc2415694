#pragma once
// Draws into a window with SDL's renderer: "opengl" when the system has it (Mesa under Xvfb
// too), the software renderer otherwise. On hardware backends quads are merged into one
// triangle call per texture (WELLBO_GEOMETRY_BATCHING=0/1 overrides, for measuring).

#include "engine/render/sdl/SdlRenderer.h"

#include <memory>
#include <string>

namespace eng {

struct WindowRendererOptions {
    bool vsync = false;
    // Empty: "opengl" first, then "software". WELLBO_RENDER_DRIVER overrides when set.
    std::string driver;
};

class WindowRenderer : public SdlRenderer {
public:
    // nullptr (and a log line) when no renderer can be made for the window.
    static std::unique_ptr<WindowRenderer> create(SDL_Window* window, const WindowRendererOptions& options = {});

protected:
    void present() override;

private:
    explicit WindowRenderer(SDL_Renderer* renderer);
};

}  // namespace eng
