// The treatment frame on real scenes: the settings button and panel, the back-key rules, and
// the settings panel's buttons.

#include "kit/SettingPanel.h"

#include "treatments/BrainView.h"
#include "treatments/ProkitView.h"

#include "app/GameScreens.h"

#include "frame/GameGlobals.h"
#include "frame/Navigation.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/ui/WindowBackdrop.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives whole treatment scenes as a player would: a scene is pushed onto the director's stack,
// buttons are tapped where they stand on the window, and time moves only when the harness is
// stepped or advanced. Results show in the stack of scene names, the panel found by its tag, the
// recorded sounds and a set of global flags. Those flags outlive any scene, so they are reset
// before each test and again in loops that reopen a treatment. The panel slides in, so its buttons
// are tapped only after that slide.
eng::Vec2 onWindow(const eng::Node* node) {
    // A node's position is in its parent's space, so the parent has to convert it, and the node
    // must have one.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// A treatment pushed over a plain scene, as the hub pushes it.
class TreatmentFrameTest : public ::testing::Test {
protected:
    // The plain scene underneath gives the treatment something to be pushed over. The step lets
    // the director make the pushed scene the running one, without which the cast would look at the
    // wrong layer.
    void open(eng::Scene* (*factory)()) {
        eng::Scene* below = eng::Scene::create();
        below->addChild(eng::Layer::create());
        harness.run(below);
        eng::Director::instance().pushScene(factory());
        harness.step();
        scene = dynamic_cast<TreatmentScene*>(harness.runningScene()->mainLayer());
        ASSERT_NE(scene, nullptr);
    }
    // The game's screens wired in as GameApp wires them, so the back key finds the hub.
    void SetUp() override {
        resetGameGlobals();
        // Taken before install() overwrites them, so that TearDown can put the earlier screens
        // back for other tests.
        saved_ = Navigation::screens();
        GameScreens::install();
    }
    void TearDown() override { Navigation::install(saved_); }
    Screens saved_;
    void tap(const eng::Node* node) {
        eng::Vec2 at = onWindow(node);
        harness.tap(at.x, at.y);
    }
    // The panel is there at once after the tap, under the tag its own treatment gives it. The wait
    // brings its content to rest, since a tap aimed at a moving button could miss. Returns null if
    // no panel opened.
    SettingPanel* openPanel() {
        tap(scene->settingsButton());
        auto* panel = dynamic_cast<SettingPanel*>(scene->getChildByTag(scene->info().panelTag));
        harness.advance(1.1);  // slid in
        return panel;
    }
    // Ordered from the bottom of the stack to the top, so back() is the scene on screen.
    std::vector<std::string> names() { return harness.sceneNames(); }

    eng::Harness harness;
    TreatmentScene* scene = nullptr;
};

TEST_F(TreatmentFrameTest, TheSettingsButtonSitsTopLeftInAMenuLiftedByIplus) {
    // Set before the scene is opened, because the menu takes its height while the scene is built.
    // The button keeps its own y of 958 inside the menu, so on the window it stands at 958 + 24 =
    // 982.
    iplus = 24;
    open(&ProkitView::scene);
    EXPECT_FLOAT_EQ(scene->settingsButton()->getPositionX(), 67.0f);
    EXPECT_FLOAT_EQ(scene->settingsButton()->getPositionY(), 958.0f);
    EXPECT_FLOAT_EQ(scene->settingsButton()->getParent()->getPositionY(), 24.0f);
    EXPECT_EQ(scene->settingsButton()->getTag(), 111);
}

TEST_F(TreatmentFrameTest, PanelTagsFollowTheTable) {
    struct Case { eng::Scene* (*factory)(); int tag; };
    for (const Case& c : {Case{&BrainView::scene, 999900}, Case{&ProkitView::scene, 9999}}) {
        open(c.factory);
        SettingPanel* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTag(), c.tag);
        EXPECT_EQ(panel->getZOrder(), 10000);
        EXPECT_TRUE(isOpenSettingPanel);
        // One sound per opening; the log is cleared at the end of each round so that the second
        // count starts from zero.
        EXPECT_EQ(harness.audio().countPlays("other button.mp3"), 1u);
        harness.back();
        EXPECT_EQ(scene->getChildByTag(c.tag), nullptr);
        harness.audio().clearCalls();
    }
}

