// Opening a screen by its class name (the runner's --open): the treatment over a new hub, as
// its spot opens it, with the hub's return watcher beneath; unknown or unbuilt names change
// nothing.

#include "app/ScreenOpener.h"
#include "app/TreatmentRegistry.h"
#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"
#include "hub/TreatmentSpots.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/render/MenuItemImage.h"
#include "support/HubGame.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool anyTreatmentDone() {
    for (int n = 1; n <= 22; ++n) {
        if (eng::SettingsStore::instance().getBool(keyWithNumber(keys::isViewDone, n))) return true;
    }
    return false;
}

TEST(TreatmentRegistryNames, EveryNumberHasItsClassAndBack) {
    const struct {
        int number;
        const char* name;
    } cases[] = {{1, "HandView"}, {2, "DentClinicView"}, {4, "BrainView"}, {5, "Stomach_Puzzle"},
                 {10, "Stomach_HeartView"}, {17, "EarView"}, {20, "RedEyeView"}, {TreatmentRegistry::kBag, "ProkitView"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TreatmentRegistry::classNameOf(c.number), c.name);
        EXPECT_EQ(TreatmentRegistry::numberOf(c.name), c.number) << c.name;
    }
    // 21 is the dentist's second way in; its name leads to 2.
    EXPECT_EQ(TreatmentRegistry::classNameOf(21), "DentClinicView");
    for (int outside : {-1, 22, 100}) EXPECT_EQ(TreatmentRegistry::classNameOf(outside), "") << outside;
    for (const char* other : {"", "brainview", "BrainView ", "LevelScreen", "Stomach"}) {
        EXPECT_EQ(TreatmentRegistry::numberOf(other), TreatmentRegistry::kNone) << other;
    }
}

TEST(TreatmentRegistryNames, BuiltNamesAreThoseWithAScene) {
    const std::vector<std::string> built = TreatmentRegistry::builtClassNames();
    for (const std::string& name : built) {
        const int n = TreatmentRegistry::numberOf(name);
        ASSERT_NE(n, TreatmentRegistry::kNone) << name;
        EXPECT_TRUE(n == TreatmentRegistry::kBag ? TreatmentRegistry::forBag() : TreatmentRegistry::forNumber(n)) << name;
    }
    SceneFactory brain = TreatmentRegistry::replace(4, nullptr);
    const std::vector<std::string> without = TreatmentRegistry::builtClassNames();
    TreatmentRegistry::replace(4, brain);
    EXPECT_EQ(without.size() + 1, built.size());
    EXPECT_EQ(std::count(without.begin(), without.end(), "BrainView"), 0);
    EXPECT_EQ(std::count(built.begin(), built.end(), "BrainView"), 1);
}

TEST(ScreenOpener, OpensTheTreatmentOverANewHubAsItsSpotDoes) {
    HubGame game;
    ASSERT_NE(game.title(), nullptr);
    ASSERT_TRUE(ScreenOpener::open("BrainView"));
    game.wait(1.0 / 60);
    ASSERT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
    LevelScreen* hub = game.hub();
    // The hub shows the area that holds spot 4, as after the doctor's walk over it.
    EXPECT_EQ(SelectedLevel, TreatmentSpots::areaOf(4));
    EXPECT_TRUE(hub->spots().circle(3)->isVisible());
    EXPECT_EQ(hub->chosenTreatment(), 4);
    EXPECT_EQ(game.plays("Level_open slide.mp3"), 1u);
    // The curtains stay drawn until the treatment is there: no opening at the hub's first second.
    game.wait(1.5);
    EXPECT_EQ(game.plays("Level_close slide.mp3"), 0u);
    EXPECT_NE(hub->leftCurtain()->getPositionX(), 0.0f);
    game.wait(0.6);
    EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "BrainView"}));
    EXPECT_FALSE(anyTreatmentDone());
}

TEST(ScreenOpener, TheTreatmentsBackKeyLeavesToANewHub) {
    HubGame game;
    ASSERT_TRUE(ScreenOpener::open("EarView"));
    game.wait(2.2);
    ASSERT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "EarView"}));
    const eng::Scene* beneath = eng::Director::instance().sceneStack().front();
    game.back();
    game.wait(2.0);
    // The treatment is replaced by a new hub, as from the hub's own spot; the hub beneath goes
    // with it, so one hub is left.
    EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen"}));
    EXPECT_NE(game.harness().runningScene(), beneath);
    EXPECT_FALSE(anyTreatmentDone());
}

