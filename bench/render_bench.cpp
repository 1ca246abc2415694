// Frame cost of drawing: a typical busy screen (full-screen background, 60 rotating tinted
// sprites, 10 labels, 2 particle effects) through the engine (update + draw, headless
// 768 x 1024), against the same SDL calls replayed bare. Prints the ratio engine / SDL.

#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/Harness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Pictures and an effect made on the spot in a temporary folder.
class BenchAssets {
public:
    // mkdtemp fills in the XXXXXX inside pattern itself, so after a successful call pattern
    // already holds the new folder's name and is what gets copied into folder_.
    BenchAssets() {
        std::string pattern = (fs::temp_directory_path() / "wellbo-render-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string();
        picture("bench_bg.png", 768, 1024, false);
        picture("bench_ball.png", 64, 64, true);
        picture("bench_spark.png", 16, 16, true);
        // The stream is a temporary that closes at the end of this statement, so the effect is
        // complete on disk before BusyScreen loads it. It names bench_spark.png without a folder,
        // so that picture too is looked up through the search path set below.
        std::ofstream(fs::path(folder_) / "bench_fx.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
               "<key>maxParticles</key><integer>50</integer><key>particleLifespan</key><real>1</real>"
               "<key>duration</key><real>-1</real><key>angle</key><real>90</real>"
               "<key>angleVariance</key><real>40</real><key>speed</key><real>150</real>"
               "<key>gravityy</key><real>-80</real><key>startParticleSize</key><real>24</real>"
               "<key>finishParticleSize</key><real>6</real><key>startColorRed</key><real>1</real>"
               "<key>startColorGreen</key><real>0.8</real><key>startColorAlpha</key><real>1</real>"
               "<key>finishColorAlpha</key><real>0</real><key>blendFuncSource</key><integer>770</integer>"
               "<key>blendFuncDestination</key><integer>1</integer>"
               "<key>textureFileName</key><string>bench_spark.png</string></dict></plist>";
        // With this folder as the one search path, the bare names used by the scenes find these
        // pictures. A BenchAssets therefore has to exist before any sprite or effect is created.
        FileUtils::instance().clearSearchPaths();
        FileUtils::instance().addSearchPath(folder_);
    }
    ~BenchAssets() {
        // The paths are left empty, not put back as they were; each benchmark here builds its own
        // BenchAssets and so sets them again.
        FileUtils::instance().clearSearchPaths();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

private:
    // Paints a red and green gradient with constant blue, either fully opaque or cut to a disc by
    // alpha. Distance is measured in half widths on both axes, so a round picture must be square
    // for the disc to touch all four sides. In the 64 x 64 ball the centre has d = 0 and is
    // opaque, while corner (0, 0) has d = 1.41 and is transparent.
    void picture(const std::string& name, int w, int h, bool round) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float d = std::hypot(x - w / 2.0f, y - h / 2.0f) / (w / 2.0f);
                const auto a = static_cast<uint8_t>(round ? (d < 1 ? 255 : 0) : 255);
                // The pitch is in bytes and px counts 4-byte pixels, hence the division: with a
                // pitch of 256, row 2 starts at pixel 128. Going through the pitch keeps rows
                // right even if SDL pads them.
                px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, static_cast<uint8_t>(x * 255 / w),
                                                       static_cast<uint8_t>(y * 255 / h), 160, a);
            }
        }
        IMG_SavePNG(s, (fs::path(folder_) / name).c_str());
        SDL_FreeSurface(s);
    }
    std::string folder_;
};

