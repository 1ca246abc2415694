// A popup's one-colour backdrop covers and swallows the whole window under a squeezed parent,
// shows its colour times its opacity, keeps a child at its centre where the picture had it,
// and is nowhere once parked off the window.

#include "RenderTestSupport.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <gtest/gtest.h>

using namespace eng;
using rendertest::describe;
using rendertest::near;

namespace {

struct BackdropWorld {
    Harness h;
    Scene* scene = nullptr;
    Layer* screen = nullptr;
    WindowBackdrop* backdrop = nullptr;
    int taps = 0;

    // A 1024 x 1536 backdrop at the centre of a screen layer squeezed to `squeeze`.
    explicit BackdropWorld(float squeeze, Color4B color = Color4B{28, 43, 73, 204}) {
        scene = Scene::create();
        screen = Layer::create();
        screen->setScaleY(squeeze);
        screen->setTouchEnabled(true);
        scene->addChild(screen);
        backdrop = WindowBackdrop::create(color, Size(1024, 1536), "Pausegame_Bg.png", [this](Node*) { ++taps; });
        backdrop->setPosition(384, 512);
        Menu* menu = Menu::create(backdrop);
        menu->setPosition(0, 0);
        screen->addChild(menu);
        h.run(scene);
    }
};

// Straight alpha over black, rounded.
Color4B over(Color4B c, int alpha) {
    auto ch = [alpha](int v) { return static_cast<uint8_t>((v * alpha + 127) / 255); };
    return Color4B{ch(c.r), ch(c.g), ch(c.b), 255};
}

// The colour channels within one level (the surface's own alpha is not what the eye sees).
bool shows(Color4B got, Color4B want) {
    got.a = want.a = 255;
    return near(got, want, 1);
}

TEST(WindowBackdrop, CoversAndSwallowsTheWholeWindowUnderASqueezedScreen) {
    for (float squeeze : {1.0f, 0.75f, 0.6f, 0.5f}) {
        SCOPED_TRACE(squeeze);
        BackdropWorld w(squeeze);
        auto r = rendertest::makeRenderer(768, 1024);
        r->drawTree(*w.scene);
        for (const Vec2 at : {Vec2(0.5f, 0.5f), Vec2(767.5f, 1023.5f), Vec2(384, 1020), Vec2(10, 4), Vec2(384, 512)}) {
            const Color4B got = rendertest::pixelAt(*r, at.x, at.y);
            EXPECT_TRUE(shows(got, over(Color4B{28, 43, 73, 255}, 204))) << at.x << "," << at.y << " " << describe(got);
        }
        // Its picture would have spanned 1536 x squeeze: the taps far above and below it still land.
        w.h.tap(384, 1020);
        w.h.tap(20, 3);
        EXPECT_EQ(w.taps, 2);
    }
}

TEST(WindowBackdrop, OpacityScalesTheColoursAlphaAndAChildKeepsThePicturesCentre) {
    BackdropWorld w(0.6f, Color4B{27, 42, 73, 153});
    w.backdrop->setOpacity(150);
    EXPECT_EQ(w.backdrop->drawnColor().a, 90);  // 153 x 150 / 255
    EXPECT_EQ(w.backdrop->pictureName(), "Pausegame_Bg.png");
    Node* panel = Node::create();
    panel->setPosition(512, 768);  // the picture's centre
    w.backdrop->addChild(panel);
    const Vec2 centre = panel->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(centre.x, 384.0f, 0.01f);
    EXPECT_NEAR(centre.y, 512.0f, 0.01f);
    auto r = rendertest::makeRenderer(768, 1024);
    r->drawTree(*w.scene);
    EXPECT_TRUE(shows(rendertest::pixelAt(*r, 5, 1020), over(Color4B{27, 42, 73, 255}, 90)));
}

TEST(WindowBackdrop, ParkedOffTheWindowOrScaledToNothingItIsNowhere) {
    for (const bool park : {true, false}) {
        SCOPED_TRACE(park ? "parked" : "scaled to nothing");
        BackdropWorld w(0.6f);
        if (park) {
            w.backdrop->setPosition(100000, 100000);
        } else {
            w.backdrop->setScale(0.0f);
        }
        auto r = rendertest::makeRenderer(768, 1024);
        r->drawTree(*w.scene);
        EXPECT_TRUE(near(rendertest::pixelAt(*r, 384, 512), Color4B{0, 0, 0, 255}, 0));
        EXPECT_FALSE(w.backdrop->coversWindow());
        w.h.tap(384, 512);
        EXPECT_EQ(w.taps, 0);
    }
}

}  // namespace
