// Frame cost of every treatment scene the hub can open and every mini-game the chooser can
// push (update only, and update + draw on the headless 768 x 1024 renderer), each against a
// reference scene of the engine demo's kind that draws what the scene drew in a frame of steady
// play: the same pictures drawn the same way (world transform, tint, opacity, blend), moved by
// actions instead of the scene's own rules. The ratio scene / reference is printed after the
// table for each scene and mode. A new treatment is measured as soon as it is in the registry.
//
// Each scene is measured over its busiest stretch: it is built afresh every 4 s of frames
// (the rebuild is not timed), so pieces are always falling, bouncing or settling.

#include "app/TreatmentRegistry.h"
#include "minigames/Matching.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGameTable.h"

#include "kit/TreatmentScene.h"
#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/FrameRecorder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ReplayedDraw.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerBuild = 240;

// The reference of a scene: the engine demo's kind of scene drawing what the scene drew in one
// frame of steady play (every picture with its world transform, tint, opacity and blend, and
// its plain shapes), each piece bobbing by actions instead of the scene's own rules.
eng::Scene* referenceScene(const std::vector<eng::DrawCall>& drawn) {
    return eng::ReplayedDraw::sceneOf(drawn, [](eng::ReplayedDraw& node, int i) {
        const float d = 0.8f + 0.1f * static_cast<float>(i % 5);
        node.runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(d, eng::Vec2(0, 12)),
                                                                         eng::MoveBy::create(d, eng::Vec2(0, -12)))));
    });
}

// A harness, and with `draw` a headless renderer that draws every frame.
class BenchRun {
public:
    explicit BenchRun(bool draw) {
        resetGameGlobals();
        if (draw) {
            renderer_ = eng::HeadlessRenderer::create(eng::Size(768, 1024));
            renderer_->setDrawAlways(true);
            eng::Director::instance().setRenderer(renderer_.get());
        }
    }
    ~BenchRun() { eng::Director::instance().setRenderer(nullptr); }
    void show(eng::Scene* scene) {
        eng::Director& director = eng::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            harness_.run(scene);
        }
        director.stepFrame(kFrame);
    }

private:
    eng::Harness harness_;
    std::unique_ptr<eng::HeadlessRenderer> renderer_;
};

// Steady play: 3 s into a measured build, once the matching game's pieces, which pop in from
// nothing 1 to 2.2 s after the build, have all grown, and while the rest are still falling,
// bouncing or settling.
constexpr int kSteadyFrames = 180;

// What the running scene draws after it has played to steady play.
std::vector<eng::DrawCall> drawnInSteadyPlay() {
    eng::Director& director = eng::Director::instance();
    for (int i = 0; i < kSteadyFrames; ++i) director.stepFrame(kFrame);
    return eng::FrameRecorder::record(*director.getRunningScene());
}

void BM_Scene(benchmark::State& state, SceneFactory scene, bool draw) {
    BenchRun run(draw);
    run.show(scene());
    const size_t draws = drawnInSteadyPlay().size();
    run.show(scene());
    int frames = 0;
    eng::Director& director = eng::Director::instance();
    for (auto _ : state) {
        if (++frames % kFramesPerBuild == 0) {
            state.PauseTiming();
            run.show(scene());
            state.ResumeTiming();
        }
        director.stepFrame(kFrame);
    }
    eng::Node* layer = director.getRunningScene()->mainLayer();
    b2World* world = nullptr;
    if (auto* physical = dynamic_cast<TreatmentScene*>(layer); physical && physical->physics()) {
        world = physical->physics()->world();
    }
    if (auto* matching = dynamic_cast<Matching*>(layer)) world = matching->world();
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["bodies"] = world ? physics::bodyCount(*world) : 0;
}

// The reference is recorded in the run that measures it: its pictures are the ones this run's
// renderer holds.
void BM_Reference(benchmark::State& state, SceneFactory scene, bool draw) {
    BenchRun run(draw);
    run.show(scene());
    const std::vector<eng::DrawCall> drawn = drawnInSteadyPlay();
    run.show(referenceScene(drawn));
    eng::Director& director = eng::Director::instance();
    for (auto _ : state) director.stepFrame(kFrame);
    state.counters["draws"] = static_cast<double>(drawn.size());
}

void registerScene(const std::string& name, SceneFactory scene) {
    for (int draw = 0; draw <= 1; ++draw) {
        const std::string suffix = "/" + name + "/" + std::to_string(draw);
        benchmark::RegisterBenchmark(("BM_Scene" + suffix).c_str(), [scene, draw](benchmark::State& state) {
            BM_Scene(state, scene, draw != 0);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Reference" + suffix).c_str(), [scene, draw](benchmark::State& state) {
            BM_Reference(state, scene, draw != 0);
        })->Unit(benchmark::kMicrosecond);
    }
}

// Every built treatment once, in spot order, then the bag (the last number is the dentist again).
std::vector<std::pair<std::string, SceneFactory>> builtScenes() {
    std::vector<std::pair<std::string, SceneFactory>> scenes;
    for (int number = TreatmentRegistry::kFirst; number < TreatmentRegistry::last(); ++number) {
        if (SceneFactory scene = TreatmentRegistry::forNumber(number)) {
            scenes.emplace_back(TreatmentRegistry::classNameOf(number), scene);
        }
    }
    if (SceneFactory bag = TreatmentRegistry::forBag()) {
        scenes.emplace_back(TreatmentRegistry::classNameOf(TreatmentRegistry::kBag), bag);
    }
    // The mini-games in slot order (their hint card up, the play field settling beneath).
    for (const MiniGameInfo& game : MiniGameTable::all()) {
        if (GameSceneFactory scene = MiniGameRegistry::forSlot(game.slot)) scenes.emplace_back(game.className, scene);
    }
    return scenes;
}

// Keeps each run's time so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    const auto scenes = builtScenes();
    for (const auto& [name, scene] : scenes) registerScene(name, scene);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, scene] : scenes) {
        for (int draw = 0; draw <= 1; ++draw) {
            const std::string suffix = "/" + name + "/" + std::to_string(draw);
            auto p = reporter.times.find("BM_Scene" + suffix);
            auto r = reporter.times.find("BM_Reference" + suffix);
            if (p == reporter.times.end() || r == reporter.times.end() || r->second <= 0) continue;
            std::printf("%-18s %-14s scene / reference of the same picture = %.2f\n", name.c_str(),
                        draw ? "update + draw" : "update only", p->second / r->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
