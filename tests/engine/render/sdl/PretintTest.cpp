// Tinted pictures in the software renderer are drawn from a copy made once per colour, and
// look as they do when SDL modulates them while drawing.

#include "../RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

struct Piece {
    Vec2 at;
    float rotation;
    Color3B tint;
};

// Half-transparent pieces over a background, some turned (rotated copies), some straight.
const std::vector<Piece> kPieces = {
    {{150, 800}, 0, {255, 80, 80}},   {{400, 800}, 30, {80, 255, 80}},  {{620, 800}, 0, {80, 80, 255}},
    {{150, 400}, 75, {255, 220, 40}}, {{400, 400}, 0, {255, 80, 80}},   {{620, 400}, 200, {80, 255, 80}},
};

class Pretinting : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.solid("bg.png", 768, 1024, Color4B{40, 90, 160, 255});
        pictures.painted("piece.png", 120, 120,
                         {{0, 0, 120, 120, Color4B{250, 250, 250, 160}}, {30, 30, 60, 60, Color4B{200, 120, 60, 255}}});
        pictures.publish();
        Scene* scene = Scene::create();
        Sprite* bg = Sprite::create("bg.png");
        bg->setPosition(384, 512);
        scene->addChild(bg);
        for (const Piece& p : kPieces) {
            Sprite* s = Sprite::create("piece.png");
            s->setPosition(p.at);
            s->setRotation(p.rotation);
            s->setColor(p.tint);
            scene->addChild(s);
        }
        harness.run(scene);
    }

    // Draws two frames with pre-tinting on or off; the renderer's stats are the second frame's.
    std::unique_ptr<HeadlessRenderer> draw(bool pretint) {
        auto renderer = rendertest::makeRenderer();
        renderer->setPretinting(pretint);
        renderer->drawTree(*Director::instance().getRunningScene());
        renderer->resetStats();
        renderer->drawTree(*Director::instance().getRunningScene());
        return renderer;
    }

    Harness harness;
    rendertest::PictureFolder pictures;
};

TEST_F(Pretinting, TintedPiecesLookAsWhenModulatedWhileDrawing) {
    const auto modulated = draw(false);
    const auto pretinted = draw(true);
    EXPECT_EQ(modulated->stats().pretintedCopies, 0u);
    EXPECT_EQ(pretinted->stats().pretintedCopies, kPieces.size());
    int worst = 0;
    for (int y = 0; y < 1024; y += 2) {
        for (int x = 0; x < 768; x += 2) {
            const Color4B a = modulated->pixel(x, y), b = pretinted->pixel(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(worst, 2) << "the pre-tinted frame differs from the modulated one";
    // And the tint is really there: the straight red piece's centre is red on orange.
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(*pretinted, 400, 400), Color4B{200, 37, 18, 255}, 3))
        << rendertest::describe(rendertest::pixelAt(*pretinted, 400, 400));
}

}  // namespace