TEST_F(TreatmentFrameTest, BackWithThePanelOpenClosesItAndASecondBackLeavesToTheHub) {
    open(&BrainView::scene);
    ASSERT_NE(openPanel(), nullptr);
    harness.back();
    EXPECT_FALSE(isOpenSettingPanel);
    EXPECT_EQ(scene->getChildByTag(999900), nullptr);
    // The first press is used up by the panel: the treatment is still on top.
    EXPECT_EQ(names().back(), "BrainView");
    harness.back();
    // Time for the change of scene to finish before the stack is read.
    harness.advance(1.2);
    EXPECT_EQ(names().back(), "LevelScreen");
    EXPECT_EQ(isFromMainScreen, 0);
}

// A bare layer that handles no keys, so if the chooser goes away on a back press, the panel must
// have removed it.
eng::Layer* standInChooser() { return eng::Layer::create(); }

// Each back press undoes one layer: first the chooser, then the panel. The global flag tells the
// scene to leave the first press to the panel.
TEST_F(TreatmentFrameTest, BackWhileAMiniGameIsOpenFromThePanelLeavesTheTreatmentAlone) {
    // Has to come before the mini-games button is tapped, since that tap is what builds the
    // chooser.
    Navigation::replaceMiniGameChooser(&standInChooser);
    open(&BrainView::scene);
    SettingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tap(panel->button(SettingPanel::kMiniGameButton));
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 1);
    ASSERT_NE(panel->getChildByTag(SettingPanel::kChooserTag), nullptr);
    harness.back();
    // The scene did nothing; the panel took the chooser away.
    EXPECT_EQ(scene->getChildByTag(999900), panel);
    EXPECT_EQ(panel->getChildByTag(SettingPanel::kChooserTag), nullptr);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 0);
    EXPECT_EQ(names().back(), "BrainView");
    harness.back();
    EXPECT_EQ(scene->getChildByTag(999900), nullptr);
}

TEST_F(TreatmentFrameTest, ClosingTheChooserOverThePanelGivesTheBackKeyBackToTheScene) {
    open(&BrainView::scene);
    SettingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tap(panel->button(SettingPanel::kMiniGameButton));
    // The chooser rises over the panel, so its close button is tapped only once it has arrived.
    harness.advance(1.1);
    auto* chooser = dynamic_cast<MiniGame_LevelScreen*>(panel->getChildByTag(SettingPanel::kChooserTag));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 1);
    tap(chooser->closeButton());
    EXPECT_EQ(panel->getChildByTag(SettingPanel::kChooserTag), nullptr);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 0);
    // The scene's back key closes the panel again (a chooser flag left at 1 would block it).
    harness.back();
    EXPECT_EQ(scene->getChildByTag(999900), nullptr);
    EXPECT_EQ(names().back(), "BrainView");
}

TEST_F(TreatmentFrameTest, PanelSlidesInSwitchesTiltOffAndShowsTheBadge) {
    // Set before the panel is built, as the badge should show this number.
    remainingGameToPlay = 4;
    open(&ProkitView::scene);
    tap(scene->settingsButton());
    auto* panel = dynamic_cast<SettingPanel*>(scene->getChildByTag(9999));
    ASSERT_NE(panel, nullptr);
    // Read before any time passes: the content starts below the window and tilt is already off,
    // not just when the slide ends.
    EXPECT_EQ(panel->content()->getPositionY() < 0.0f, true);
    EXPECT_EQ(isAccelometerEnabled, 0);
    harness.advance(1.1);
    EXPECT_FLOAT_EQ(panel->content()->getPositionY(), 0.0f);
    EXPECT_EQ(panel->miniGamesCount()->getString(), "4");
    EXPECT_FLOAT_EQ(panel->button(SettingPanel::kSoundButton)->getPositionX(), 498.0f);
    EXPECT_FLOAT_EQ(panel->dimmingButton()->getScaleY(), 1.5f);
    // An opacity of 150 out of 255 leaves the treatment visible, at about 59 percent dimming.
    EXPECT_EQ(panel->dimmingButton()->getOpacity(), 150);
}

