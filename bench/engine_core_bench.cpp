// One director frame for a scene of 200 nodes, each running
// RepeatForever(Sequence(MoveBy, RotateBy, ScaleTo)): its time, and the heap allocations a
// steady frame makes (counted by replacing the global operator new in this program).
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<unsigned long> gAllocations{0};

void* counted(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kNodes = 200;
constexpr float kFrame = 1.0f / 60.0f;

eng::Scene* buildScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(40, 40));
        node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        node->setPosition(static_cast<float>(20 + (i % 20) * 36), static_cast<float>(40 + (i / 20) * 90));
        const float d = 0.5f + 0.01f * static_cast<float>(i % 17);
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(d, eng::Vec2(30, 10)), eng::RotateBy::create(d, 90.0f),
            eng::ScaleTo::create(d, 1.0f + 0.1f * static_cast<float>(i % 3)))));
        layer->addChild(node, i % 5);
    }
    return scene;
}

void BM_DirectorStep200Actions(benchmark::State& state) {
    eng::Harness harness;
    harness.run(buildScene());
    harness.step(600);  // past every first lap so the sequences run in their steady state
    eng::Director& director = eng::Director::instance();
    const unsigned long before = gAllocations.load();
    for (auto _ : state) {
        director.stepFrame(kFrame);
    }
    const unsigned long allocations = gAllocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["nodes"] = kNodes;
    state.counters["setup_allocations"] = static_cast<double>(before);  // shows the counter counts
}
BENCHMARK(BM_DirectorStep200Actions)->Unit(benchmark::kMicrosecond);

// Timers instead of actions: each node has an every-frame timer, a half-second timer and an
// update, so the scheduler's steady frame is measured (and its allocations counted) too.
class Ticker : public eng::Node {
public:
    static Ticker* create() {
        auto* t = new Ticker();
        t->init();
        t->autorelease();
        return t;
    }
    void update(float dt) override { setRotation(getRotation() + dt * 10.0f); }
    void tick(float dt) { setPositionX(getPositionX() + dt); }
    void pulse(float) { setScale(getScale() > 1.0f ? 1.0f : 1.1f); }
};

void BM_DirectorStep200Timers(benchmark::State& state) {
    eng::Harness harness;
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        Ticker* t = Ticker::create();
        t->schedule(&Ticker::tick, 0.0f);
        t->schedule(&Ticker::pulse, 0.5f);
        t->scheduleUpdate();
        layer->addChild(t);
    }
    harness.run(scene);
    harness.step(120);
    eng::Director& director = eng::Director::instance();
    const unsigned long before = gAllocations.load();
    for (auto _ : state) {
        director.stepFrame(kFrame);
    }
    const unsigned long allocations = gAllocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_DirectorStep200Timers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
