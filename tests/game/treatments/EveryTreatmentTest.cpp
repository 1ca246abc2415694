// Every treatment scene, opened from the hub as its spot (or the bag button) opens it, shows
// what its class is meant to show and finishes the way its class is meant to finish:
//  - built: the screen-view name it sends, the background picture it shows, its completion
//    burst (none, parked off screen for the pieces, or at a fixed place and z), and the tag of
//    the settings panel its settings button opens and its back key closes;
//  - played through its play script (tests/play, touches and tilts alone): whether its key
//    "isViewDone%d" is already written when it finishes, the delay from the finish to the
//    level-completed popup, the popup's z-order, and the key written by the time the popup shows.
// One row per class, the bag included; the expected values are the game's, written out here,
// so a scene built on the wrong row or a row with a wrong value fails.

#include "PuzzleDriver.h"
#include "support/HubGame.h"
#include "support/PlayScript.h"

#include "frame/GameGlobals.h"
#include "app/ScreenOpener.h"
#include "kit/LevelCompleted.h"
#include "kit/TreatmentScene.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kBrainBg = "Zuli_Brain_backgrounds_ipad.png";
constexpr const char* kVegetableBg = "Zuli_Vegetable_bg_IPad.png";
constexpr const char* kLegBg = "Zuli_LegView_backgrounds_ipad.png";

enum class Burst { None, AtPiece, Fixed };

struct Treatment {
    const char* className;
    const char* key;
    const char* screenName;
    const char* background;
    int panelTag;
    int popupZ;
    double delay;  // seconds from the finish (celebration particles) to the popup
    Burst burst;
    int burstZ;
    bool keyAtFinish;
};

void PrintTo(const Treatment& t, std::ostream* out) { *out << t.className; }

constexpr int kTop = 10000000;

const Treatment kTreatments[] = {
    // class               key             screen name              background    panel   popup z     delay burst         z     key at finish
    {"HandView",          "isViewDone1",  "HandView",              kBrainBg,     9999,   100000,     2.0, Burst::None,    0,    false},
    {"DentClinicView",    "isViewDone2",  "DentClinicView",        kVegetableBg, 9999,   kTop,       3.0, Burst::None,    0,    true},
    {"ProkitView",        "isViewDone2",  "ProkitView",            kBrainBg,     9999,   kTop,       3.0, Burst::AtPiece, 1000, false},
    {"LegSergery",        "isViewDone3",  "LegSergery",            kBrainBg,     9999,   kTop,       3.0, Burst::AtPiece, 1000, false},
    {"BrainView",         "isViewDone4",  "BrainView",             kBrainBg,     999900, kTop,       3.0, Burst::AtPiece, 1000, false},
    {"Stomach_Puzzle",    "isViewDone5",  "Stomach_Puzzle",        kBrainBg,     9999,   kTop,       3.0, Burst::None,    0,    false},
    {"VegetableView",     "isViewDone6",  "Chocolate_Eating_View", kVegetableBg, 9999,   kTop,       3.0, Burst::None,    0,    false},
    {"StomachCandyView",  "isViewDone7",  "StomachCandyView",      kVegetableBg, 9999,   kTop,       5.0, Burst::None,    0,    false},
    {"StomachCarView",    "isViewDone8",  "StomachCarView",        kVegetableBg, 9999,   kTop,       3.0, Burst::None,    0,    false},
    {"FaceView",          "isViewDone9",  "FaceView",              kLegBg,       9999,   kTop,       2.0, Burst::None,    0,    false},
    {"Stomach_HeartView", "isViewDone10", "Stomach_HeartView",     kVegetableBg, 9999,   kTop,       3.0, Burst::None,    0,    false},
    {"LegPlasterView",    "isViewDone11", "LegPlasterView",        kLegBg,       9999,   kTop,       3.0, Burst::AtPiece, 1000, false},
    {"RedInjuryView",     "isViewDone12", "RedInjuryView",         kVegetableBg, 9999,   kTop,       3.0, Burst::Fixed,   1000, false},
    {"HairViewGerms",     "isViewDone13", "HairViewGerms",         kBrainBg,     9999,   kTop,       3.0, Burst::None,    0,    false},
    {"InjectionView",     "isViewDone14", "InjectionView",         kBrainBg,     9999,   kTop,       3.0, Burst::Fixed,   100,  false},
    {"MouthGermView",     "isViewDone15", "MouthGermView",         kVegetableBg, 9999,   1215752192, 3.0, Burst::None,    0,    false},
    {"LegViewFork",       "isViewDone16", "LegViewFork",           kBrainBg,     9999,   100000,     3.0, Burst::None,    0,    true},
    {"EarView",           "isViewDone17", "EarView",               kLegBg,       9999,   kTop,       2.0, Burst::AtPiece, 1000, false},
    {"GermsMagniView",    "isViewDone18", "GermsMagniView",        kVegetableBg, 9999,   kTop,       3.0, Burst::None,    0,    false},
    {"NoseView",          "isViewDone19", "NoseView",              kVegetableBg, 9999,   kTop,       3.0, Burst::None,    0,    false},
    // The eye's particles come with the blink sound at the end of its 5-s wait; the popup
    // follows the 1.1-s blink.
    {"RedEyeView",        "isViewDone20", "RedEyeView",            kVegetableBg, 9999,   kTop,       1.1, Burst::None,    0,    false},
};