TEST_F(TreatmentFrameTest, SoundButtonTogglesPicturesAndVolumes) {
    open(&ProkitView::scene);
    SettingPanel* panel = openPanel();
    eng::MenuItemImage* sound = panel->button(SettingPanel::kSoundButton);
    tap(sound);
    EXPECT_EQ(isPlaySound, 0);
    EXPECT_EQ(sound->getNormalImage()->pictureName(), "Zuli_Doctor_Sound-off.png");
    // Sound off means both volumes are 0. Switching it on again gives music 0.3 and effects 5.0,
    // while the flag and the picture change with them.
    EXPECT_FLOAT_EQ(harness.audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(harness.audio().getEffectsVolume(), 0.0f);
    harness.advance(0.5);
    tap(sound);
    EXPECT_EQ(isPlaySound, 1);
    EXPECT_EQ(sound->getNormalImage()->pictureName(), "Zuli_Doctor_Sound-on.png");
    EXPECT_FLOAT_EQ(harness.audio().getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(harness.audio().getEffectsVolume(), 5.0f);
}

TEST_F(TreatmentFrameTest, APanelBuiltWithSoundOffShowsTheOffPicture) {
    // The flag is set before the panel exists, so the picture must come from the flag at building
    // time and not from a tap.
    isPlaySound = 0;
    open(&ProkitView::scene);
    SettingPanel* panel = openPanel();
    EXPECT_EQ(panel->button(SettingPanel::kSoundButton)->getNormalImage()->pictureName(), "Zuli_Doctor_Sound-off.png");
}

TEST_F(TreatmentFrameTest, CloseSlidesThePanelAwayAndTiltWorksAgain) {
    open(&ProkitView::scene);
    SettingPanel* panel = openPanel();
    tap(panel->button(SettingPanel::kCloseButton));
    // The flags change on the press itself, while the panel is still sliding away. The hub button
    // is already disabled, so a tap during the slide cannot start a second way out.
    EXPECT_EQ(isAccelometerEnabled, 1);
    EXPECT_FALSE(isOpenSettingPanel);
    EXPECT_FALSE(panel->button(SettingPanel::kHubButton)->isEnabled());
    harness.advance(0.6);
    EXPECT_EQ(scene->getChildByTag(9999), nullptr);
    EXPECT_EQ(names().back(), "ProkitView");
}

// However the panel is closed, tilt comes back, in this scene and in the hub after it.
TEST_F(TreatmentFrameTest, EveryWayOfClosingThePanelSwitchesTiltBackOn) {
    struct Case { const char* name; bool byBackKey; };
    for (const Case c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        resetGameGlobals();
        open(&BrainView::scene);
        SettingPanel* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        // Proves that tilt was really off first; otherwise the 1 expected later would say nothing.
        ASSERT_EQ(isAccelometerEnabled, 0);
        if (c.byBackKey) {
            harness.back();
        } else {
            tap(panel->button(SettingPanel::kCloseButton));
        }
        // Covers the slide after the close button. The back key needs no wait, but the same pause
        // keeps both rounds alike.
        harness.advance(0.6);
        EXPECT_EQ(scene->getChildByTag(scene->info().panelTag), nullptr);
        EXPECT_EQ(isAccelometerEnabled, 1);
        harness.back();  // on to a new hub
        harness.advance(1.2);
        EXPECT_EQ(names().back(), "LevelScreen");
        EXPECT_EQ(isAccelometerEnabled, 1);
    }
}

// A treatment left for a new hub takes the hub it was opened from with it: the stack keeps
// one hub however many treatments are left that way, by the back key or the panel's button.
TEST_F(TreatmentFrameTest, LeavingForANewHubLeavesOneHubOnTheStack) {
    open(&BrainView::scene);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Even rounds leave by the back key and odd ones by the panel's hub button, so each way is
        // tried twice and follows the other.
        if (round % 2 == 0) {
            harness.back();
        } else {
            SettingPanel* panel = openPanel();
            ASSERT_NE(panel, nullptr);
            tap(panel->button(SettingPanel::kHubButton));
        }
        // The hub button's way out is the longer one, and 1.8 s is enough for both.
        harness.advance(1.8);
        ASSERT_EQ(names(), std::vector<std::string>{"LevelScreen"});
        // Pushed directly and not through open(), which would put a plain scene on and so lose the
        // hub whose number is being checked.
        eng::Director::instance().pushScene(BrainView::scene());
        harness.step();
        // The old treatment has left the stack, so the pointer must be fetched again before
        // openPanel() uses it in the next round.
        scene = dynamic_cast<TreatmentScene*>(harness.runningScene()->mainLayer());
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(names(), (std::vector<std::string>{"LevelScreen", "BrainView"}));
    }
}

TEST_F(TreatmentFrameTest, TheDimmedAreaDoesNothing) {
    open(&ProkitView::scene);
    SettingPanel* panel = openPanel();
    // Opening the panel played a sound, which would spoil the check for silence.
    harness.audio().clearCalls();
    harness.tap(60, 60);
    EXPECT_EQ(scene->getChildByTag(9999), panel);
    EXPECT_TRUE(harness.audio().effectsPlayed().empty());
    EXPECT_TRUE(isOpenSettingPanel);
}

TEST_F(TreatmentFrameTest, TheHubButtonLeavesForANewHub) {
    open(&ProkitView::scene);
    SettingPanel* panel = openPanel();
    tap(panel->button(SettingPanel::kHubButton));
    EXPECT_EQ(isFromMainScreen, 0);
    // Tilt is back on as soon as the button is pressed, although the treatment stays on screen: it
    // is still on top after 0.4 s and the hub is there at 1.8 s.
    EXPECT_EQ(isAccelometerEnabled, 1);
    harness.advance(0.4);
    EXPECT_EQ(names().back(), "ProkitView");
    harness.advance(1.4);
    EXPECT_EQ(names().back(), "LevelScreen");
}

TEST_F(TreatmentFrameTest, APanelOverAStretchedSceneSqueezesBackAndClearsTheFlag) {
    open(&ProkitView::scene);
    // Set between opening the treatment and opening the panel, because it is the panel that reads
    // it. It is cleared again in the process, so the squeeze applies to this one panel.
    isIphoneActivate = true;
    SettingPanel* panel = openPanel();
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(panel->dimmingButton()->getScaleY(), 1.4f);
    EXPECT_FALSE(isIphoneActivate);
}

}  // namespace

