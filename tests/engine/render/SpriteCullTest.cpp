// Pictures wholly off the window never reach the renderer; any part on it, or a picture that
// spans the window with its corners outside, still does.

#include "RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Stands in for a real renderer and draws nothing. Only drawQuad counts, so the total is the
// number of pictures that got past culling.
class QuadCounter : public Renderer {
public:
    void beginFrame(const Color4B&) override {}
    void endFrame() override {}
    void drawQuad(const Texture&, const Rect&, const Size&, const AffineTransform&, const Color4B&, BlendMode, bool,
                  bool) override {
        ++quads;
    }
    void drawRect(const Size&, const AffineTransform&, const Color4B&) override {}
    void drawTriangles(const Texture*, const std::vector<Vertex2D>&, BlendMode) override {}
    void drawLine(const Vec2&, const Vec2&, const Color4B&) override {}
    int quads = 0;
};

TEST(SpriteCulling, OnlyPicturesReachingTheWindowAreSent) {
    struct Case {
        const char* where;
        Vec2 at;
        float scale, rotation;
        int sent;
    };
    // The picture is 100 x 60 about its centre, in a 768 x 1024 window. At x -51 its right edge is
    // at -1, at -49 it is at 1. Turned by 45 degrees it reaches (50 + 30) x 0.707, about 56.6, to
    // each side, so from -53 a corner gets to about 3.6.
    const Case cases[] = {
        {"left of the window", {-51, 500}, 1, 0, 0},
        {"right of it", {819, 500}, 1, 0, 0},
        {"above it", {384, 1055}, 1, 0, 0},
        {"below it", {384, -31}, 1, 0, 0},
        {"a sliver over the left edge", {-49, 500}, 1, 0, 1},
        {"turned so a corner reaches in", {-53, 500}, 1, 45, 1},
        {"larger than the window, corners all outside", {384, 512}, 30, 30, 1},
    };
    rendertest::PictureFolder pictures;
    pictures.solid("block.png", 100, 60, Color4B{255, 255, 255, 255});
    pictures.publish();
    Harness harness;
    Scene* scene = Scene::create();
    harness.run(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Sprite* sprite = Sprite::create("block.png");
        sprite->setPosition(c.at);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        scene->addChild(sprite);
        QuadCounter counter;
        // The counter lives for one case, so it is installed for a single draw and taken out again
        // before it goes out of scope.
        Director::instance().setRenderer(&counter);
        Director::instance().drawScene();
        Director::instance().setRenderer(nullptr);
        EXPECT_EQ(counter.quads, c.sent);
        // A sprite left in the scene would be counted in the following cases too.
        sprite->removeFromParent();
    }
}

}  // namespace
