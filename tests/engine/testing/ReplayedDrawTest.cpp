// A recorded frame, replayed as nodes, draws the picture the tree drew: pictures inside moved,
// turned and scaled parents, tinted, faded, flipped, blended and cut to part of their texture,
// plain rectangles and triangles; and a replayed call moved by its node moves in window points.

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/FrameRecorder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ReplayedDraw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

// A 64 x 48 picture whose every pixel differs from its neighbours, so a wrong place, flip or cut shows.
eng::RefPtr<eng::Texture> gradient() {
    eng::Bitmap pixels(64, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            pixels.setPixel(x, y, eng::Bitmap::pack(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5),
                                                    static_cast<uint8_t>(255 - x * 2), static_cast<uint8_t>(128 + y)));
        }
    }
    return eng::Texture::fromBitmap(std::move(pixels), "gradient");
}

// The pixels of `root` drawn as one frame.
std::vector<uint8_t> drawn(eng::HeadlessRenderer& renderer, eng::Node& root) {
    renderer.drawTree(root);
    return renderer.framePixels();
}

size_t differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4) count += std::memcmp(&a[i], &b[i], 4) != 0 ? 1 : 0;
    return count;
}

// A parent moved, turned and scaled, holding two pictures and a polygon; a half-clear
// rectangle over the layer. The polygon's outline is drawn as lines.
eng::Scene* sampleScene(eng::Texture* picture, float parentX) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    layer->addChild(eng::LayerColor::create(eng::Color4B{30, 60, 90, 255}, 500, 700));
    eng::Node* parent = eng::Node::create();
    parent->setPosition(parentX, 400);
    parent->setRotation(30);
    parent->setScale(1.7f, 1.3f);
    layer->addChild(parent, 1);
    eng::Sprite* tinted = eng::Sprite::createWithTexture(picture);
    tinted->setColor(eng::Color3B{200, 120, 60});
    tinted->setOpacity(180);
    tinted->setFlipX(true);
    tinted->setPosition(-40, 20);
    tinted->setRotation(-12);
    parent->addChild(tinted);
    eng::Sprite* cut = eng::Sprite::createWithTexture(picture);
    cut->setTextureRect(eng::Rect(8, 4, 30, 20));
    cut->setBlendMode(eng::BlendMode::Additive);
    cut->setFlipY(true);
    cut->setPosition(50, -30);
    parent->addChild(cut);
    eng::DrawNode* shape = eng::DrawNode::create();
    shape->drawPolygon({{0, 0}, {80, 10}, {30, 70}}, eng::Color4F{0.9f, 0.2f, 0.4f, 0.7f},
                       eng::Color4F{0.9f, 0.2f, 0.4f, 0.7f});
    parent->addChild(shape, -1);
    layer->addChild(eng::LayerColor::create(eng::Color4B{255, 255, 255, 90}, 300, 300), 2);
    return scene;
}

TEST(ReplayedDraw, TheRecordedFrameDrawsTheTreesPicture) {
    eng::Harness harness;
    auto renderer = eng::HeadlessRenderer::create(eng::Size(768, 1024));
    ASSERT_NE(renderer, nullptr);
    const eng::RefPtr<eng::Texture> picture = gradient();
    eng::RefPtr<eng::Scene> scene = sampleScene(picture, 300);
    const std::vector<uint8_t> original = drawn(*renderer, *scene);

    const std::vector<eng::DrawCall> calls = eng::FrameRecorder::record(*scene);
    std::set<eng::DrawCall::Kind> kinds;
    for (const eng::DrawCall& call : calls) kinds.insert(call.kind);
    EXPECT_EQ(kinds, (std::set<eng::DrawCall::Kind>{eng::DrawCall::Kind::Quad, eng::DrawCall::Kind::Rect,
                                                    eng::DrawCall::Kind::Triangles, eng::DrawCall::Kind::Line}));
    eng::RefPtr<eng::Scene> replayed = eng::ReplayedDraw::sceneOf(calls);
    const std::vector<uint8_t> copy = drawn(*renderer, *replayed);
    EXPECT_EQ(differing(original, copy), 0u);
}

TEST(ReplayedDraw, ANodesOffsetMovesItsCallInWindowPoints) {
    eng::Harness harness;
    auto renderer = eng::HeadlessRenderer::create(eng::Size(768, 1024));
    ASSERT_NE(renderer, nullptr);
    const eng::RefPtr<eng::Texture> picture = gradient();
    eng::RefPtr<eng::Scene> there = sampleScene(picture, 300);
    eng::RefPtr<eng::Scene> movedRight = sampleScene(picture, 340);
    const std::vector<uint8_t> expected = drawn(*renderer, *movedRight);

    // Every call but the two unmoved rectangles of the layer is moved 40 points right.
    eng::RefPtr<eng::Scene> replayed =
        eng::ReplayedDraw::sceneOf(eng::FrameRecorder::record(*there), [](eng::ReplayedDraw& node, int) {
            if (node.call().kind != eng::DrawCall::Kind::Rect) node.setPosition(40, 0);
        });
    EXPECT_EQ(differing(expected, drawn(*renderer, *replayed)), 0u);
}

}  // namespace
