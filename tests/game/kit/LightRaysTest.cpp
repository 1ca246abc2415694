// The completion popup's light: sixteen lit wedges round a glow, brightest at the centre and
// gone at the rim, turned and faded with the node.

#include "kit/LightRays.h"

#include "engine/core/Scene.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LightRaysLook : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        rays = LightRays::create();
        rays->setPosition(384, 512);
        scene->addChild(rays);
        harness.run(scene);
        renderer = eng::HeadlessRenderer::create(eng::Size(768, 1024));
    }
    // Brightness (red channel) at a distance and angle from the centre, in window points.
    int lightAt(float radius, float radians) {
        return renderer->pixel(static_cast<int>(384 + radius * std::cos(radians)),
                               static_cast<int>(512 - radius * std::sin(radians))).r;
    }
    void draw() { renderer->drawTree(*scene); }

    eng::Harness harness;
    eng::Scene* scene = nullptr;
    LightRays* rays = nullptr;
    std::unique_ptr<eng::HeadlessRenderer> renderer;
};

TEST_F(LightRaysLook, SixteenWedgesFadeFromTheCentreToNothingAtTheRim) {
    draw();
    // Round a circle halfway out: lit and dark stretches take turns, sixteen of each.
    int changes = 0;
    bool lit = lightAt(300, 0.01f) > 20;
    for (int i = 1; i <= 720; ++i) {
        const bool now = lightAt(300, 0.01f + 6.2831853f * i / 720) > 20;
        changes += now != lit;
        lit = now;
    }
    EXPECT_EQ(changes, 32);
    // Along the middle of the wedge that points up the light falls off, and none is left at
    // the rim.
    const float middle = 3.14159265f / 2 + 3.14159265f / 32;
    EXPECT_GT(lightAt(40, middle), lightAt(200, middle));
    EXPECT_GT(lightAt(200, middle), lightAt(400, middle));
    EXPECT_GT(lightAt(400, middle), 0);
    EXPECT_EQ(lightAt(495, middle), 0);
    EXPECT_EQ(lightAt(300, 3 * middle), 0);  // between two wedges: dark
}

TEST_F(LightRaysLook, TurnsAndFadesWithTheNode) {
    const float middle = 3.14159265f / 32;
    draw();
    const int lit = lightAt(300, middle);
    ASSERT_GT(lit, 40);
    rays->setRotation(360.0f / 32);  // a wedge's width clockwise: the lit stretch moves on
    draw();
    EXPECT_EQ(lightAt(300, middle), 0);
    rays->setRotation(0);
    rays->setOpacity(128);
    draw();
    EXPECT_NEAR(lightAt(300, middle), lit / 2, 4);
    rays->setOpacity(0);
    draw();
    EXPECT_EQ(lightAt(40, middle), 0);
}

}  // namespace