// The mini-games button and then the hub button, tapped before the rising chooser covers the
// panel (within three frames), or the mini-games button and then close: whichever way the
// panel is left, no flag of the panel or its chooser stays behind, and the back key of the
// treatments opened afterwards still works.
TEST_F(TreatmentFrameTest, AQuickSecondTapAfterTheChooserButtonLeavesNoFlagBehind) {
    for (const int second : {SettingPanel::kHubButton, SettingPanel::kCloseButton}) {
        SCOPED_TRACE(second);
        // The first round leaves flags behind it, and this round must start from the usual values
        // to prove anything.
        resetGameGlobals();
        open(&BrainView::scene);
        SettingPanel* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        tap(panel->button(SettingPanel::kMiniGameButton));
        // A single frame only: the chooser exists and its flag is set, but it has not yet risen
        // over the panel's buttons, so the second tap still reaches them.
        harness.step();
        ASSERT_EQ(isOpenMiniGameFromSettingPanel, 1);
        tap(panel->button(second));
        // Leaving the panel must take the chooser and both flags with it at once. A chooser flag
        // left at 1 would make later treatments ignore the back key.
        EXPECT_EQ(panel->getChildByTag(SettingPanel::kChooserTag), nullptr);
        EXPECT_EQ(isOpenMiniGameFromSettingPanel, 0);
        EXPECT_FALSE(isOpenSettingPanel);
        EXPECT_EQ(isAccelometerEnabled, 1);
        harness.advance(1.8);
        // After the hub button a new treatment is needed to try the back key in; after close the
        // first one is still on screen.
        if (second == SettingPanel::kHubButton) {
            ASSERT_EQ(names(), std::vector<std::string>{"LevelScreen"});
            eng::Director::instance().pushScene(BrainView::scene());
            harness.step();
        }
        ASSERT_EQ(names().back(), "BrainView");
        harness.back();
        harness.advance(1.2);
        EXPECT_EQ(names(), std::vector<std::string>{"LevelScreen"}) << "the back key answers";
    }
}

// A press that leaves the panel makes every one of its buttons dead at once: a second tap on
// any of them in the half second before the hub comes does nothing.
TEST_F(TreatmentFrameTest, TheButtonsGoDeadOnTheFirstPressThatLeaves) {
    open(&BrainView::scene);
    SettingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tap(panel->button(SettingPanel::kHubButton));
    // The hub button itself is in the list, so a double tap on it cannot ask for the hub twice.
    for (const int tag : {SettingPanel::kHubButton, SettingPanel::kSoundButton, SettingPanel::kCloseButton,
                          SettingPanel::kMiniGameButton}) {
        EXPECT_FALSE(panel->button(tag)->isEnabled()) << tag;
    }
    harness.audio().clearCalls();
    tap(panel->button(SettingPanel::kSoundButton));
    tap(panel->button(SettingPanel::kMiniGameButton));
    // Sound is still on, no chooser was built and nothing was played, so the taps did not reach
    // the buttons' actions.
    EXPECT_EQ(isPlaySound, 1);
    EXPECT_EQ(panel->getChildByTag(SettingPanel::kChooserTag), nullptr);
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 0);
    EXPECT_TRUE(harness.audio().effectsPlayed().empty());
    harness.advance(1.8);
    // The ignored taps must not hold up or double the change that was already under way: one hub,
    // alone on the stack.
    EXPECT_EQ(names(), std::vector<std::string>{"LevelScreen"});
}
