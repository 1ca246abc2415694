#include "engine/render/sdl/WindowRenderer.h"

#include "engine/platform/Platform.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace eng {

namespace {

int driverIndex(const std::string& name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) {
            return i;
        }
    }
    return -1;
}

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::create(SDL_Window* window, const WindowRendererOptions& options) {
    if (!window) {
        log("Renderer: no window to draw into");
        return nullptr;
    }
    std::vector<std::string> drivers;
    if (const char* forced = std::getenv("WELLBO_RENDER_DRIVER"); forced && *forced) {
        drivers.push_back(forced);
    } else if (!options.driver.empty()) {
        drivers.push_back(options.driver);
    }
    drivers.push_back("opengl");
    drivers.push_back("software");
    // SDL merges queued draws only when asked once a driver is named.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const std::string& name : drivers) {
        const int index = driverIndex(name);
        if (index < 0) {
            continue;
        }
        Uint32 flags = name == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        if (options.vsync) {
            flags |= SDL_RENDERER_PRESENTVSYNC;
        }
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags)) {
            auto result = std::unique_ptr<WindowRenderer>(new WindowRenderer(renderer));
            // Copies by default: SDL merges queued copies itself, and under Xvfb's llvmpipe the
            // copy path kept 5750 bouncing sprites at 60 fps against 5000 with every quad
            // sent as triangles (bench/throughput).
            bool batching = false;
            if (const char* batch = std::getenv("WELLBO_GEOMETRY_BATCHING"); batch && *batch) {
                batching = std::strcmp(batch, "0") != 0;  // for measuring both ways
            }
            result->setGeometryBatching(batching);
            return result;
        }
        log("Renderer: \"%s\" unavailable: %s", name.c_str(), SDL_GetError());
    }
    log("Renderer: no renderer for the window");
    return nullptr;
}

WindowRenderer::WindowRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, true) {}

void WindowRenderer::present() { SDL_RenderPresent(sdl()); }

}  // namespace eng
