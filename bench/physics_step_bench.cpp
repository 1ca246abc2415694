// What keeping every body finite costs a world step: a plain Box2D step against the guarded one
// the scenes use, on a world about the size of the busiest treatment (40 pieces on a floor).
#include "kit/FiniteBodies.h"
#include "kit/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<b2World> busyWorld() {
    auto world = physics::createWorld(b2Vec2(0, -10));
    physics::addWallBody(*world, 400, 10, 384, 0);
    for (int i = 0; i < 40; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(2.0f + static_cast<float>(i % 10) * 2.0f, 2.0f + static_cast<float>(i / 10) * 2.0f);
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.8f;
        body->CreateFixture(&circle, 1.0f);
    }
    return world;
}

void BM_PlainStep(benchmark::State& state) {
    auto world = busyWorld();
    for (auto _ : state) world->Step(1.0f / 60, 10, 10);
}
BENCHMARK(BM_PlainStep)->Unit(benchmark::kMicrosecond);

void BM_FiniteStep(benchmark::State& state) {
    auto world = busyWorld();
    for (auto _ : state) benchmark::DoNotOptimize(FiniteBodies::step(*world, 1.0f / 60, 10, 10));
}
BENCHMARK(BM_FiniteStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
