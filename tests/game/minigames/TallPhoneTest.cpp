// Tall phones (20:9): the mini-game layer squeezed by the surface's shape with its HUD at the
// window's top and every backdrop covering the window; a play script replayed through the
// squeeze reaching the same best score; and no screen leaving a dark band at the window's top
// or bottom. The tablets see none of it.

#include "MiniGameSupport.h"

#include "app/ScreenOpener.h"
#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameLayout.h"
#include "minigames/MiniGameTable.h"
#include "minigames/StartMini.h"

#include "support/PlayScript.h"
#include "support/ScreenshotCheck.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/EdgeRows.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/WindowBackdrop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Measures the mini-games on a 1080 by 2400 window that is still addressed in the design's 768 by
// 1024 points, so a point there is taller than it is wide. The layer is squeezed in height about
// the middle, y = 512, to make up for that, and the HUD is lifted back to the window's top. One
// play script is replayed on both shapes with its touches squeezed likewise, and whole screens are
// captured and searched for dark rows at top and bottom.
struct ShapeCase {
    float width, height, scale;
};

// The scale is the surface's width over height, measured against the design's 768 / 1024 = 0.75,
// and kept between 0.5 and 1. So 1080 x 2400 gives 0.45 / 0.75 = 0.6; 720 x 2000 gives 0.48 and is
// held at 0.5; 1024 x 600 is wider than the design and stays at 1, as does a surface of no size.
TEST(MiniGameLayout, TheLayerScaleIsTheSurfacesShapeWithinAHalfAndOne) {
    const ShapeCase cases[] = {{768, 1024, 1.0f},   {1536, 2048, 1.0f},   {1080, 1920, 0.75f},
                               {720, 1280, 0.75f},  {1200, 1920, 0.8333333f}, {1080, 2400, 0.6f},
                               {1440, 3200, 0.6f},  {720, 2000, 0.5f},    {1024, 600, 1.0f}, {0, 0, 1.0f}};
    for (const ShapeCase& c : cases) {
        EXPECT_FLOAT_EQ(MiniGameLayout::layerScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
    // At scale 1 nothing is lifted; at 0.6 the lift has to be 512 / 0.6 - 512, about 341.3 points.
    EXPECT_FLOAT_EQ(MiniGameLayout::hudLiftFor(1.0f), 0.0f);
    // Under 0.6 about the centre, the design top lifted this far lands on the window's top.
    EXPECT_NEAR(512.0f + 0.6f * (1024.0f + MiniGameLayout::hudLiftFor(0.6f) - 512.0f), 1024.0f, 0.01f);
}

eng::Rect onWindow(const eng::Node* node) {
    // The box is in the parent's points, so its corners go through the parent, which brings in the
    // layer's squeeze. Two corners are enough as long as nothing is turned.
    const eng::Rect box = node->boundingBox();
    const eng::Vec2 low = node->getParent()->convertToWorldSpace({box.minX(), box.minY()});
    const eng::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
    return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

int edgeRowsOf(const eng::Node* layer) {
    int count = 0;
    for (const eng::Node* child : layer->getChildren()) count += dynamic_cast<const eng::EdgeRows*>(child) ? 1 : 0;
    return count;
}

// The shield sits two levels down, under one of the countdown's children; the result is nullptr
// when there is none.
eng::WindowBackdrop* shieldOf(const StartMini* countdown) {
    for (eng::Node* child : countdown->getChildren()) {
        for (eng::Node* item : child->getChildren()) {
            if (auto* backdrop = dynamic_cast<eng::WindowBackdrop*>(item)) return backdrop;
        }
    }
    return nullptr;
}

class EveryGameOnATallPhone : public ::testing::TestWithParam<int> {};

TEST_P(EveryGameOnATallPhone, SqueezedLayerHudAtTheTopAndBackdropsCoveringTheWindow) {
    GameBoot boot;
    boot.surface = {1080, 2400};
    boot.bools.emplace_back(MiniGameTable::forSlot(GetParam())->helpKey, true);
    MiniGameRun run(GetParam(), boot);
    MiniGameFrame* frame = run.frame();
    ASSERT_NE(frame, nullptr);
    SCOPED_TRACE(frame->info().className);
    EXPECT_FLOAT_EQ(frame->layerScale(), 0.6f);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 0.6f);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 1.0f);
    EXPECT_GE(edgeRowsOf(frame), 1);

    const eng::Rect pause = onWindow(frame->pauseIcon());
    EXPECT_GE(pause.minY(), 1024.0f * 0.9f);
    EXPECT_LE(pause.maxY(), 1024.0f);
    // Drawn round: its window height over its width as on the tablet (1.2 / 1.4 of a square picture's).
    const eng::Size icon = frame->pauseIcon()->getContentSize();
    const float tabletShape = (icon.height * 1.2f) / (icon.width * 1.4f);
    // Roundness is judged in pixels: a window point here is 2400 / 1024 = 2.34 pixels high but
    // 1080 / 768 = 1.41 wide.
    EXPECT_NEAR((pause.size.height * 2400.0f / 1024.0f) / (pause.size.width * 1080.0f / 768.0f), tabletShape, 0.01f);

    // The hint card takes a tap at the window's very top, far outside its squeezed picture.
    ASSERT_NE(frame->hintCard(), nullptr);
    EXPECT_TRUE(frame->hintCard()->coversWindow());
    // The squeezed layer's top is drawn at 512 + 0.6 * 512 = 819.2, so a tap at 1022 reaches the
    // card only through a backdrop that covers the window.
    run.harness().tap(384, 1022);
    run.wait(0.1);
    ASSERT_NE(frame->countdown(), nullptr);
    eng::WindowBackdrop* shield = shieldOf(frame->countdown());
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->coversWindow());
    // The countdown's shield keeps the pause icon from being pressed.
    run.tapNode(frame->pauseIcon());
    EXPECT_FALSE(frame->pauseLayer()->isVisible());
    run.wait(MiniGameFrame::kCountdownSeconds + 0.5);
    EXPECT_FALSE(shield->coversWindow());  // parked off the window: play takes the touches
    EXPECT_TRUE(frame->isPlaying());

    // The pause popup's backdrop swallows a tap in the window's bottom corner.
    run.tapNode(frame->pauseIcon());
    ASSERT_TRUE(frame->pauseLayer()->isVisible());
    run.harness().tap(4, 2);
    EXPECT_TRUE(frame->pauseLayer()->isVisible());
}