// The busy screen, running in the director with a headless renderer that draws every frame.
class BusyScreen {
public:
    // Needs a live Harness and BenchAssets, so callers declare those first; being destroyed in
    // reverse order, the screen also goes before them.
    BusyScreen() : renderer_(HeadlessRenderer::create(Size(768, 1024))) {
        renderer_->setDrawAlways(true);
        Scene* scene = Scene::create();
        Sprite* background = Sprite::create("bench_bg.png");
        background->setAnchorPoint(Vec2(0, 0));
        scene->addChild(background, -1);
        // Eight balls to a row: ball 59 lands in column 3, row 7, at (334, 890). Its green is 128
        // + 118 = 246; the sum passes 255 from i = 64 on, so a larger count would wrap the colour.
        for (int i = 0; i < 60; ++i) {
            Sprite* ball = Sprite::create("bench_ball.png");
            ball->setPosition(64.0f + static_cast<float>(i % 8) * 90.0f, 120.0f + static_cast<float>(i / 8) * 110.0f);
            ball->setRotation(static_cast<float>(i * 7));
            ball->setColor(Color3B{255, static_cast<uint8_t>(128 + i * 2), 200});
            ball->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
            scene->addChild(ball);
        }
        for (int i = 0; i < 10; ++i) {
            Label* label = Label::create("Score " + std::to_string(1000 + i * 37), "Arial Rounded MT Bold", 30);
            label->setPosition(200.0f + static_cast<float>(i % 2) * 360.0f, 900.0f - static_cast<float>(i / 2) * 60.0f);
            scene->addChild(label, 5);
        }
        for (int i = 0; i < 2; ++i) {
            ParticleSystem* fx = ParticleSystem::create("bench_fx.plist");
            fx->setPosition(250.0f + static_cast<float>(i) * 270.0f, 200.0f);
            scene->addChild(fx, 6);
        }
        Director::instance().setRenderer(renderer_.get());
        Director::instance().runWithScene(scene);
        // 120 frames of 1/60 s make 2 s, twice the effect's one-second particle lifespan.
        for (int i = 0; i < 120; ++i) {
            frame();  // particles reach their steady count
        }
    }
    // This body runs before renderer_ is destroyed, so the director is not left pointing at a
    // freed renderer.
    ~BusyScreen() { Director::instance().setRenderer(nullptr); }

    // The step is fixed, so the animation advances equally per frame however long the frame really
    // took.
    void frame() { Director::instance().stepFrame(1.0f / 60.0f); }
    HeadlessRenderer& renderer() { return *renderer_; }

private:
    std::unique_ptr<HeadlessRenderer> renderer_;
};

void BM_EngineFrame(benchmark::State& state) {
    Harness harness;
    BenchAssets assets;
    BusyScreen screen;
    // Drops what the 120 warm-up frames counted, so the totals divided by the iterations below are
    // per-frame figures.
    screen.renderer().resetStats();
    for (auto _ : state) {
        screen.frame();
    }
    const auto& stats = screen.renderer().stats();
    const double frames = static_cast<double>(state.iterations());
    state.counters["copies"] = static_cast<double>(stats.copies) / frames;
    state.counters["rotated"] = static_cast<double>(stats.rotatedCopies) / frames;
    state.counters["triangles"] = static_cast<double>(stats.triangleCalls) / frames;
}

void BM_SdlReplay(benchmark::State& state) {
    Harness harness;
    BenchAssets assets;
    BusyScreen screen;
    SdlCallLog log;
    // The log is attached for exactly one warmed-up frame and taken off again, so it holds a
    // single frame's calls and does not grow while being replayed.
    screen.renderer().setCallLog(&log);
    screen.frame();
    screen.renderer().setCallLog(nullptr);
    SDL_Renderer* sdl = screen.renderer().sdl();
    for (auto _ : state) {
        log.replay(sdl);
        // SDL may queue render commands; flushing makes their execution part of the measured time
        // instead of letting them pile up.
        SDL_RenderFlush(sdl);
    }
    state.counters["calls"] = static_cast<double>(log.size());
}

