// Frame cost of every mini-game while it is played (update only): the game is built over a
// fresh harness, its hint card dismissed and its countdown waited out, then it runs for a while
// before the frames are timed, so what builds up during play (rising balloons, falling jellies,
// the bicycle road's hurdles and watches) is there. Each game is timed over 600 frames (10 s)
// from the start of its clock and from 40 s in; the sum game's stack is falling in the first
// case. With nobody shooting, the first jelly to come down ends the jelly game after about 5 s.

#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGameTable.h"

#include "frame/GameGlobals.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_Playing(benchmark::State& state, GameSceneFactory scene, int secondsIn) {
    resetGameGlobals();
    eng::Harness harness;
    harness.run(scene());
    eng::Director& director = eng::Director::instance();
    auto* frame = dynamic_cast<MiniGameFrame*>(director.getRunningScene()->mainLayer());
    if (!frame) {
        state.SkipWithError("not a mini-game");
        return;
    }
    if (!frame->countdown()) frame->Hint_Method(nullptr);
    harness.advance(MiniGameFrame::kCountdownSeconds + 0.1 + secondsIn);
    for (auto _ : state) {
        director.stepFrame(kFrame);
    }
    state.counters["nodes"] = static_cast<double>(frame->getChildren().size());
    state.counters["time_left"] = frame->timeLeft();
}

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    for (const MiniGameInfo& game : MiniGameTable::all()) {
        GameSceneFactory scene = MiniGameRegistry::forSlot(game.slot);
        if (!scene) continue;
        for (int seconds : {0, 40}) {
            const std::string name = std::string("BM_Playing/") + game.className + "/" + std::to_string(seconds) + "s";
            benchmark::RegisterBenchmark(name.c_str(), [scene, seconds](benchmark::State& state) {
                BM_Playing(state, scene, seconds);
            })->Unit(benchmark::kMicrosecond)->Iterations(600);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
