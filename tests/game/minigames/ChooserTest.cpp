// The mini-game chooser: where it opens, its buttons, the help flags, the slot states and the
// untried-games badge on the next screen.

#include "support/HubGame.h"

#include "frame/GameGlobals.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGameTable.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

eng::SettingsStore& store() { return eng::SettingsStore::instance(); }
// The tests below see three states: 0 for a game not tried, 1 for one started but not yet taken
// off the badge, and 2 for one already counted.
int slotState(int slot) { return store().getInt(keyWithNumber(keys::RemainingMiniGameToPlay, slot)); }

// What the store said about the sum game's restart key when a game scene was built.
int gScenesBuilt = 0;
// Not reset between tests. The restart key test therefore runs its one false row first: a stale
// false would fail the next row if no scene were built there.
bool gRestartKeyAtBuild = true;
// Reads the key while the scene is being built, because by the time a test can look, the press is
// over and the order of clearing and building no longer shows.
eng::Scene* standInGame() {
    ++gScenesBuilt;
    gRestartKeyAtBuild = store().getBool(keys::isRestartSumGame);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Layer::create());
    return scene;
}

// Every slot plays the stand-in game while a test runs.
class ChooserTest : public ::testing::Test {
protected:
    // Runs before a test makes its HubGame, so no press can reach a real game. The replaced
    // factories are kept in slot order, slot 1 at index 0.
    void SetUp() override {
        gScenesBuilt = 0;
        for (int slot = 1; slot <= MiniGameTable::count(); ++slot) {
            saved_.push_back(MiniGameRegistry::replace(slot, &standInGame));
        }
    }
    void TearDown() override {
        for (int slot = 1; slot <= MiniGameTable::count(); ++slot) {
            MiniGameRegistry::replace(slot, saved_[static_cast<size_t>(slot - 1)]);
        }
    }
    std::vector<GameSceneFactory> saved_;
};

// A later launch: the first-launch seeding is behind us, so the given counters stand.
HubBoot laterLaunch(std::vector<std::pair<std::string, int>> ints) {
    HubBoot boot;
    boot.bools = {{keys::isGameLaunchFirstTime, true}};
    boot.ints = std::move(ints);
    boot.ints.emplace_back(keys::TotalCoins, 800);
    return boot;
}

// Gives null for a missing screen, a missing child or a child of another type, so the tests read
// null as "closed". The title and the hub use separate tags; the hub's must be passed in.
MiniGame_LevelScreen* chooserOn(const eng::Node* screen, int tag = HelloWorld::kMiniGameChooserTag) {
    return screen ? dynamic_cast<MiniGame_LevelScreen*>(screen->getChildByTag(tag)) : nullptr;
}

// The title with its chooser open and slid in.
MiniGame_LevelScreen* openOnTitle(HubGame& game) {
    // The title needs time before its button is tapped, and the chooser 0.6 s to slide in before
    // its own buttons are. The title holds the chooser, so the returned pointer is good only until
    // it closes.
    game.wait(2.5);
    game.tapNode(game.title()->miniGamesButton());
    game.wait(0.6);
    return chooserOn(game.title());
}

TEST_F(ChooserTest, OpensOnTheTitleWithEveryButtonInPlace) {
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(isOpenMiniLevel, 1);
    const eng::Vec2 places[] = {{225, 800}, {525, 800}, {225, 515}, {525, 515}, {225, 250}, {525, 250}};
    for (int slot = 1; slot <= 6; ++slot) {
        eng::MenuItemImage* button = chooser->gameButton(slot);
        ASSERT_NE(button, nullptr) << slot;
        // Game tags run from 51 to 56, which makes 57 the first free one for the close button.
        EXPECT_EQ(button->getTag(), 50 + slot);
        EXPECT_EQ(button->getPosition(), places[slot - 1]) << slot;
        EXPECT_EQ(button->getNormalImage()->pictureName(), MiniGameTable::forSlot(slot)->button);
    }
    EXPECT_EQ(chooser->closeButton()->getTag(), 57);
    EXPECT_EQ(chooser->closeButton()->getPosition(), eng::Vec2(715, 940));
    EXPECT_EQ(game.java().count("hideMore"), 1u);
}

