// The clinic hub: curtains, the doctor's walk over the five areas and its lock, spots and
// their ticks, the return from a treatment, the bag, the buttons and the back key.

#include "HubTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "frame/Navigation.h"
#include "hub/LevelScreen.h"
#include "app/TreatmentRegistry.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// A treatment stand-in: finished half a second after it opens, it writes its key and leaves
// the way the completion popup does (isExitView, pop).
int gFinishing = 0;

// Stands for any treatment, the bag's included: the hub tests need only that a screen opens over
// the hub, marks a treatment as done and pops itself.
class StandInTreatment : public eng::Layer {
public:
    bool init() override {
        if (!eng::Layer::init()) return false;
        // gFinishing is read when the timer fires, not when the layer is built, so a test must set
        // it before the half second is over. The done key and the closing flag are written before
        // the pop, so the hub finds both when it is on top again.
        scheduleOnce("finish", [](float) {
            eng::SettingsStore::instance().setBool(keyWithNumber(keys::isViewDone, gFinishing), true);
            NavigationState::treatmentClosedByPopup();
            eng::Director::instance().popScene();
        }, 0.5f);
        return true;
    }
};

// Handed to the registry by address, so it can carry no number of its own; the treatment to mark
// as done travels through gFinishing instead.
eng::Scene* standInScene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::createAutoreleased<StandInTreatment>());
    return scene;
}

eng::Layer* standInShop() { return eng::Layer::create(); }

// Each test starts with no treatment scenes and no shop plugged in (stand-ins are put in
// where a test needs them) and puts the game's own back afterwards.
class HubTest : public ::testing::Test {
protected:
    // Each replace call hands back the factory it displaced, and that return value is the only
    // record of the game's own table. Emptying the table first means a test that plugs in nothing
    // exercises the path without a scene.
    void SetUp() override {
        for (int n = 1; n <= 20; ++n) saved_[n] = TreatmentRegistry::replace(n, nullptr);
        savedBag_ = TreatmentRegistry::replaceBag(nullptr);
        savedShop_ = Navigation::replaceToolsShop(nullptr);
    }
    void TearDown() override {
        for (int n = 1; n <= 20; ++n) TreatmentRegistry::replace(n, saved_[n]);
        TreatmentRegistry::replaceBag(savedBag_);
        Navigation::replaceToolsShop(savedShop_);
    }
    // Indexed by treatment number, 1 to 20; slot 0 stays unused.
    SceneFactory saved_[21] = {};
    SceneFactory savedBag_ = nullptr;
    PopupFactory savedShop_ = nullptr;
    // The key has to be in the settings before the game boots. Without it the doctor gets no
    // further than area 1.
    static HubBoot withTools() {
        HubBoot boot;
        boot.bools.emplace_back(keys::ToolInApp1, true);
        return boot;
    }
};

// Counts running actions of whatever kind, so it tells a moving circle from a still one and not
// which action moves it.
bool pulsing(const eng::Sprite* circle) { return circle->numberOfRunningActions() > 0; }

TEST_F(HubTest, BuildParksTheCirclesAndOpensTheCurtainsAfterOneSecond) {
    HubGame game;
    game.playToHub();
    LevelScreen* hub = game.hub();
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(hub->spots().circle(k)->isVisible());
        EXPECT_FLOAT_EQ(hub->spots().circle(k)->getPositionX(), 1000000);
    }
    EXPECT_FLOAT_EQ(hub->leftCurtain()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(hub->rightCurtain()->getPositionX(), 768);
    // The sound names run against the curtains: this one belongs to their opening, while
    // "Level_open slide.mp3" plays when a tapped spot draws them shut.
    EXPECT_EQ(game.plays("Level_close slide.mp3"), 1u);
    EXPECT_FALSE(hub->bagButton()->isVisible());
    EXPECT_FALSE(hub->doctor().lock()->isVisible());
    EXPECT_FLOAT_EQ(hub->getScaleY(), 0.8f);
}

// Six walks for five areas, so that both turns of the order are covered: 4 is followed by 0, and 0
// by 1. The same four circles serve each area and are moved to its spots.
TEST_F(HubTest, DoctorWalksTheFiveAreasInTurnWithTheTools) {
    HubGame game(withTools());
    game.playToHub();
    LevelScreen* hub = game.hub();
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int level : expected) {
        game.walkDoctor();
        EXPECT_EQ(SelectedLevel, level);
        for (int k = 0; k < 4; ++k) {
            const eng::Sprite* circle = hub->spots().circle(k);
            EXPECT_TRUE(circle->isVisible());
            EXPECT_EQ(circle->getPosition(), TreatmentSpots::area(level)[static_cast<size_t>(k)].at);
            EXPECT_TRUE(pulsing(circle));
        }
        EXPECT_FALSE(hub->doctor().lock()->isVisible());
        EXPECT_EQ(hub->doctor().sprite()->pictureName().rfind("Zuli_doctor_eye_close_", 0), 0u);
    }
}

