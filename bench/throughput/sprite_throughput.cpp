// Bouncing sprites through the engine's window renderer: how many stay at 60 fps.
// Run under Xvfb (see run_throughput.sh, which runs the SFML twin in the same go).

#include "ThroughputSearch.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/WindowRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

using namespace eng;

namespace {

// A scene that moves its sprites each frame, as a game layer would.
class BounceScene : public Scene {
public:
    static BounceScene* create(int count, Texture* ball) {
        auto* scene = new BounceScene();
        scene->init();
        scene->movers_ = throughput::makeMovers(count, throughput::kWidth, throughput::kHeight);
        for (int i = 0; i < count; ++i) {
            Sprite* sprite = Sprite::createWithTexture(ball);
            sprite->setColor(Color3B{255, static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 91)});
            scene->addChild(sprite);
            scene->sprites_.push_back(sprite);
        }
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        for (size_t i = 0; i < sprites_.size(); ++i) {
            movers_[i].step(dt, throughput::kWidth, throughput::kHeight);
            sprites_[i]->setPosition(movers_[i].x, movers_[i].y);
        }
    }

private:
    std::vector<throughput::Mover> movers_;
    std::vector<Sprite*> sprites_;
};

Texture* makeBall() {
    const int n = throughput::kSpriteSize;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const bool in = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) < n / 2.0f;
            px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 255, 255, 255, in ? 255 : 0);
        }
    }
    Texture* ball = Texture::fromSurface(s, "throughput_ball");
    TextureCache::instance().add("throughput_ball", ball);
    return ball;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("throughput", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          throughput::kWidth, throughput::kHeight, 0);
    auto renderer = window ? WindowRenderer::create(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("engine: SDL renderer \"%s\", geometry batching %s\n", renderer->backendName(),
                renderer->geometryBatching() ? "on" : "off");
    Director& director = Director::instance();
    director.setFrameSize(Size(throughput::kWidth, throughput::kHeight));
    director.setDesignResolution(Size(throughput::kWidth, throughput::kHeight));
    director.setRenderer(renderer.get());
    Texture* ball = makeBall();
    const int best = throughput::maxSpritesAt60("engine", [&](int n) {
        director.reset();
        director.setRenderer(renderer.get());
        director.runWithScene(BounceScene::create(n, ball));
        return throughput::percentile95(
            [&] {
                SDL_PumpEvents();
                director.stepFrame(1.0f / 60.0f);
            },
            throughput::kFramesMeasured);
    });
    director.reset();
    AutoreleasePool::instance().drain();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("RESULT engine %d\n", best);
    return 0;
}