TEST_F(ChooserTest, AGameButtonPushesTheGameOverTheChooser) {
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(2));
    game.wait(0.1);
    EXPECT_EQ(gScenesBuilt, 1);
    // The title's scene stays underneath the game's, which is why there are two.
    EXPECT_EQ(game.scenes().size(), 2u);
    EXPECT_EQ(slotState(2), 1);
    EXPECT_EQ(game.plays("Button_Sound_5.mp3"), 1u);
    // Quitting the game shows the chooser again, unchanged.
    eng::Director::instance().popScene();
    game.wait(0.1);
    // The same pointer as before: the chooser was kept, not built again.
    EXPECT_EQ(chooserOn(game.title()), chooser);
}

TEST_F(ChooserTest, TheSameGameTwiceBeforeTheNextScreenCountsOnce) {
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    // Both rounds happen on one title, with no new screen between them, so the slot must stay at 1
    // and wait to be counted.
    for (int round = 0; round < 2; ++round) {
        game.tapNode(chooser->gameButton(4));
        game.wait(0.1);
        eng::Director::instance().popScene();
        game.wait(0.1);
        EXPECT_EQ(slotState(4), 1) << round;
    }
    // Not counted while the chooser is open.
    EXPECT_EQ(game.title()->miniGamesCount()->getString(), "6");
    game.back();  // the title's back key takes the chooser away
    EXPECT_EQ(chooserOn(game.title()), nullptr);
    // Moving to the next screen does the counting: slot 4 goes from 1 to 2 and the badge from 6 to
    // 5, once for the two rounds.
    game.playToHub();
    EXPECT_EQ(slotState(4), 2);
    // The count lives both in a global and in the store, and the two must agree.
    EXPECT_EQ(remainingGameToPlay, 5);
    EXPECT_EQ(store().getInt(keys::RemainingGameToPlay), 5);
    EXPECT_EQ(game.hub()->miniGamesCount()->getString(), "5");
}

TEST_F(ChooserTest, ACountedGameStartedAgainKeepsItsSlot) {
    HubGame game(laterLaunch({{keyWithNumber(keys::RemainingMiniGameToPlay, 3), 2}, {keys::RemainingGameToPlay, 5}}));
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(3));
    game.wait(0.1);
    EXPECT_EQ(gScenesBuilt, 1);
    // Falling back to 1 would let the next screen count the same game a second time.
    EXPECT_EQ(slotState(3), 2);
}

TEST_F(ChooserTest, TheBadgeHidesAtZeroAndStaysHidden) {
    std::vector<std::pair<std::string, int>> counters = {{keys::RemainingGameToPlay, 1}};
    for (int slot = 1; slot <= 6; ++slot) {
        // Slots 1 to 5 are already counted and slot 6 is untried, which agrees with the 1 left on
        // the badge.
        counters.emplace_back(keyWithNumber(keys::RemainingMiniGameToPlay, slot), slot == 6 ? 0 : 2);
    }
    HubGame game(laterLaunch(counters));
    EXPECT_TRUE(game.title()->miniGamesCount()->isVisible());
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(6));
    game.wait(0.1);
    eng::Director::instance().popScene();
    game.wait(0.1);
    game.back();
    game.playToHub();
    // Slot 6 was the last one, so 1 - 1 = 0 and the hub hides its badge.
    EXPECT_EQ(remainingGameToPlay, 0);
    EXPECT_FALSE(game.hub()->miniGamesCount()->isVisible());
    // Every later screen: still hidden, and the count never goes below zero.
    game.wait(1.0);
    game.tapNode(game.hub()->homeButton());
    game.wait(1.5);
    ASSERT_NE(game.title(), nullptr);
    EXPECT_FALSE(game.title()->miniGamesCount()->isVisible());
    EXPECT_EQ(store().getInt(keys::RemainingGameToPlay), 0);
}

TEST_F(ChooserTest, TheBackdropSetsTheHelpFlagsAndNothingElse) {
    const char* flags[] = {keys::SlidingHelp, keys::SumOnHelp, keys::BicycleHelp,
                           keys::ShootJellyHelp, keys::BubbleHelp, keys::MatchingHelp};
    HubBoot boot;
    // The flags start false, so finding them true afterwards proves that the tap set them.
    for (const char* flag : flags) boot.bools.emplace_back(flag, false);
    boot.bools.emplace_back(keys::isRestartSumGame, true);
    HubGame game(boot);
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    // Taken as a baseline, so that only a sound made by the backdrop tap would change the count.
    const size_t sounds = game.plays("Button_Sound_5.mp3");
    game.harness().tap(20, 300);  // the backdrop, beside the panel
    for (const char* flag : flags) EXPECT_TRUE(store().getBool(flag)) << flag;
    EXPECT_EQ(gScenesBuilt, 0);
    EXPECT_EQ(chooserOn(game.title()), chooser);
    EXPECT_EQ(isOpenMiniLevel, 1);
    // Still true: the tap sets the help flags without going through the sum game's start.
    EXPECT_TRUE(store().getBool(keys::isRestartSumGame));
    EXPECT_EQ(game.plays("Button_Sound_5.mp3"), sounds);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(slotState(slot), 0) << slot;
}

