// Update cost of the cleaning and bandaging scenes in their busiest stages, where the scene's
// own rules run every frame on top of the physics step (the scene bench measures every
// treatment from its start):
//   RedInjuryView  the cotton rubbed over the scrape: one touch move and one rub test a frame
//   LegSergery     the cotton held on a cut (cleaning every frame), then three bandaids tumbling
//                  while the placing test runs for each of them against each outline
//   InjectionView  the plunger pushed: one touch move a frame
// Each benchmark rebuilds its scene when the stage runs out (the rebuild is not timed).

#include "treatments/InjectionView.h"
#include "treatments/LegSergery.h"
#include "treatments/RedInjuryView.h"

#include "frame/GameGlobals.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <class T>
T* show(eng::Harness& harness, eng::Scene* scene) {
    eng::Director& director = eng::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        harness.run(scene);
    }
    director.stepFrame(kFrame);
    return dynamic_cast<T*>(director.getRunningScene()->mainLayer());
}

// One finger's touch at `at` (window points), delivered in the next frame.
void finger(eng::TouchPhase phase, const eng::Vec2& at) {
    eng::Director::instance().queueTouch(static_cast<int>(phase), 0, at);
}

RedInjuryView* startRubbing(eng::Harness& harness) {
    auto* view = show<RedInjuryView>(harness, RedInjuryView::scene());
    for (int i = 0; i < 150; ++i) eng::Director::instance().stepFrame(kFrame);
    finger(eng::TouchPhase::Began, view->getChildByTag(RedInjuryView::kCottonTag)->getPosition());
    eng::Director::instance().stepFrame(kFrame);
    return view;
}

void BM_RedInjuryRubbing(benchmark::State& state) {
    resetGameGlobals();
    eng::Harness harness;
    RedInjuryView* view = startRubbing(harness);
    const eng::Vec2 at = view->scrape()->getPosition();
    int move = 0;
    for (auto _ : state) {
        if (view->isCleaned()) {
            state.PauseTiming();
            view = startRubbing(harness);
            state.ResumeTiming();
        }
        finger(eng::TouchPhase::Moved, {at.x + (++move % 2 ? 6.0f : -6.0f), at.y});
        eng::Director::instance().stepFrame(kFrame);
    }
}

// A leg whose cuts are all but clean: holding the cotton on the last one drops the bandaids.
LegSergery* legWithBandaids(eng::Harness& harness) {
    auto* leg = show<LegSergery>(harness, LegSergery::scene());
    for (int k = 1; k <= 2; ++k) leg->injury(k)->setOpacity(0);
    leg->injury(3)->setOpacity(9);
    eng::Director& director = eng::Director::instance();
    for (int i = 0; i < 120; ++i) director.stepFrame(kFrame);
    eng::Node* cotton = leg->getChildByTag(LegSergery::kCottonTag);
    finger(eng::TouchPhase::Began, cotton->getPosition());
    director.stepFrame(kFrame);
    const eng::Vec2 from = cotton->getPosition();
    const eng::Vec2 to = leg->injury(3)->getPosition();
    for (int i = 1; i <= 40 && !leg->isCleaned(); ++i) {
        finger(eng::TouchPhase::Moved, from + (to - from) * (i / 40.0f));
        director.stepFrame(kFrame);
    }
    for (int i = 0; i < 30 && !leg->isCleaned(); ++i) director.stepFrame(kFrame);
    finger(eng::TouchPhase::Ended, to);
    director.stepFrame(kFrame);
    return leg;
}

void BM_LegBandaidsTumbling(benchmark::State& state) {
    resetGameGlobals();
    eng::Harness harness;
    LegSergery* leg = legWithBandaids(harness);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 240 == 0) {
            state.PauseTiming();
            leg = legWithBandaids(harness);
            state.ResumeTiming();
        }
        eng::Director::instance().stepFrame(kFrame);
    }
    state.counters["cleaned"] = leg->isCleaned() ? 1 : 0;
}

InjectionView* readyToPush(eng::Harness& harness, eng::Vec2& at) {
    auto* view = show<InjectionView>(harness, InjectionView::scene());
    eng::Director& director = eng::Director::instance();
    const eng::Vec2 barrel = view->holder()->convertToWorldSpace(view->part(1)->getPosition());
    finger(eng::TouchPhase::Began, barrel);
    director.stepFrame(kFrame);
    finger(eng::TouchPhase::Moved, {560, 580});
    director.stepFrame(kFrame);
    finger(eng::TouchPhase::Ended, {560, 580});
    director.stepFrame(kFrame);
    at = view->holder()->convertToWorldSpace(view->plunger()->getPosition() - eng::Vec2(0, 30));
    finger(eng::TouchPhase::Began, at);
    director.stepFrame(kFrame);
    return view;
}

void BM_InjectionPushing(benchmark::State& state) {
    resetGameGlobals();
    eng::Harness harness;
    eng::Vec2 at;
    InjectionView* view = readyToPush(harness, at);
    for (auto _ : state) {
        if (view->stage() != InjectionView::Pushing) {
            state.PauseTiming();
            view = readyToPush(harness, at);
            state.ResumeTiming();
        }
        at.y += 1.0f;
        finger(eng::TouchPhase::Moved, at);
        eng::Director::instance().stepFrame(kFrame);
    }
}

}  // namespace

BENCHMARK(BM_RedInjuryRubbing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegBandaidsTumbling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InjectionPushing)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