TEST_F(HubTest, WalkPlaysItsSoundsAndLocksTouchesForFiveSeconds) {
    HubGame game(withTools());
    game.playToHub();
    LevelScreen* hub = game.hub();
    eng::RecordingAudioPlayer& audio = game.harness().audio();
    // Drops what was played on the way to the hub, so the counts below belong to this walk alone.
    audio.clearCalls();
    game.tapNode(hub->doctor().sprite());
    EXPECT_FALSE(hub->isTouchEnabled());
    game.wait(0.7);
    EXPECT_EQ(hub->doctor().sprite()->pictureName().rfind("Zuli_doctor_back", 0), 0u);
    EXPECT_FALSE(hub->doctor().light()->isVisible());
    // A tap on the doctor during the walk does nothing.
    game.tapNode(hub->doctor().sprite());
    // Now 4.2 s after the tap: the fourth spot was reached at 0.6 + 3 x 0.8 + 0.5 = 3.5 s, so the
    // four presses have been heard, and a second walk would have shown up in the counts.
    game.wait(3.5);
    EXPECT_EQ(audio.countPlays("Level_press button 1.mp3"), 1u);
    EXPECT_EQ(audio.countPlays("Level_press button.mp3"), 4u);
    // 0 stands for "not found". The state is asked for by the id of the play, so the ASSERT must
    // come before that question.
    unsigned checker = 0;
    for (const auto& call : audio.calls())
        if (call.op == "play" && call.file == "Level_checker.mp3") checker = call.id;
    ASSERT_NE(checker, 0u);
    EXPECT_EQ(audio.effectState(checker), eng::RecordingAudioPlayer::State::Stopped);
    game.wait(0.6);  // 4.8 s after the tap
    EXPECT_FALSE(hub->isTouchEnabled());
    EXPECT_EQ(SelectedLevel, 1);
    game.wait(0.3);
    EXPECT_TRUE(hub->isTouchEnabled());
    EXPECT_TRUE(hub->doctor().light()->isVisible());
    EXPECT_FLOAT_EQ(hub->doctor().sprite()->getPositionX(), Doctor::kHomeX);
}

// The first walk starts from area 0 and needs no tools; it ends in area 1 with the lock showing,
// and from there on the tools are required.
TEST_F(HubTest, WithoutTheToolsTheSecondTapStaysInAreaOne) {
    HubGame game;
    game.playToHub();
    LevelScreen* hub = game.hub();
    game.walkDoctor();
    EXPECT_EQ(SelectedLevel, 1);
    EXPECT_TRUE(hub->doctor().lock()->isVisible());
    game.walkDoctor();
    EXPECT_EQ(SelectedLevel, 1);
    EXPECT_NE(hub->getChildByTag(Doctor::kShopTag), nullptr);  // the tools shop instead
    EXPECT_EQ(isOpenShopScreen, 1);
    game.back();
    EXPECT_EQ(isOpenShopScreen, 0);

    // With a shop in place the tap opens it, and the back key closes only the shop.
    Navigation::replaceToolsShop(&standInShop);
    game.tapNode(hub->doctor().sprite());
    EXPECT_NE(hub->getChildByTag(Doctor::kShopTag), nullptr);
    EXPECT_EQ(isOpenShopScreen, 1);
    // Longer than the 5 s of a whole walk, so an unchanged area proves that none was started
    // behind the shop.
    game.wait(5.5);
    EXPECT_EQ(SelectedLevel, 1);
    game.back();
    EXPECT_EQ(hub->getChildByTag(Doctor::kShopTag), nullptr);
    EXPECT_EQ(isOpenShopScreen, 0);
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
}

TEST_F(HubTest, BoughtToolsTakeTheLockAwayAtTheNextFrame) {
    HubGame game;
    game.playToHub();
    game.walkDoctor();
    LevelScreen* hub = game.hub();
    ASSERT_TRUE(hub->doctor().lock()->isVisible());
    // Only the setting is written and nothing is called on the doctor: he has to notice it by
    // himself within one frame.
    eng::SettingsStore::instance().setBool(keys::ToolInApp1, true);
    game.wait(1.0 / 60);
    EXPECT_FALSE(hub->doctor().lock()->isVisible());
    EXPECT_EQ(hub->doctor().lock()->getOpacity(), 0);
}

