// Bouncing sprites through the engine's window renderer: how many stay at 60 fps.
// Run under Xvfb (see run_throughput.sh, which runs the SFML twin in the same go).

#include "BounceScene.h"
#include "ThroughputSearch.h"

#include "engine/core/Director.h"
#include "engine/render/sdl/WindowRenderer.h"

#include <SDL.h>

#include <cstdio>

using namespace eng;
using throughput::BounceScene;
using throughput::makeBall;

// SDL comes up first, then the window, the renderer and the director. Each search trial then
// rebuilds the scene on that same window and renderer.
int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("throughput", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          throughput::kWidth, throughput::kHeight, 0);
    // The renderer stays null when the window could not be made, so the one check below covers
    // both failures.
    auto renderer = window ? WindowRenderer::create(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("engine: SDL renderer \"%s\", geometry batching %s\n", renderer->backendName(),
                renderer->geometryBatching() ? "on" : "off");
    Director& director = Director::instance();
    director.setFrameSize(Size(throughput::kWidth, throughput::kHeight));
    director.setDesignResolution(Size(throughput::kWidth, throughput::kHeight));
    director.setRenderer(renderer.get());
    Texture* ball = makeBall();
    // The outer lambda is one trial with n sprites: it clears the director, sets the renderer
    // again after the reset, starts a fresh scene and returns the frame figure to the search. The
    // ball texture is made once, outside the trials.
    const int best = throughput::maxSpritesAt60("engine", [&](int n) {
        director.reset();
        director.setRenderer(renderer.get());
        director.runWithScene(BounceScene::create(n, ball));
        return throughput::percentile95(
            [&] {
                SDL_PumpEvents();
                // The step is a fixed 1/60 s however long the frame took, so slow frames do not
                // change how far the sprites move.
                director.stepFrame(1.0f / 60.0f);
            },
            throughput::kFramesMeasured);
    });
    // The director and the pool let go of their objects before the renderer is destroyed, and the
    // renderer goes before its window.
    director.reset();
    AutoreleasePool::instance().drain();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("RESULT engine %d\n", best);
    return 0;
}
