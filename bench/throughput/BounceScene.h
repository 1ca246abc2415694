#pragma once
// The engine's side of the throughput programs: a scene of bouncing tinted balls that moves
// its sprites each frame as a game layer would, and the ball picture. Shared by the window
// renderer's program and the OpenGL ES 2 one.

#include "ThroughputSearch.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <utility>
#include <vector>

namespace throughput {

using eng::Scene;
using eng::Sprite;
using eng::Texture;
using eng::TextureCache;
using eng::Color3B;

// A scene that moves its sprites each frame, as a game layer would.
class BounceScene : public Scene {
public:
    static BounceScene* create(int count, Texture* ball) {
        auto* scene = new BounceScene();
        scene->init();
        scene->movers_ = makeMovers(count, kWidth, kHeight);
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
            movers_[i].step(dt, kWidth, kHeight);
            sprites_[i]->setPosition(movers_[i].x, movers_[i].y);
        }
    }

private:
    std::vector<Mover> movers_;
    std::vector<Sprite*> sprites_;
};

inline Texture* makeBall() {
    const int n = kSpriteSize;
    eng::Bitmap pixels(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const bool in = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) < n / 2.0f;
            pixels.setPixel(x, y, eng::Bitmap::pack(255, 255, 255, in ? 255 : 0));
        }
    }
    Texture* ball = Texture::fromBitmap(std::move(pixels), "throughput_ball");
    TextureCache::instance().add("throughput_ball", ball);
    return ball;
}

}  // namespace throughput