const eng::Vec2 kParking(1000000.0f, 10000.0f);

// The 768 x 1024 window the play scripts are written for, seed 1, as the runner plays them.
HubBoot tablet() {
    HubBoot boot;
    boot.surface = eng::Size(768, 1024);
    boot.seed = 1;
    return boot;
}

bool keyWritten(const char* key) { return eng::SettingsStore::instance().getBool(key); }

class EveryTreatment : public ::testing::TestWithParam<Treatment> {};

TEST_P(EveryTreatment, ShowsWhatItsClassShows) {
    const Treatment& t = GetParam();
    HubGame game(tablet());
    ASSERT_TRUE(ScreenOpener::open(t.className));
    game.wait(2.2);  // the hub's curtains, then the push
    ASSERT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", t.className}));
    auto* scene = runningLayer<TreatmentScene>(game.harness());
    ASSERT_NE(scene, nullptr);

    EXPECT_TRUE(game.logged(std::string("screen view \"") + t.screenName +
                            "\" not sent: no collection endpoint configured"));

    ASSERT_NE(scene->background(), nullptr);
    EXPECT_EQ(scene->background()->pictureName(), t.background);
    EXPECT_EQ(scene->background()->getParent(), scene);
    EXPECT_EQ(scene->background()->getZOrder(), 0);

    eng::ParticleSystem* burst = scene->completionBurst();
    switch (t.burst) {
        case Burst::None:
            EXPECT_EQ(burst, nullptr);
            break;
        case Burst::AtPiece:
            ASSERT_NE(burst, nullptr);
            EXPECT_EQ(burst->getPosition(), kParking);
            EXPECT_FALSE(burst->isActive());
            EXPECT_EQ(burst->getZOrder(), t.burstZ);
            break;
        case Burst::Fixed: {
            ASSERT_NE(burst, nullptr);
            const eng::Vec2 at = burst->getPosition();
            EXPECT_TRUE(at.x > 0 && at.x < 768 && at.y > 0 && at.y < 1024) << at.x << "," << at.y;
            EXPECT_EQ(burst->getZOrder(), t.burstZ);
            break;
        }
    }

    // The settings button opens the panel under the class's tag; the back key closes exactly
    // that panel and the treatment goes on.
    ASSERT_EQ(scene->getChildByTag(t.panelTag), nullptr);
    game.tapNode(scene->settingsButton());
    eng::Node* panel = scene->getChildByTag(t.panelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getZOrder(), TreatmentScene::kSettingsPanelZ);
    EXPECT_TRUE(isOpenSettingPanel);
    game.back();
    game.wait(0.1);
    EXPECT_EQ(scene->getChildByTag(t.panelTag), nullptr);
    EXPECT_FALSE(isOpenSettingPanel);
    EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", t.className}));
}

// What a frame-start hook sees of the running treatment, frame after frame.
struct FinishWatch {
    double finishedAt = -1;
    bool keyAtFinish = false;
    double popupAt = -1;
    int popupZ = 0;
    bool keyAtPopup = false;
    bool burstLeftParking = false;

    void look(eng::Harness& harness, const char* key) {
        auto* scene = runningLayer<TreatmentScene>(harness);
        if (!scene) return;
        const double now = eng::Director::instance().elapsedTime();
        if (scene->completionBurst() && scene->completionBurst()->getPosition() != kParking) burstLeftParking = true;
        if (scene->isFinished() && finishedAt < 0) {
            finishedAt = now;
            keyAtFinish = keyWritten(key);
        }
        if (popupAt >= 0) return;
        for (eng::Node* child : scene->getChildren()) {
            if (!dynamic_cast<LevelCompleted*>(child)) continue;
            popupAt = now;
            popupZ = child->getZOrder();
            keyAtPopup = keyWritten(key);
        }
    }
};

TEST_P(EveryTreatment, FinishesAsItsClassFinishes) {
    const Treatment& t = GetParam();
    FinishWatch watch;  // outlives the game, whose harness drops the hook
    BootedGame game(tablet());
    eng::Harness& harness = game.harness();
    eng::Director::instance().addFrameStartHook([&] { watch.look(harness, t.key); });
    eng::Random::seed(1);  // the runner seeds the opened screen afresh
    ASSERT_TRUE(ScreenOpener::open(t.className));
    std::string error;
    ASSERT_TRUE(PlayScript(harness).play(PlayScript::pathOf(t.className), error)) << error;
    harness.advance(t.delay + 0.5);  // a script that stops at the finish

    ASSERT_GE(watch.finishedAt, 0) << "the script finishes the treatment";
    ASSERT_GE(watch.popupAt, 0) << "the popup shows";
    EXPECT_EQ(watch.keyAtFinish, t.keyAtFinish);
    EXPECT_TRUE(watch.keyAtPopup);
    EXPECT_EQ(watch.popupZ, t.popupZ);
    // Both moments are seen at the start of the frame after; a frame either way.
    EXPECT_NEAR(watch.popupAt - watch.finishedAt, t.delay, 1.5 / 60);
    if (t.burst == Burst::AtPiece) {
        EXPECT_TRUE(watch.burstLeftParking) << "a piece that reached its place burst";
    }
}

INSTANTIATE_TEST_SUITE_P(AllClasses, EveryTreatment, ::testing::ValuesIn(kTreatments),
                         [](const ::testing::TestParamInfo<Treatment>& row) { return std::string(row.param.className); });

}  // namespace
