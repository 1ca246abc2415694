// Bouncing sprites through the engine's OpenGL ES 2 backend in a window (an SDL window with
// an OpenGL ES 2 context): how many stay at 60 fps. Run under Xvfb by run_throughput.sh with
// the window renderer's program and the SFML twin.

#include "BounceScene.h"
#include "ThroughputSearch.h"

#include "engine/core/Director.h"
#include "engine/render/gles2/Gles2Renderer.h"

#include <SDL.h>

#include <cstdio>

using namespace eng;
using throughput::BounceScene;
using throughput::makeBall;

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("throughput-gles2", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          throughput::kWidth, throughput::kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no OpenGL ES 2 context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    auto renderer = Gles2Renderer::create(Size(throughput::kWidth, throughput::kHeight));
    if (!renderer) {
        return 1;
    }
    std::printf("gles2: OpenGL ES 2 backend in an SDL window\n");
    Director& director = Director::instance();
    director.setFrameSize(Size(throughput::kWidth, throughput::kHeight));
    director.setDesignResolution(Size(throughput::kWidth, throughput::kHeight));
    Texture* ball = makeBall();
    // Linear sampling (the backend's default), then nearest, as SFML's textures sample by default.
    int best[2] = {0, 0};
    for (int nearest = 0; nearest < 2; ++nearest) {
        renderer->setSmoothScaling(nearest == 0);
        const char* who = nearest ? "gles2-nearest" : "gles2";
        best[nearest] = throughput::maxSpritesAt60(who, [&](int n) {
            director.reset();
            director.setRenderer(renderer.get());
            director.runWithScene(BounceScene::create(n, ball));
            return throughput::percentile95(
                [&] {
                    SDL_PumpEvents();
                    director.stepFrame(1.0f / 60.0f);
                    SDL_GL_SwapWindow(window);
                },
                throughput::kFramesMeasured);
        });
    }
    director.reset();
    AutoreleasePool::instance().drain();
    renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("RESULT gles2 %d\n", best[0]);
    std::printf("RESULT gles2-nearest %d\n", best[1]);
    return 0;
}
