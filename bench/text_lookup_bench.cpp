// Cost of one localised word lookup (the text table is read and parsed on every call) beside
// the cost of one title-screen frame, to judge whether lookups could ever show in a frame.

#include "app/GameApp.h"
#include "frame/OrbMultiLanguageString.h"
#include "testing/RecordingJavaBridge.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The whole game booted headless on its title, for the lifetime of one benchmark.
struct BootedTitle {
    BootedTitle() {
        GameApp::instance().resetForNewProcess();
        eng::HarnessOptions options;
        options.surface = {1080, 1920};
        options.designSize = false;
        harness = std::make_unique<eng::Harness>(options);
        RecordingJavaBridge::install();
        GameApp::instance().start();
        harness->advance(3.0);  // past the opening animations
        eng::setLogSink([](const std::string&) {});
    }
    ~BootedTitle() {
        harness.reset();
        JavaBridge::setInstance(nullptr);
        GameApp::instance().resetForNewProcess();
    }
    std::unique_ptr<eng::Harness> harness;
};

void BM_OrbMultiLanguageString(benchmark::State& state) {
    BootedTitle game;
    for (auto _ : state) benchmark::DoNotOptimize(OrbMultiLanguageString("High Score"));
}
BENCHMARK(BM_OrbMultiLanguageString)->Unit(benchmark::kMicrosecond);

void BM_TitleFrameWithoutDrawing(benchmark::State& state) {
    BootedTitle game;
    for (auto _ : state) eng::Director::instance().stepFrame(1.0f / 60.0f);
}
BENCHMARK(BM_TitleFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