// Both in one loop, frame by frame, so a busy machine slows both alike: the ratio counter is
// the figure to read.
void BM_EngineVersusReplay(benchmark::State& state) {
    Harness harness;
    BenchAssets assets;
    BusyScreen screen;
    SdlCallLog log;
    screen.renderer().setCallLog(&log);
    screen.frame();
    screen.renderer().setCallLog(nullptr);
    SDL_Renderer* sdl = screen.renderer().sdl();
    using Clock = std::chrono::steady_clock;
    // The braces matter: a duration declared without them starts with an indeterminate value, and
    // these are summed into.
    Clock::duration engine{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        screen.frame();
        const auto t1 = Clock::now();
        // The replay repeats the one recorded frame, while the engine's side keeps animating.
        // Sharing t1 leaves no gap between the two measured spans.
        log.replay(sdl);
        SDL_RenderFlush(sdl);
        const auto t2 = Clock::now();
        engine += t1 - t0;
        bare += t2 - t1;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = std::chrono::duration<double, std::milli>(engine).count() / frames;
    state.counters["sdl_ms"] = std::chrono::duration<double, std::milli>(bare).count() / frames;
    // A ratio of the summed times, not a mean of per-frame ratios, so one odd frame weighs only by
    // its length. Totals of 330 ms and 300 ms give 1.1.
    state.counters["ratio"] = std::chrono::duration<double>(engine).count() / std::chrono::duration<double>(bare).count();
}

// The matching game's heap: 63 pieces of one picture in four colours over a background,
// drawn with the colours pre-made (one copy per colour) and modulated by SDL as it draws,
// frame by frame in one loop so the machine's load weighs on both alike.
void BM_TintedPieces(benchmark::State& state) {
    Harness harness;
    BenchAssets assets;
    auto renderer = HeadlessRenderer::create(Size(768, 1024));
    Scene* scene = Scene::create();
    Sprite* background = Sprite::create("bench_bg.png");
    background->setAnchorPoint(Vec2(0, 0));
    scene->addChild(background, -1);
    const Color3B colours[4] = {{255, 90, 90}, {90, 200, 255}, {255, 220, 60}, {120, 230, 120}};
    // Nine to a row, seven rows: piece 62 sits at (716, 750), turned 2294 % 360 = 134 degrees.
    // Neighbours in a row or a column differ in colour, since 1 and 9 both leave 1 when divided by
    // 4.
    for (int i = 0; i < 63; ++i) {
        Sprite* piece = Sprite::create("bench_ball.png");
        piece->setPosition(60.0f + static_cast<float>(i % 9) * 82.0f, 150.0f + static_cast<float>(i / 9) * 100.0f);
        piece->setRotation(static_cast<float>((i * 37) % 360));
        piece->setColor(colours[i % 4]);
        scene->addChild(piece);
    }
    Director::instance().runWithScene(scene);
    // The director steps the scene just this once; the loop below only draws, so both variants get
    // the same unmoving picture.
    Director::instance().stepFrame(1.0f / 60.0f);
    using Clock = std::chrono::steady_clock;
    Clock::duration pretinted{}, modulated{};
    for (auto _ : state) {
        renderer->setPretinting(true);
        const auto t0 = Clock::now();
        renderer->drawTree(*scene);
        const auto t1 = Clock::now();
        renderer->setPretinting(false);
        renderer->drawTree(*scene);
        const auto t2 = Clock::now();
        pretinted += t1 - t0;
        modulated += t2 - t1;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["pretinted_ms"] = std::chrono::duration<double, std::milli>(pretinted).count() / frames;
    state.counters["modulated_ms"] = std::chrono::duration<double, std::milli>(modulated).count() / frames;
    // Above 1 means the pre-made colours draw faster: 6 ms modulated against 4 ms pre-tinted gives
    // 1.5.
    state.counters["speedup"] = std::chrono::duration<double>(modulated).count() / std::chrono::duration<double>(pretinted).count();
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SdlReplay)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EngineVersusReplay)->Unit(benchmark::kMillisecond)->MinTime(4.0);
BENCHMARK(BM_TintedPieces)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each run's time so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            // Options such as MinTime add a suffix after a slash to the run's name; cutting there
            // leaves the plain function name that main looks up. A name without a slash is kept
            // whole.
            times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
        }
        // The base class prints the table, so leaving this out would silence the normal output.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    // The final 0 means do not overwrite: a driver already chosen in the environment stays in
    // force.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto engine = reporter.times.find("BM_EngineFrame");
    const auto bare = reporter.times.find("BM_SdlReplay");
    // A benchmark filter on the command line can leave either run out, in which case no ratio is
    // printed. Both times are in milliseconds, as registered, so they divide directly: 5.5 over
    // 5.0 prints 1.100.
    if (engine != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("engine frame / bare SDL replay = %.3f (target <= 1.10)\n", engine->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
