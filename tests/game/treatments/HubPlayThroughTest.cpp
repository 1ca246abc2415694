// Each puzzle played from the clinic hub the way a child plays it: tap the spot, wait for the
// curtains, drag every piece onto its own outline, wait for the popup (the key is written only
// then), tap it, and find the hub with its curtains open and the spot ticked.

#include "GameBoot.h"
#include "PuzzleDriver.h"

#include "treatments/BrainView.h"
#include "treatments/EarView.h"
#include "treatments/ProkitView.h"
#include "treatments/Stomach_Puzzle.h"

#include "kit/LevelCompleted.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/LevelScreen.h"

#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LevelCompleted* popupOf(eng::Node* layer) {
    for (eng::Node* child : layer->getChildren()) {
        if (auto* popup = dynamic_cast<LevelCompleted*>(child)) return popup;
    }
    return nullptr;
}

// Pieces 1..count placed; then frame by frame the key stays unwritten until the popup shows.
template <class P>
void solveAndWaitForThePopup(eng::Harness& h, P* puzzle, int count, const char* key) {
    PuzzleDriver driver(h, puzzle);
    for (int i = 1; i <= count; ++i) ASSERT_TRUE(placePiece(driver, puzzle, i)) << "piece " << i;
    ASSERT_TRUE(puzzle->isFinished());
    int frames = 0;
    while (!popupOf(puzzle) && frames < 600) {
        ASSERT_FALSE(eng::SettingsStore::instance().getBool(key)) << "frame " << frames;
        h.step();
        ++frames;
    }
    ASSERT_NE(popupOf(puzzle), nullptr);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool(key));
    EXPECT_LE(frames / 60.0, puzzle->info().completionDelay + 0.05);
}

// The popup tapped; back in the hub with the curtains open and spot `number` ticked.
void closeThePopupAndCheckTheHub(GameBoot& game, int number) {
    eng::Harness& h = game.harness();
    h.tap(384, 512);
    h.advance(0.8);
    ASSERT_EQ(h.sceneNames(), std::vector<std::string>{"LevelScreen"});
    LevelScreen* hub = game.hub();
    EXPECT_FLOAT_EQ(hub->leftCurtain()->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(hub->rightCurtain()->getPositionX(), 768.0f);
    EXPECT_TRUE(hub->isTouchEnabled());
    if (number == 0) return;
    const TreatmentSpots::Area& area = TreatmentSpots::area(SelectedLevel);
    bool found = false;
    for (int k = 0; k < TreatmentSpots::circleCount(); ++k) {
        if (area[static_cast<size_t>(k)].number != number) continue;
        found = true;
        EXPECT_EQ(hub->spots().circle(k)->pictureName(), TreatmentSpots::kTickPicture);
        EXPECT_EQ(hub->spots().circle(k)->numberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(found);
}

// Title, hub, `walks` walks of the doctor to `area`, spot `number` opened, its puzzle solved
// after `settle` seconds, the popup closed and the spot ticked.
template <class P>
void playSpotToTheTick(GameBoot& game, int walks, int area, int number, const char* className, double settle,
                       const char* key) {
    game.playToHub();
    for (int walk = 0; walk < walks; ++walk) game.walkDoctor();
    ASSERT_EQ(SelectedLevel, area);
    P* puzzle = game.openSpotHere<P>(number, className);
    ASSERT_NE(puzzle, nullptr);
    game.harness().advance(settle);
    solveAndWaitForThePopup(game.harness(), puzzle, P::kPieces, key);
    closeThePopupAndCheckTheHub(game, number);
}

TEST(HubPlayThrough, BrainViewFromSpotFourToTheTick) {
    GameBoot game;
    playSpotToTheTick<BrainView>(game, 1, 1, 4, "BrainView", 3.2, "isViewDone4");
}

TEST(HubPlayThrough, StomachPuzzleFromSpotFiveToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    playSpotToTheTick<Stomach_Puzzle>(game, 2, 2, 5, "Stomach_Puzzle", 3.2, "isViewDone5");
}

TEST(HubPlayThrough, EarViewFromSpotSeventeenToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    // Areas 1, 2, 3, 4, then 0.
    playSpotToTheTick<EarView>(game, 5, 0, 17, "EarView", 2.0, "isViewDone17");
}

TEST(HubPlayThrough, TheBagOpensOnceAllTwentyAreDoneAndItsToolsGoBack) {
    GameBoot game;
    game.playToHub();
    // Nineteen treatments finished on this visit; the brain is the twentieth.
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (int n = 1; n <= 20; ++n) {
        if (n != 4) store.setBool(keyWithNumber(keys::isViewDone, n), true);
    }
    game.walkDoctor();
    LevelScreen* hub = game.hub();
    EXPECT_FALSE(hub->bagButton()->isVisible());
    BrainView* brain = game.openSpotHere<BrainView>(4, "BrainView");
    ASSERT_NE(brain, nullptr);
    game.harness().advance(3.2);
    solveAndWaitForThePopup(game.harness(), brain, BrainView::kPieces, "isViewDone4");
    closeThePopupAndCheckTheHub(game, 4);
    ASSERT_TRUE(hub->bagButton()->isVisible());

    store.setBool(keyWithNumber(keys::isViewDone, 2), false);
    game.tapNode(hub->bagButton());
    game.harness().advance(2.2);
    ASSERT_EQ(game.harness().sceneNames(), (std::vector<std::string>{"LevelScreen", "ProkitView"}));
    ProkitView* bag = runningLayer<ProkitView>(game.harness());
    game.harness().advance(5.2);
    solveAndWaitForThePopup(game.harness(), bag, ProkitView::kPieces, "isViewDone2");
    closeThePopupAndCheckTheHub(game, 2);
}

TEST(HubPlayThrough, LeavingAPuzzleWithTheBackKeyWritesNothingAndBuildsANewHub) {
    GameBoot game;
    game.playToHub();
    game.walkDoctor();
    LevelScreen* oldHub = game.hub();
    BrainView* brain = game.openSpotHere<BrainView>(4, "BrainView");
    ASSERT_NE(brain, nullptr);
    game.harness().advance(3.2);
    PuzzleDriver driver(game.harness(), brain);
    for (int i = 1; i <= BrainView::kPieces; ++i) ASSERT_TRUE(placePiece(driver, brain, i));
    game.harness().advance(1.0);  // inside the 3 s before the popup
    game.harness().back();
    game.harness().advance(2.5);
    // A new hub takes the treatment's place, and the one that pushed it is dropped with it:
    // one hub is left on the stack.
    EXPECT_EQ(game.harness().sceneNames(), (std::vector<std::string>{"LevelScreen"}));
    ASSERT_NE(game.hub(), nullptr);
    EXPECT_NE(game.hub(), oldHub);
    EXPECT_EQ(isFromMainScreen, 0);
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone4"));
}

}  // namespace
