// The whole game through the OpenGL ES 2 backend when the drawing context is lost and a new
// one made: the very same frame drawn again gives the very same picture, and nothing of the
// game (scenes, settings, sounds) changes on the way.

#include "GlesTestSupport.h"

#include "support/BootedGame.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string storeContents() {
    std::string text;
    for (const eng::SettingsStore::Entry& e : eng::SettingsStore::instance().entries()) {
        text += e.key + "=" + std::to_string(e.value) + ";";
    }
    return text;
}

TEST(Gles2GameContext, TheSameFrameAfterANewContextAndNoGameStateChanged) {
    BootOptions options;
    options.surface = eng::Size(540, 960);
    options.bonusSeen = true;
    BootedGame game(options);
    game.harness().advance(1.0);

    glestest::GlSurface gl = glestest::GlSurface::make(540, 960);
    ASSERT_TRUE(gl.ready());
    eng::Director& director = eng::Director::instance();
    eng::Renderer* previous = director.renderer();
    director.setRenderer(gl.renderer.get());
    director.drawScene();
    const glestest::Frame before = gl.read();
    const size_t held = gl.renderer->texturesHeld();
    ASSERT_GT(held, 5u) << "the title's pictures were uploaded";

    const std::string scenes = testing::PrintToString(game.harness().sceneNames());
    const std::string store = storeContents();
    const size_t sounds = game.harness().audio().calls().size();
    const size_t javaCalls = game.java().calls().size();

    gl.context.reset();
    gl.context = eng::EglOffscreen::create(540, 960);
    ASSERT_TRUE(gl.context);
    ASSERT_TRUE(gl.renderer->recreate());
    EXPECT_EQ(gl.renderer->texturesHeld(), held);
    director.drawScene();
    const glestest::Frame after = gl.read();
    director.setRenderer(previous);

    const glestest::FrameDifference d = glestest::compare(before, after);
    EXPECT_EQ(d.worstMean(), 0.0) << "worst cell " << d.worstCell;
    EXPECT_GT(glestest::inkShare(after, eng::Color4B{0, 0, 0, 255}), 0.5);
    EXPECT_EQ(testing::PrintToString(game.harness().sceneNames()), scenes);
    EXPECT_EQ(storeContents(), store);
    EXPECT_EQ(game.harness().audio().calls().size(), sounds);
    EXPECT_EQ(game.java().calls().size(), javaCalls);
}

}  // namespace
