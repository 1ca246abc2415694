// Drawing cost of the game's own screens through the OpenGL ES 2 backend against the SDL
// window renderer, on the same scene and the same 768 x 1024 surface under Mesa (run under
// Xvfb by run_gles2_bench.sh): the title after two seconds, a puzzle, and a finished treatment
// under its completion popup (backdrop, rays, doctor and star burst). One backend per
// process, named on the command line: "sdl" (the SDL window renderer, its "opengl" context),
// "window" (the OpenGL ES 2 backend in an SDL window's ES 2 context) or "pbuffer" (the
// backend in an EGL pbuffer, finished every frame, as the JVM test and the tests draw); with
// "-nearest" after the last two, pictures are sampled nearest, as SDL samples them. One
// process per backend keeps each renderer's textures in its own context; the script runs
// them in turns, so the machine's load weighs on all alike, and prints the ratios.
// The game's update between frames is not timed.

#include "app/GameApp.h"
#include "app/TreatmentRegistry.h"
#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/TreatmentScene.h"
#include "testing/RecordingJavaBridge.h"
#include "frame/SettingsKeys.h"
#include "treatments/BrainView.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/render/gles2/egl/EglOffscreen.h"
#include "engine/render/sdl/WindowRenderer.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Harness.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 150;

// The renderer to draw through and how a frame ends.
struct Backend {
    eng::Renderer* renderer;
    std::function<void()> present;
};

struct Cost {
    double median = 0;
    double mean = 0;
};

Cost costOf(std::vector<double> times) {
    Cost c;
    if (times.empty()) return c;
    std::sort(times.begin(), times.end());
    c.median = times[times.size() / 2];
    c.mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return c;
}

// Draws and presents the scene's frames (after a few untimed ones that upload the textures);
// gives the cost of a frame in ms.
Cost drawCost(eng::Harness& harness, const Backend& backend) {
    eng::Director& director = eng::Director::instance();
    std::vector<double> times;
    for (int i = 0; i < kWarmUpFrames + kMeasuredFrames; ++i) {
        director.setRenderer(nullptr);
        harness.step(1);
        director.setRenderer(backend.renderer);
        const auto t0 = std::chrono::steady_clock::now();
        director.drawScene();
        backend.present();
        const auto t1 = std::chrono::steady_clock::now();
        if (i >= kWarmUpFrames) times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    director.setRenderer(nullptr);
    return costOf(times);
}

// The title of a booted game (today's bonus already seen), or a puzzle over a plain scene.
struct Screen {
    const char* name;
    std::function<void(eng::Harness&)> open;
};

void bootTitle(eng::Harness& harness) {
    RecordingJavaBridge::install();
    eng::SettingsStore::instance().setBool(keyWithNumber(keys::isRewardsOpenToday, 10), true);
    GameApp::instance().start();
    harness.advance(2.0);
}

void openPuzzle(eng::Harness& harness) {
    RecordingJavaBridge::install();
    eng::Director::instance().setDesignResolution(eng::Size(kWidth, kHeight));
    harness.run(eng::Scene::create());
    eng::Director::instance().pushScene(BrainView::scene());
    harness.advance(3.0);
}

void openCompletionPopup(eng::Harness& harness) {
    RecordingJavaBridge::install();
    eng::Director::instance().setDesignResolution(eng::Size(kWidth, kHeight));
    harness.run(eng::Scene::create());
    eng::Scene* treatment = TreatmentRegistry::forNumber(TreatmentRegistry::kFirst)();
    eng::Director::instance().pushScene(treatment);
    eng::Node* layer = treatment->mainLayer();
    layer->addChild(ParticleCompletion::create(), TreatmentScene::kCompletionParticlesZ);
    layer->addChild(LevelCompleted::create(), TreatmentScene::kCompletionParticlesZ + 1);
    harness.advance(1.5);  // the rays faded in, the doctor in place, stars flying
}

Cost measure(const Screen& screen, const Backend& backend) {
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions options;
    options.surface = eng::Size(kWidth, kHeight);
    options.now = "2026-03-10 10:00:00";
    options.designSize = false;
    Cost cost;
    {
        eng::Harness harness(options);
        screen.open(harness);
        cost = drawCost(harness, backend);
    }
    JavaBridge::setInstance(nullptr);
    GameApp::instance().resetForNewProcess();
    eng::AutoreleasePool::instance().drain();
    return cost;
}

void report(const char* backend, const Backend& b) {
    const Screen screens[] = {{"title", bootTitle}, {"BrainView", openPuzzle}, {"popup", openCompletionPopup}};
    for (const Screen& screen : screens) {
        const Cost c = measure(screen, b);
        std::printf("RESULT %s %s %.3f %.3f\n", backend, screen.name, c.median, c.mean);
    }
}

// The SDL window renderer.
int runSdl() {
    SDL_Window* window = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, 0);
    std::unique_ptr<eng::WindowRenderer> sdl = window ? eng::WindowRenderer::create(window) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "no SDL renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("SDL renderer \"%s\", geometry batching %s\n", sdl->backendName(), sdl->geometryBatching() ? "on" : "off");
    report("sdl", Backend{sdl.get(), [] {}});
    sdl.reset();
    SDL_DestroyWindow(window);
    return 0;
}

// The OpenGL ES 2 backend in an SDL window's ES 2 context.
int runWindow(bool smooth, const char* name) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("gles2", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no OpenGL ES 2 context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    std::unique_ptr<eng::Gles2Renderer> gl = eng::Gles2Renderer::create(eng::Size(kWidth, kHeight));
    if (!gl) return 1;
    gl->setSmoothScaling(smooth);
    report(name, Backend{gl.get(), [&] { SDL_GL_SwapWindow(window); }});
    gl.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return 0;
}

// The backend in an EGL pbuffer, finished every frame.
int runPbuffer(bool smooth, const char* name) {
    std::unique_ptr<eng::EglOffscreen> offscreen = eng::EglOffscreen::create(kWidth, kHeight);
    std::unique_ptr<eng::Gles2Renderer> gl = offscreen ? eng::Gles2Renderer::create(eng::Size(kWidth, kHeight)) : nullptr;
    if (!gl) return 1;
    gl->setSmoothScaling(smooth);
    report(name, Backend{gl.get(), [] { glFinish(); }});
    gl.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string backend = argc > 1 ? argv[1] : "";
    if (backend != "sdl" && backend != "window" && backend != "pbuffer" && backend != "window-nearest" &&
        backend != "pbuffer-nearest") {
        std::fprintf(stderr, "usage: gles2_scene_bench sdl|window|pbuffer|window-nearest|pbuffer-nearest\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video (run under Xvfb): %s\n", SDL_GetError());
        return 1;
    }
    const bool smooth = backend.find("-nearest") == std::string::npos;
    const int status = backend == "sdl" ? runSdl()
                       : backend.rfind("window", 0) == 0 ? runWindow(smooth, backend.c_str())
                                                         : runPbuffer(smooth, backend.c_str());
    SDL_Quit();
    return status;
}
