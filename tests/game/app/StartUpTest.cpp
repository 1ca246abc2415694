// GameApp start: the device-size table, design size, frame interval, first scene and music.

#include "support/BootedGame.h"

#include "frame/DeviceMetrics.h"
#include "app/GameApp.h"
#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"

#include <gtest/gtest.h>

namespace {

// Boots the game on many surface sizes and checks what start-up leaves behind: layout globals, log
// lines, design size, first scene, music and calls to the Java side. Each test builds its own
// BootedGame, since the layout values are globals that a start writes, and then reads them or the
// harness's recorders. DeviceMetrics is also asked directly, without a boot, for sizes close to a
// table row. The later tests step a frame before they look at scenes, sound or Java calls, and
// then drive the background, the foreground and the back key.
struct SizeRow {
    float width, height;
    int iplus;
    float ratio;
    bool galaxyLog;
};

// Holds no state of its own; it only ties a SizeRow to the test below, so each row runs and fails
// as a separate test with a fresh boot.
class DeviceSizeTable : public ::testing::TestWithParam<SizeRow> {};

TEST_P(DeviceSizeTable, StartSetsOffsetRatioAndLog) {
    const SizeRow row = GetParam();
    BootOptions options;
    options.surface = {row.width, row.height};
    BootedGame game(options);

    EXPECT_EQ(iplus, row.iplus);
    EXPECT_EQ(extraIplus, row.iplus);
    EXPECT_FLOAT_EQ(ScaleingRatio, row.ratio);
    // Compared with the flag rather than just expected true, so rows with false also prove the
    // line is absent: 1080 x 1776 has squeezed values but must not log it.
    EXPECT_EQ(game.logged("TEst1 Done GALXY S4"), row.galaxyLog);
    char screenLine[64];
    // %f prints six decimals, so the first row looks for "SCREEN SIZE 600.000000 1024.000000".
    std::snprintf(screenLine, sizeof screenLine, "SCREEN SIZE %f %f", static_cast<double>(row.width),
                  static_cast<double>(row.height));
    EXPECT_TRUE(game.logged(screenLine));
}

// Outside the exact rows the ratio is width / (height x 3/4), held between 0.5 and 1: 1080 x 2400
// gives 1080 / 1800 = 0.6, and 720 x 2000 gives 0.48, so 0.5. Those offsets fit 446 x (1 / ratio -
// 1) with the fraction dropped: 0.6 gives 297.3, so 297. An exact row overrides this: 600 x 1024
// would come to 0.78 but expects 0.8.
INSTANTIATE_TEST_SUITE_P(Rows, DeviceSizeTable,
                         ::testing::Values(SizeRow{600, 1024, 120, 0.8f, false},
                                           SizeRow{540, 960, 112, 0.8f, false},
                                           SizeRow{1080, 1776, 121, 0.8f, false},
                                           SizeRow{1080, 1920, 131, 0.8f, true},
                                           SizeRow{720, 1280, 112, 0.8f, true},
                                           SizeRow{800, 1280, 87, 0.85f, true},
                                           // other sizes: the squeeze of their own shape
                                           SizeRow{1080, 1800, 111, 0.8f, false},
                                           SizeRow{1200, 1920, 89, 0.8333333f, false},
                                           SizeRow{768, 1024, 0, 1.0f, false},
                                           SizeRow{1536, 2048, 0, 1.0f, false},
                                           SizeRow{1024, 600, 0, 1.0f, false},
                                           // today's tall phones, 19.5:9 to 20:9
                                           SizeRow{1080, 2340, 278, 0.61538464f, false},
                                           SizeRow{1080, 2400, 297, 0.6f, false},
                                           SizeRow{720, 1600, 297, 0.6f, false},
                                           SizeRow{1440, 3200, 297, 0.6f, false},
                                           // taller than the tallest squeeze: held at 0.5
                                           SizeRow{720, 2000, 446, 0.5f, false},
                                           SizeRow{600, 2400, 446, 0.5f, false}));

TEST(DeviceMetrics, ComparesBothSidesExactly) {
    // 960 x 540 is the 540 x 960 row turned round: not in the table.
    EXPECT_FLOAT_EQ(DeviceMetrics::forSurface(960, 540).scaleingRatio, 1.0f);
    EXPECT_EQ(DeviceMetrics::forSurface(960, 540).iplus, 0);
    EXPECT_FLOAT_EQ(DeviceMetrics::forSurface(1080.5f, 1920).scaleingRatio, 1080.5f / 1440.0f);
    // Half a pixel off the 1080 x 1920 row is enough to miss its 131 and get the offset worked out
    // from the shape.
    EXPECT_EQ(DeviceMetrics::forSurface(1080.5f, 1920).iplus, 148);
}

TEST(GameAppStart, FixesDesignSizeInterval_RunsTitle_StartsMusic) {
    BootedGame game;
    eng::Director& director = eng::Director::instance();
    EXPECT_EQ(director.getWinSize().width, 768);
    EXPECT_EQ(director.getWinSize().height, 1024);
    // Exact fit: the whole 1080 x 1920 surface shows the design area.
    EXPECT_EQ(director.designToSurface({768, 1024}).x, 1080);
    EXPECT_EQ(IsIphone, 1);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(GameApp::instance().hasStarted());

    game.harness().step();
    EXPECT_EQ(game.harness().sceneNames(), std::vector<std::string>{"HelloWorld"});
    eng::RecordingAudioPlayer& audio = game.harness().audio();
    EXPECT_EQ(audio.musicFile(), "MAIN SCREEN_Background .mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 5.0f);
    // Ends up with the loop flag of the last music.play recorded, and stays false if there was
    // none.
    bool loopedMusic = false;
    for (const auto& call : audio.calls())
        if (call.op == "music.play") loopedMusic = call.loop;
    EXPECT_TRUE(loopedMusic);
}

TEST(GameAppLifecycle, BackgroundPausesAPlayingEffect_ForegroundResumesIt) {
    BootedGame game;
    game.harness().step();
    eng::RecordingAudioPlayer& audio = game.harness().audio();
    const unsigned effect = audio.playEffect("other button.mp3");
    const unsigned long framesBefore = eng::Director::instance().frameCount();

    GameApp::instance().enterBackground();
    EXPECT_EQ(audio.effectState(effect), eng::RecordingAudioPlayer::State::Paused);
    EXPECT_TRUE(audio.musicPaused());
    // These 30 steps must not be made up later: after the return a single step adds exactly one
    // frame.
    game.harness().step(30);
    EXPECT_EQ(eng::Director::instance().frameCount(), framesBefore) << "frames stop in the background";

    GameApp::instance().enterForeground();
    EXPECT_EQ(audio.effectState(effect), eng::RecordingAudioPlayer::State::Playing);
    EXPECT_FALSE(audio.musicPaused());
    game.harness().step();
    EXPECT_EQ(eng::Director::instance().frameCount(), framesBefore + 1);
}

TEST(FirstScene, TitleCallsTheJavaSide_BackKeyHandsOverToIt) {
    // A later launch on a day whose bonus popup was already shown: the title has no popup.
    BootOptions options;
    // The clock is fixed because the popup depends on the date as well as on the stored flags.
    options.now = "2026-03-10 10:00:00";
    options.bools = {{"isGameLaunchFirstTime", true}, {"isRewardsOpenToday10", true}};
    BootedGame game(options);
    game.harness().step();
    const std::vector<std::string> calls = game.java().methods();
    // Stops the test before calls[0] and calls[1] could read past the end; further calls after
    // these two are allowed.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "showMore");
    EXPECT_EQ(calls[1], "mainScreenTrue");
    // Zero before the key press, so the one call counted afterwards can only come from it.
    EXPECT_EQ(game.java().count("getInstance"), 0u);
    game.harness().back();
    EXPECT_EQ(game.java().count("getInstance"), 1u);
    EXPECT_TRUE(game.logged("Back Key Click"));
}

}  // namespace