TEST_F(HubTest, FinishedTreatmentGetsItsTickWhenTheCurtainsOpen) {
    TreatmentRegistry::replace(3, &standInScene);
    gFinishing = 3;
    HubGame game;
    game.playToHub();
    game.walkDoctor();
    LevelScreen* hub = game.hub();
    const eng::Sprite* spot3 = hub->spots().circle(2);
    game.tapNode(spot3);
    EXPECT_EQ(hub->chosenTreatment(), 3);
    EXPECT_EQ(game.plays("Level_open slide.mp3"), 1u);
    // Touches and keys are both off while the curtains close, so neither another spot nor the back
    // key can interfere before the treatment is pushed.
    EXPECT_FALSE(hub->isTouchEnabled());
    EXPECT_FALSE(hub->isKeypadEnabled());
    game.wait(2.1);
    EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "StandInTreatment"}));
    EXPECT_TRUE(game.loggedContaining("Transition Tag : 3"));
    game.wait(0.6);
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
    game.wait(1.0);
    EXPECT_FLOAT_EQ(hub->leftCurtain()->getPositionX(), 0);
    EXPECT_TRUE(hub->isTouchEnabled());
    EXPECT_TRUE(hub->isKeypadEnabled());
    EXPECT_EQ(spot3->pictureName(), TreatmentSpots::kTickPicture);
    EXPECT_FALSE(pulsing(spot3));
    for (int k : {0, 1, 3}) {
        EXPECT_EQ(hub->spots().circle(k)->pictureName(), TreatmentSpots::kCirclePicture);
        EXPECT_TRUE(pulsing(hub->spots().circle(k)));
    }
}

TEST_F(HubTest, SpotWithoutAScenesChangesNothing) {
    HubGame game;
    game.playToHub();
    game.walkDoctor();
    LevelScreen* hub = game.hub();
    game.tapNode(hub->spots().circle(1));  // treatment 2, not in the registry
    EXPECT_TRUE(game.loggedContaining("treatment 2 is not there yet"));
    EXPECT_EQ(hub->chosenTreatment(), 0);
    EXPECT_TRUE(hub->isTouchEnabled());
    // Gives the curtains time to move, had the tap wrongly set them going.
    game.wait(0.6);
    EXPECT_FLOAT_EQ(hub->leftCurtain()->getPositionX(), 0);
    EXPECT_EQ(game.plays("Level_open slide.mp3"), 0u);
}

TEST_F(HubTest, TapOnASpotWhileTheCurtainsMoveDoesNothing) {
    TreatmentRegistry::replace(1, &standInScene);
    gFinishing = 1;
    HubBoot boot;
    boot.bools.emplace_back(keys::ToolInApp1, true);
    HubGame game(boot);
    game.playToHub();
    game.walkDoctor();
    LevelScreen* hub = game.hub();
    game.tapNode(hub->spots().circle(0));
    game.wait(2.7);  // treatment opened and finished; the curtains start to open
    // Guards the premise: if the curtains had already come to rest, the second tap would test
    // something else.
    ASSERT_GT(hub->leftCurtain()->numberOfRunningActions(), 0u);
    game.tapNode(hub->spots().circle(0));
    EXPECT_EQ(game.plays("Level_press button.mp3"), 4u + 1u);  // the walk's four and the first spot
}

TEST_F(HubTest, BagAppearsOnlyAfterAllTwentyTreatments) {
    // With 20, treatments 2 to 19 are preset as done and 20 is not, so finishing treatment 1 still
    // leaves a gap. 0 matches no treatment, so 2 to 20 are all preset and treatment 1 completes
    // the set.
    for (int missing : {20, 0}) {
        TreatmentRegistry::replace(1, &standInScene);
        gFinishing = 1;
        HubGame game;
        game.playToHub();
        eng::SettingsStore& store = eng::SettingsStore::instance();
        for (int n = 2; n <= 20; ++n) store.setBool(keyWithNumber(keys::isViewDone, n), n != missing);
        game.walkDoctor();
        LevelScreen* hub = game.hub();
        game.tapNode(hub->spots().circle(0));
        game.wait(4.0);
        EXPECT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
        EXPECT_EQ(hub->bagButton()->isVisible(), missing == 0) << missing;
        EXPECT_EQ(hub->bagButton()->isEnabled(), missing == 0) << missing;
        if (missing != 0) continue;
        // The bag opens its own treatment the way a spot does.
        TreatmentRegistry::replaceBag(&standInScene);
        gFinishing = 2;
        game.tapNode(hub->bagButton());
        EXPECT_FALSE(hub->isTouchEnabled());
        game.wait(2.1);
        EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "StandInTreatment"}));
        game.wait(1.5);
        EXPECT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
        EXPECT_TRUE(hub->isTouchEnabled());
        EXPECT_FLOAT_EQ(hub->leftCurtain()->getPositionX(), 0);
    }
}

