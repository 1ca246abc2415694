// Frame cost of every treatment scene the hub can open and every mini-game the chooser can
// push (update only, and update + draw on the
// headless 768 x 1024 renderer), each against a reference scene of the engine demo's kind with
// the same sprites: the same pictures drawn the same way, moved by actions instead of the
// scene's own rules. The ratio scene / reference is printed after the table for each scene and
// mode. A new treatment is measured as soon as it is in the registry.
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
#include "engine/render/Sprite.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/Harness.h"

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

// What a scene shows: every visible sprite with its picture and where and how it is drawn.
struct Shown {
    std::string picture;
    eng::Vec2 position;  // in the window
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    bool flipX;
};

void collectSprites(const eng::Node* node, std::vector<Shown>& shown) {
    if (!node->isVisible()) return;
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node); sprite && !sprite->pictureName().empty()) {
        shown.push_back({sprite->pictureName(), sprite->convertToWorldSpaceAR(eng::Vec2(0, 0)), sprite->getScaleX(),
                         sprite->getScaleY(), sprite->getRotation(), sprite->getOpacity(), sprite->isFlipX()});
    }
    for (const eng::Node* child : node->getChildren()) collectSprites(child, shown);
}

// The engine demo's kind of scene with the puzzle's sprites: the same pictures drawn the same
// way and in the same order, the pieces bobbing by actions instead of physics.
eng::Scene* referenceScene(const std::vector<Shown>& shown) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    int i = 0;
    for (const Shown& s : shown) {
        eng::Sprite* sprite = eng::Sprite::create(s.picture);
        sprite->setPosition(s.position);
        sprite->setScale(s.scaleX, s.scaleY);
        sprite->setRotation(s.rotation);
        sprite->setOpacity(s.opacity);
        sprite->setFlipX(s.flipX);
        const float d = 0.8f + 0.1f * static_cast<float>(i % 5);
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(d, eng::Vec2(0, 12)), eng::MoveBy::create(d, eng::Vec2(0, -12)))));
        layer->addChild(sprite, i++);
    }
    return scene;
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

std::map<std::string, std::vector<Shown>> gShown;  // scene -> its sprites, 1 s in

const std::vector<Shown>& spritesOf(const std::string& name, SceneFactory scene) {
    auto it = gShown.find(name);
    if (it != gShown.end()) return it->second;
    BenchRun run(false);
    run.show(scene());
    for (int i = 0; i < 60; ++i) eng::Director::instance().stepFrame(kFrame);
    std::vector<Shown> shown;
    collectSprites(eng::Director::instance().getRunningScene(), shown);
    return gShown[name] = shown;
}

void BM_Scene(benchmark::State& state, const std::string& name, SceneFactory scene, bool draw) {
    const size_t sprites = spritesOf(name, scene).size();
    BenchRun run(draw);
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
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["bodies"] = world ? physics::bodyCount(*world) : 0;
}

void BM_Reference(benchmark::State& state, const std::string& name, SceneFactory scene, bool draw) {
    const std::vector<Shown> shown = spritesOf(name, scene);
    BenchRun run(draw);
    run.show(referenceScene(shown));
    eng::Director& director = eng::Director::instance();
    for (auto _ : state) director.stepFrame(kFrame);
    state.counters["sprites"] = static_cast<double>(shown.size());
}

void registerScene(const std::string& name, SceneFactory scene) {
    for (int draw = 0; draw <= 1; ++draw) {
        const std::string suffix = "/" + name + "/" + std::to_string(draw);
        benchmark::RegisterBenchmark(("BM_Scene" + suffix).c_str(), [name, scene, draw](benchmark::State& state) {
            BM_Scene(state, name, scene, draw != 0);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Reference" + suffix).c_str(), [name, scene, draw](benchmark::State& state) {
            BM_Reference(state, name, scene, draw != 0);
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
            std::printf("%-18s %-14s scene / reference of the same sprites = %.2f\n", name.c_str(),
                        draw ? "update + draw" : "update only", p->second / r->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
