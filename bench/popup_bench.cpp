// What the completion popup costs to draw with SDL's software renderer (the headless runner's
// and the desktop's fallback), on a tablet and a phone surface: a finished treatment with its
// star burst under the popup's backdrop, turning rays and dancing doctor. Each frame is drawn
// whole, then again with one of the popup's parts hidden, all in one loop so the machine's load
// weighs on every variant alike; the differences say what each part costs. The budget is a
// 60 Hz frame (16.7 ms) and the goal for the whole popup 8 ms on the tablet. With POPUP_SHOT=PREFIX
// set, the whole frame is also saved as PREFIX<width>.png for a look.

#include "app/TreatmentRegistry.h"
#include "frame/DeviceMetrics.h"
#include "frame/GameGlobals.h"
#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/TreatmentScene.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/Harness.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSettleFrames = 90;     // the rays faded in, the doctor in place, stars flying
constexpr int kMeasuredFrames = 120;
constexpr float kFrame = 1.0f / 60.0f;

struct Variant {
    const char* name;
    std::function<void(eng::Node& popup, bool shown)> show;  // hides or shows a part
};

void setVisibleWhere(eng::Node& root, const std::function<bool(const eng::Node&)>& match, bool shown) {
    for (eng::Node* child : root.getChildren()) {
        if (match(*child)) child->setVisible(shown);
        setVisibleWhere(*child, match, shown);
    }
}

// The popup's own children, told apart by what they draw.
bool isRays(const eng::Node& node) { return node.getZOrder() == 0 && node.getContentSize().width == 1000; }
bool isBackdrop(const eng::Node& node) { return node.getContentSize().height >= 1536; }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void measure(float width, float height) {
    eng::HarnessOptions options;
    options.surface = {width, height};
    eng::Harness harness(options);
    resetGameGlobals();
    const DeviceMetrics metrics = DeviceMetrics::forSurface(width, height);
    IsIphone = 1;
    iplus = extraIplus = metrics.iplus;
    ScaleingRatio = metrics.scaleingRatio;
    SceneFactory treatment = TreatmentRegistry::forNumber(TreatmentRegistry::kFirst);
    eng::Scene* scene = treatment ? treatment() : nullptr;
    if (!scene) {
        std::printf("no treatment to finish\n");
        return;
    }
    harness.run(scene);
    eng::Node* layer = scene->mainLayer();
    layer->addChild(ParticleCompletion::create(), TreatmentScene::kCompletionParticlesZ);
    LevelCompleted* popup = LevelCompleted::create();
    layer->addChild(popup, TreatmentScene::kCompletionParticlesZ + 1);
    harness.step(kSettleFrames);

    auto renderer = eng::HeadlessRenderer::create(eng::Size(width, height));
    const std::vector<Variant> variants = {
        {"whole popup", [](eng::Node&, bool) {}},
        {"without its rays", [](eng::Node& p, bool s) { setVisibleWhere(p, isRays, s); }},
        {"without its backdrop", [](eng::Node& p, bool s) { setVisibleWhere(p, isBackdrop, s); }},
        {"without the popup", [](eng::Node& p, bool s) { p.setVisible(s); }},
    };
    std::vector<std::vector<double>> times(variants.size());
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        harness.step(1);
        for (size_t v = 0; v < variants.size(); ++v) {
            variants[v].show(*popup, false);
            const auto t0 = std::chrono::steady_clock::now();
            renderer->drawTree(*scene);
            const auto t1 = std::chrono::steady_clock::now();
            variants[v].show(*popup, true);
            times[v].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    if (const char* shot = std::getenv("POPUP_SHOT")) {
        renderer->drawTree(*scene);
        renderer->savePng(std::string(shot) + std::to_string(static_cast<int>(width)) + ".png");
    }
    const double whole = median(times[0]);
    const double under = median(times.back());
    std::printf("%gx%g: frame with the popup %.2f ms, %.2fx the 16.7 ms budget; the popup itself %.2f ms\n", width,
                height, whole, whole / 16.7, whole - under);
    for (size_t v = 1; v < variants.size(); ++v) {
        const double t = median(times[v]);
        std::printf("  %-22s %.2f ms (%.0f %% of the frame saved)\n", variants[v].name, t, 100.0 * (whole - t) / whole);
    }
}

}  // namespace

int main() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    measure(768, 1024);
    measure(1080, 1920);
    return 0;
}