TEST_F(HubTest, HomeAndBackKeyLeadToANewTitle) {
    for (bool useHomeButton : {true, false}) {
        HubGame game;
        game.playToHub();
        if (useHomeButton) {
            game.tapNode(game.hub()->homeButton());
            EXPECT_EQ(game.plays("other button.mp3"), 1u);
        } else {
            game.back();
        }
        // Covers the home button's 0.4 s wait and the change of scene. The title replaces the hub,
        // so it is the only scene left.
        game.wait(1.6);
        EXPECT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
        EXPECT_EQ(SelectedLevel, 0);
    }
}

// The walk's looping sound starts 0.6 s after the tap; a hub left before that is gone and
// starts nothing on the title.
TEST_F(HubTest, BackKeyRightAfterADoctorTapLeavesNoWalkSoundOnTheTitle) {
    HubGame game(withTools());
    game.playToHub();
    game.tapNode(game.hub()->doctor().sprite());
    game.wait(0.3);
    game.back();
    // Long enough for the whole walk to have run if its timers had outlived the hub.
    game.wait(5.0);
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
    EXPECT_EQ(game.plays("Level_checker.mp3"), 0u);
}

// The home button stops the hub's timers and the doctor's with them: a walk asked for just
// before (or one under way) goes no further while the hub waits 0.4 s to leave.
TEST_F(HubTest, HomeDuringADoctorWalkStopsTheWalk) {
    // The walk starts 0.6 s after the tap, so 0.3 leaves before it and 1.2 in the middle of it.
    for (double after : {0.3, 1.2}) {
        SCOPED_TRACE(after);
        HubGame game(withTools());
        game.playToHub();
        game.tapNode(game.hub()->doctor().sprite());
        game.wait(after);
        // Taken just before the home tap, so a press from any later spot would show as a
        // difference. The home button has a sound file of its own and does not disturb the count.
        const size_t presses = game.plays("Level_press button.mp3");
        game.tapNode(game.hub()->homeButton());
        game.wait(3.0);
        EXPECT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
        EXPECT_EQ(game.plays("Level_press button 1.mp3"), after > 0.6 ? 1u : 0u);
        EXPECT_EQ(game.plays("Level_checker.mp3"), after > 0.6 ? 1u : 0u);
        EXPECT_EQ(game.plays("Level_press button.mp3"), presses);
    }
}

TEST_F(HubTest, BackFromATreatmentShowsTheAreaAtOnce) {
    HubBoot boot = withTools();
    HubGame game(boot);
    game.playToHub();
    // Five walks lead to area 0, the telling case: SelectedLevel is also 0 on arrival from the
    // title, when the circles stay parked, so the area number alone cannot decide whether to show
    // them.
    for (int i = 0; i < 5; ++i) game.walkDoctor();
    ASSERT_EQ(SelectedLevel, 0);
    // A treatment's back key builds a new hub after setting isFromMainScreen to 0.
    NavigationState::leavingForNewHub();
    eng::Director::instance().replaceScene(LevelScreen::scene());
    game.wait(0.1);
    // Fetched only now, because the replaced scene took the earlier hub with it.
    LevelScreen* hub = game.hub();
    ASSERT_NE(hub, nullptr);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(hub->spots().circle(k)->isVisible());
        EXPECT_EQ(hub->spots().circle(k)->getPosition(), TreatmentSpots::area(0)[static_cast<size_t>(k)].at);
    }
}

TEST_F(HubTest, SpotHitTestTable) {
    HubGame game(withTools());
    game.playToHub();
    LevelScreen* hub = game.hub();
    // Listed in walking order, so one walk per pass reaches the next area. In area 1, for example,
    // the point (223, 427) must give treatment 1.
    for (int level : {1, 2, 3, 4, 0}) {
        game.walkDoctor();
        ASSERT_EQ(SelectedLevel, level);
        for (const TreatmentSpots::Spot& spot : TreatmentSpots::area(level))
            EXPECT_EQ(hub->spots().CheckViewSelection(spot.at, level), spot.number);
        // A point far from the spots gives 0, which is no treatment's number.
        EXPECT_EQ(hub->spots().CheckViewSelection({5, 5}, level), 0);
    }
}

}  // namespace