TEST_F(ChooserTest, OnlyTheSumGameClearsItsRestartKeyBeforeItIsBuilt) {
    struct Row { int slot; bool keyAtBuild; };
    const Row rows[] = {{5, false}, {1, true}, {2, true}, {3, true}, {4, true}, {6, true}};
    for (const Row& row : rows) {
        HubBoot boot;
        boot.bools = {{keys::isRestartSumGame, true}};
        // A fresh game for each row, with the key set again, so one slot's press can't affect the
        // next.
        HubGame game(boot);
        MiniGame_LevelScreen* chooser = openOnTitle(game);
        ASSERT_NE(chooser, nullptr);
        game.tapNode(chooser->gameButton(row.slot));
        // Checked twice: at the moment the scene was built, and in the store after the press. For
        // slot 5 the first check shows that the key is cleared before the build and not after it.
        EXPECT_EQ(gRestartKeyAtBuild, row.keyAtBuild) << row.slot;
        EXPECT_EQ(store().getBool(keys::isRestartSumGame), row.keyAtBuild) << row.slot;
    }
}

TEST_F(ChooserTest, CloseOnTheTitleMakesItTheMainScreenAgain) {
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    // Drops the calls made while opening, so the counts below belong to the close alone.
    game.java().clear();
    game.tapNode(chooser->closeButton());
    EXPECT_EQ(chooserOn(game.title()), nullptr);
    EXPECT_EQ(isOpenMiniLevel, 0);
    EXPECT_EQ(game.java().count("mainScreenTrue"), 1u);
    EXPECT_GE(game.java().count("showMore"), 1u);
    EXPECT_EQ(game.plays("Button_Sound_5.mp3"), 1u);
    // The title's back key now goes to the Java side again.
    game.back();
    EXPECT_EQ(game.java().count("getInstance"), 1u);
}

TEST_F(ChooserTest, ClosingAChooserFromTheToolsShopLeavesTheMoreButtonHidden) {
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    // Puts the navigation state where a chooser opened from the tools shop would have it, without
    // going through the shop. The chooser itself still hangs on the title.
    NavigationState::chooserOpenedFromShop();
    ASSERT_EQ(isShowMore, 1);
    game.java().clear();
    game.tapNode(chooser->closeButton());
    // Closing uses up the shop flag and moves the shop state to 2, instead of announcing the main
    // screen as a plain close on the title does.
    EXPECT_EQ(isComeFromToolsShopScreen, 0);
    EXPECT_EQ(isOpenShopScreen, 2);
    EXPECT_EQ(game.java().count("showMore"), 0u);
    EXPECT_EQ(game.java().count("mainScreenTrue"), 0u);
    // Guards the next line, as back() on an empty list is undefined.
    ASSERT_FALSE(game.java().calls().empty());
    EXPECT_EQ(game.java().methods().back(), "hideMore");
}

TEST_F(ChooserTest, OnTheHubItClosesWithAnAdvertisementAndTheBackKey) {
    HubGame game;
    game.playToHub();
    game.tapNode(game.hub()->miniGamesButton());
    game.wait(0.6);
    MiniGame_LevelScreen* chooser = chooserOn(game.hub(), LevelScreen::kMiniGameChooserTag);
    ASSERT_NE(chooser, nullptr);
    // This flag is true while the chooser is open over the hub, and the close button must clear
    // it.
    EXPECT_TRUE(isLevelScreen);
    game.java().clear();
    game.tapNode(chooser->closeButton());
    EXPECT_FALSE(isLevelScreen);
    // The advertisement shows up on the Java side as one openURL call.
    EXPECT_EQ(game.java().count("openURL"), 1u);
    EXPECT_EQ(chooserOn(game.hub(), LevelScreen::kMiniGameChooserTag), nullptr);
    // Opened again, the back key takes it away and leaves the hub running.
    game.tapNode(game.hub()->miniGamesButton());
    game.wait(0.6);
    ASSERT_NE(chooserOn(game.hub(), LevelScreen::kMiniGameChooserTag), nullptr);
    // The key is spent on the chooser, so the hub underneath must still be there afterwards.
    game.back();
    EXPECT_EQ(chooserOn(game.hub(), LevelScreen::kMiniGameChooserTag), nullptr);
    EXPECT_EQ(isOpenMiniLevel, 0);
    ASSERT_NE(game.hub(), nullptr);
}

