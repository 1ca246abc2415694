// The worked example of Classes/README.md, added the way the README says (its row, its spot in
// the hub's first area, its registry line, here put in place for the test's run): a child taps
// its circle, carries the plaster onto the cut, taps the popup, and finds the spot ticked.

#include "OnePieceView.h"

#include "app/TreatmentRegistry.h"
#include "frame/GameGlobals.h"
#include "hub/LevelScreen.h"
#include "hub/TreatmentSpots.h"
#include "kit/LevelCompleted.h"
#include "kit/TreatmentTable.h"
#include "support/HubGame.h"

#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kNumber = 21;  // the first number after the game's twenty spots

// The row the README adds to kRows, and the spot it adds to the hub's first area.
const TreatmentInfo kRow = {OnePieceView::kKind, "OnePieceView", kNumber, "isViewDone21", "OnePieceView",
                            "Zuli_Brain_backgrounds_ipad.png", 9999, 10000000, 2.0f};
const TreatmentSpots::Spot kSpot = {kNumber, {384, 600}};

class OnePieceViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<TreatmentInfo> rows(TreatmentTable::rows(), TreatmentTable::rows() + TreatmentTable::rowCount());
        rows.push_back(kRow);
        savedRows_ = TreatmentTable::replaceRows(rows);
        TreatmentSpots::Areas areas;
        for (int level = 0; level < TreatmentSpots::kAreas; ++level) areas[static_cast<size_t>(level)] = TreatmentSpots::area(level);
        areas[1].push_back(kSpot);
        savedAreas_ = TreatmentSpots::replaceAreas(areas);
        TreatmentRegistry::replace(kNumber, &OnePieceView::scene);
    }
    void TearDown() override {
        TreatmentRegistry::replace(kNumber, nullptr);
        TreatmentSpots::replaceAreas(savedAreas_);
        TreatmentTable::replaceRows(savedRows_);
    }

private:
    std::vector<TreatmentInfo> savedRows_;
    TreatmentSpots::Areas savedAreas_;
};

LevelCompleted* popupOf(eng::Node* layer) {
    for (eng::Node* child : layer->getChildren()) {
        if (auto* popup = dynamic_cast<LevelCompleted*>(child)) return popup;
    }
    return nullptr;
}

TEST_F(OnePieceViewTest, ItsSpotOpensItAndThePlasterCarriedOntoTheCutFinishesIt) {
    ASSERT_EQ(TreatmentTable::spotCount(), kNumber);
    ASSERT_EQ(TreatmentRegistry::last(), kNumber + 1);  // the dentist's second way in moved up
    HubGame game;
    game.playToHub();
    game.walkDoctor();
    ASSERT_EQ(SelectedLevel, 1);
    LevelScreen* hub = game.hub();
    ASSERT_NE(hub, nullptr);
    const eng::Sprite* circle = hub->spots().circle(4);
    ASSERT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getPosition(), kSpot.at);
    game.tapNode(circle);
    game.wait(2.2);  // the curtains, then the push
    ASSERT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", "OnePieceView"}));
    auto* view = dynamic_cast<OnePieceView*>(game.harness().runningScene()->mainLayer());
    ASSERT_NE(view, nullptr);

    // Let go short of the cut: nothing happens.
    const eng::Vec2 from = HubGame::onWindow(view->plaster());
    const eng::Vec2 cut = HubGame::onWindow(view->cut());
    game.harness().drag(from.x, from.y, from.x, from.y + 80, 0.5);
    EXPECT_FALSE(view->isFinished());
    const eng::Vec2 moved = HubGame::onWindow(view->plaster());
    game.harness().drag(moved.x, moved.y, cut.x, cut.y, 1.0);
    ASSERT_TRUE(view->isFinished());
    EXPECT_EQ(view->plaster()->getPosition(), view->cut()->getPosition());
    game.wait(kRow.completionDelay + 0.1);
    ASSERT_NE(popupOf(view), nullptr);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone21"));

    game.harness().tap(384, 512);
    game.wait(0.8);
    ASSERT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
    EXPECT_EQ(game.hub()->spots().circle(4)->pictureName(), TreatmentSpots::kTickPicture);
}

}  // namespace