TEST(ScreenOpener, OpensTheBagAsTheBagButtonDoes) {
    HubGame game;
    ASSERT_TRUE(ScreenOpener::open("ProkitView"));
    game.wait(2.2);
    EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "ProkitView"}));
    EXPECT_FALSE(anyTreatmentDone());
}

TEST(ScreenOpener, UnknownOrUnbuiltNamesChangeNothing) {
    HubGame game;
    std::vector<std::string> names = {"", "Foo", "brainview", "LevelScreen", "HelloWorld"};
    // A treatment with its name but no scene (BrainView taken out for this test).
    SceneFactory brain = TreatmentRegistry::replace(4, nullptr);
    names.push_back("BrainView");
    // The same for two mini-games (the matching and bicycle games taken out: every game is built).
    GameSceneFactory matching = MiniGameRegistry::replace(2, nullptr);
    GameSceneFactory bicycle = MiniGameRegistry::replace(3, nullptr);
    names.push_back("Matching");
    names.push_back("Bicycle_Playarea");
    for (const std::string& name : names) EXPECT_FALSE(ScreenOpener::open(name)) << name;
    for (const std::string& name : names) EXPECT_FALSE(ScreenOpener::isGame(name)) << name;
    TreatmentRegistry::replace(4, brain);
    MiniGameRegistry::replace(2, matching);
    MiniGameRegistry::replace(3, bicycle);
    game.wait(0.1);
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
    // The treatments in spot order, then the games in slot order.
    std::vector<std::string> expected = TreatmentRegistry::builtClassNames();
    for (const std::string& name : MiniGameRegistry::builtClassNames()) expected.push_back(name);
    EXPECT_EQ(ScreenOpener::knownNames(), expected);
    EXPECT_TRUE(ScreenOpener::isGame("Matching"));
}

TEST(ScreenOpener, OpensAGameOverItsChooserOnTheTitleAsItsButtonDoes) {
    for (const bool shopMode : {false, true}) {
        HubBoot boot;
        boot.bonusSeen = false;  // the daily bonus is up: closed as a child would close it
        HubGame game(boot);
        ASSERT_TRUE(ScreenOpener::open("Matching", shopMode));
        EXPECT_EQ(isOpenReward, 0);
        game.wait(0.1);
        EXPECT_EQ(game.scenes(), (std::vector<std::string>{"HelloWorld", "Matching"})) << shopMode;
        EXPECT_EQ(isOpenMiniLevel, 1);
        EXPECT_EQ(eng::SettingsStore::instance().getInt("RemainingMiniGameToPlay_2"), 1);
        EXPECT_EQ(isComeFromToolsShopScreen, shopMode ? 1 : 0);
        EXPECT_EQ(isOpenShopScreen, shopMode ? 4 : 0);
        EXPECT_FALSE(anyTreatmentDone());
    }
}

// Leaving shop mode, the game by its back key and then the chooser on the title by its close
// button or by the title's back key, leaves the shop's state as closing the real shop does:
// the hub built afterwards answers its back key with the title.
TEST(ScreenOpener, LeavingShopModeRestoresTheShopStateAndTheHubsBackKey) {
    for (const bool byCloseButton : {true, false}) {
        SCOPED_TRACE(byCloseButton);
        HubGame game;
        ASSERT_TRUE(ScreenOpener::open("Matching", true));
        game.wait(0.5);
        game.back();  // the game: back to its chooser
        game.wait(1.5);
        ASSERT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
        ASSERT_NE(game.title(), nullptr);
        auto* chooser =
            dynamic_cast<MiniGame_LevelScreen*>(game.title()->getChildByTag(HelloWorld::kMiniGameChooserTag));
        ASSERT_NE(chooser, nullptr);
        if (byCloseButton) {
            game.tapNode(chooser->closeButton());
        } else {
            game.back();
        }
        game.wait(0.2);
        ASSERT_EQ(game.title()->getChildByTag(HelloWorld::kMiniGameChooserTag), nullptr);
        EXPECT_EQ(isOpenShopScreen, 0);
        EXPECT_EQ(isComeFromToolsShopScreen, 0);
        game.wait(1.0);
        game.playToHub();
        ASSERT_NE(game.hub(), nullptr);
        game.back();
        game.wait(1.5);
        EXPECT_NE(game.title(), nullptr) << "the hub's back key leads to the title";
    }
}

}  // namespace