TEST_F(ChooserTest, AGameOverTheTitleKeepsTheBackKeyFromTheTitle) {
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    // Taken before the push, while the title is the running screen, so it can still be examined
    // with a game on top.
    HelloWorld* title = game.title();
    game.tapNode(chooser->gameButton(1));
    game.wait(0.1);
    game.back();  // only the game's scene listens now; the stand-in game has no back key
    EXPECT_EQ(chooserOn(title), chooser);
    EXPECT_EQ(isOpenMiniLevel, 1);
    // On a title with no chooser, the back key makes this call; none may come while a game covers
    // it.
    EXPECT_EQ(game.java().count("getInstance"), 0u);
}

TEST_F(ChooserTest, AGameThatIsNotThereYetPushesNothing) {
    // The fixture has already saved the real factory for slot 3, so its TearDown still puts that
    // back.
    MiniGameRegistry::replace(3, nullptr);
    HubGame game;
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(3));
    game.wait(0.1);
    EXPECT_TRUE(game.loggedContaining("game 3 is not there yet"));
    EXPECT_EQ(game.scenes().size(), 1u);
    // The slot is marked only when a game really starts; marking it here would take an unplayed
    // game off the badge.
    EXPECT_EQ(slotState(3), 0);
}

}  // namespace

namespace {

// A seventh game added to the table the way a new developer adds one: its row (with its
// button's place) is all the chooser needs.
class SeventhGameTest : public ChooserTest {
protected:
    void SetUp() override {
        std::vector<MiniGameInfo> rows = MiniGameTable::all();
        rows.push_back({{384, 120}, "MiniGameLevel_cycle.png", "SeventhGame", "SeventhHelp", "Hint_Bycicle.png",
                        "SeventhHighScore", 10, "Target", "SeventhGame"});
        saved_rows_ = MiniGameTable::replaceRows(rows);
        ChooserTest::SetUp();
    }
    void TearDown() override {
        ChooserTest::TearDown();
        MiniGameTable::replaceRows(saved_rows_);
    }
    // The whole table as it was, handed back by replaceRows.
    std::vector<MiniGameInfo> saved_rows_;
};

TEST_F(SeventhGameTest, GetsItsButtonItsPlaceItsHelpFlagAndACloseButtonOfItsOwn) {
    ASSERT_EQ(MiniGameTable::count(), 7);
    HubBoot boot;
    boot.bools.emplace_back("SeventhHelp", false);
    HubGame game(boot);
    MiniGame_LevelScreen* chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    eng::MenuItemImage* seventh = chooser->gameButton(7);
    ASSERT_NE(seventh, nullptr);
    // 50 + 7 = 57, the very tag the close button has when there are six games.
    EXPECT_EQ(seventh->getTag(), 57);
    EXPECT_EQ(seventh->getPosition(), eng::Vec2(384, 120));
    // One past the last row gives null instead of a button.
    EXPECT_EQ(chooser->gameButton(8), nullptr);
    // The close button's tag is none of the games'.
    EXPECT_EQ(chooser->closeButton()->getTag(), 58);
    // A shared tag would make the close button indistinguishable from a game, so every row is
    // compared.
    for (const MiniGameInfo& row : MiniGameTable::all()) EXPECT_NE(row.tag, chooser->closeButton()->getTag());

    // Closing starts nothing.
    game.tapNode(chooser->closeButton());
    game.wait(0.1);
    // With the tags apart, the press on close neither builds a scene nor marks slot 7.
    EXPECT_EQ(gScenesBuilt, 0);
    EXPECT_EQ(chooserOn(game.title()), nullptr);
    EXPECT_EQ(slotState(7), 0);
    EXPECT_TRUE(store().getBool("SeventhHelp"));  // every press sets every game's help flag

    // The first chooser went away with the close, so its pointer must be replaced before the next
    // tap.
    chooser = openOnTitle(game);
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->gameButton(7));
    game.wait(0.1);
    // The first scene built in this test, so the button alone started it, through the same path as
    // the other six.
    EXPECT_EQ(gScenesBuilt, 1);
    EXPECT_EQ(slotState(7), 1);
    EXPECT_EQ(game.scenes().size(), 2u);
}

}  // namespace