// Range leaves out its end, hence the + 1: six rows run as slots 1 to 6.
INSTANTIATE_TEST_SUITE_P(Slots, EveryGameOnATallPhone, ::testing::Range(1, static_cast<int>(MiniGameTable::all().size()) + 1));

// Both surfaces have the design's 3:4 shape, so the scale is 1, the icon keeps its designed height
// and no edge rows are needed.
TEST(MiniGameOnATablet, KeepsItsLayerHudAndTreeAsDesigned) {
    for (const eng::Size surface : {eng::Size(768, 1024), eng::Size(1536, 2048)}) {
        GameBoot boot;
        boot.surface = surface;
        MiniGameRun run(MiniGameTable::forClass("Matching")->slot, boot);
        MiniGameFrame* frame = run.frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->getScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(frame->pauseIcon()->getPositionY(), 970.0f);
        EXPECT_EQ(edgeRowsOf(frame), 0);
    }
}

// The script with every touch moved to where the squeezed layer now draws that design point.
std::string squeezedScript(const std::string& path, float scale) {
    std::ifstream in(path);
    std::ostringstream out;
    std::string line;
    // The same squeeze about the middle as the layer's: a touch at y 970 moves to 512 + 0.6 * 458
    // = 786.8. x stays, as the width is not squeezed.
    auto y = [scale](float v) { return 512.0f + scale * (v - 512.0f); };
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        float a = 0, b = 0, c = 0, d = 0, s = 0;
        if (command == "tap" || command == "down" || command == "move" || command == "up") {
            words >> a >> b;
            out << command << ' ' << a << ' ' << y(b) << '\n';
        } else if (command == "drag") {
            words >> a >> b >> c >> d >> s;
            out << command << ' ' << a << ' ' << y(b) << ' ' << c << ' ' << y(d) << ' ' << s << '\n';
        } else {
            out << line << '\n';
        }
    }
    const std::string squeezed = testing::TempDir() + "squeezed_play_script.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is used.
    std::ofstream(squeezed) << out.str();
    return squeezed;
}

int bestScoreAfterScript(const eng::Size& surface, const std::string& script) {
    HubBoot boot;
    boot.surface = surface;
    boot.now = "2027-03-01 10:00:00";
    HubGame game(boot);
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ScreenOpener::open("Matching", true));
    std::string error;
    EXPECT_TRUE(PlayScript(game.harness()).play(script, error)) << error;
    return eng::SettingsStore::instance().getInt(MiniGameTable::forClass("Matching")->bestKey);
}

TEST(MiniGameOnATallPhone, ThePlayScriptTappedWhereTheLayerDrawsReachesTheSameBestScore) {
    const std::string script = PlayScript::pathOf("Matching");
    const int tablet = bestScoreAfterScript({768, 1024}, script);
    // Guards the comparison below: two runs that both scored nothing would be equal too.
    EXPECT_GE(tablet, MiniGameTable::forClass("Matching")->target);
    const int phone = bestScoreAfterScript({1080, 2400}, squeezedScript(script, 0.6f));
    EXPECT_EQ(phone, tablet);
}

// --- no dark bands ----------------------------------------------------------------------------

void expectNoDarkBand(const std::string& name) {
    eng::ScreenshotStats stats;
    const std::string path = screenshotIn("tall", name);
    ASSERT_TRUE(eng::takeScreenshot(path, &stats)) << path;
    EXPECT_EQ(stats.height, 2400) << name;
    EXPECT_EQ(stats.darkRowsAtTop, 0) << name;
    EXPECT_EQ(stats.darkRowsAtBottom, 0) << name;
    EXPECT_TRUE(stats.looksDrawn()) << name;
}

HubBoot tallBoot() {
    HubBoot boot;
    boot.surface = {1080, 2400};
    boot.now = "2027-03-01 10:00:00";
    return boot;
}

// Each block lets its game go before the next one boots.
TEST(TallPhoneScreens, TitleBonusHubTreatmentAndMiniGameReachTheWindowsEdges) {
    {
        HubBoot boot = tallBoot();
        boot.bonusSeen = false;
        HubGame game(boot);
        game.wait(3.0);
        // Makes sure the bonus is what the picture shows, as another screen could pass the check
        // just as well.
        ASSERT_EQ(isOpenReward, 1);
        expectNoDarkBand("bonus");
    }
    {
        HubGame game(tallBoot());
        game.wait(3.0);
        expectNoDarkBand("title");
        game.playToHub();
        expectNoDarkBand("hub");
    }
    {
        HubGame game(tallBoot());
        ASSERT_TRUE(ScreenOpener::open("BrainView"));
        game.wait(5.5);
        ASSERT_NE(game.harness().sceneNames().back().find("BrainView"), std::string::npos);
        expectNoDarkBand("treatment");
    }
    {
        HubGame game(tallBoot());
        ASSERT_TRUE(ScreenOpener::open("Bubblel_Shooter", true));
        game.wait(6.0);
        expectNoDarkBand("minigame");
    }
}

}  // namespace
