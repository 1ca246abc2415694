// The top README's worked mini-game, added the way the README says (its row after the six
// games' and its scene in the registry), is reached from the chooser's seventh button and
// played to its target by tapping the star, in tools-shop mode: the clock runs out, the best
// score is kept and the award paid; the badge counts it as tried.

#include "MiniGameSupport.h"
#include "TapTheStar.h"

#include "coins/ORBRewards.h"
#include "minigames/MiniGameRegistry.h"

#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The row the README adds to MiniGameTable.cpp.
const MiniGameInfo kTapTheStarRow = {{384, 120}, "MiniGameLevel_cycle.png", "TapTheStar", "TapTheStarHelp",
                                     "Hint_Bycicle.png", "TapTheStarHighScore", 15, "Target", "TapTheStar"};

class TapTheStarTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<MiniGameInfo> rows = MiniGameTable::all();
        rows.push_back(kTapTheStarRow);
        savedRows_ = MiniGameTable::replaceRows(rows);
        slot_ = MiniGameTable::forClass("TapTheStar")->slot;
        savedScene_ = MiniGameRegistry::replace(slot_, &TapTheStar::scene);
    }
    void TearDown() override {
        MiniGameRegistry::replace(slot_, savedScene_);
        MiniGameTable::replaceRows(savedRows_);
    }
    int slot_ = 0;

private:
    std::vector<MiniGameInfo> savedRows_;
    GameSceneFactory savedScene_ = nullptr;
};

TEST_F(TapTheStarTest, TheChoosersSeventhButtonOpensItAndTappingTheStarReachesTheTarget) {
    ASSERT_EQ(slot_, 7);
    GameBoot boot;
    boot.shopMode = true;
    MiniGameRun run(slot_, boot);
    auto* game = run.game<TapTheStar>();
    ASSERT_NE(game, nullptr);
    run.startPlaying();
    for (int tap = 0; tap < kTapTheStarRow.target + 5 && game->isPlaying(); ++tap) {
        const eng::Vec2 star = game->convertToWorldSpace(game->star()->getPosition());
        run.harness().tap(star.x, star.y);
        run.wait(0.3);
    }
    EXPECT_EQ(game->score(), kTapTheStarRow.target + 5);
    EXPECT_EQ(eng::SettingsStore::instance().getInt("RemainingMiniGameToPlay_7"), 1);  // tried, counted later
    run.playOut();
    EXPECT_EQ(eng::SettingsStore::instance().getInt("TapTheStarHighScore"), kTapTheStarRow.target + 5);
    run.wait(2.0);
    EXPECT_EQ(ORBRewards::getCoins(), 850);
}

}  // namespace
