// The bicycle runner's scene: lanes and their buttons, hurdles (a knocked one still counts),
// watches (+3 s, even in the last second), arrows (a boost that replaces the normal scroll, and a
// second arrow restarting it), the shared var_timer and Current_Level_Score, and the tools
// shop's target taken from the mini-game table.

#include "MiniGameSupport.h"

#include "coins/ORBRewards.h"
#include "frame/GameGlobals.h"
#include "minigames/Bicycle_Playarea.h"
#include "minigames/MiniGameTable.h"

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kBicycle = 3;

struct PlayingBicycle : PlayingGame<Bicycle_Playarea, kBicycle> {
    using PlayingGame::PlayingGame;
    void up() { tapNode(game()->upButton()); }
    void down() { tapNode(game()->downButton()); }
    // An object right on the cyclist, in its lane, caught at the next check.
    eng::Sprite* onCyclist(int family) { return game()->addObjectForTest(family, 330, game()->lane()); }
};

TEST(Bicycle, TheButtonsMoveTheCyclistALaneAndOnlySoundAtTheEdges) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isStarted());
    ASSERT_EQ(game->lane(), 1);
    run.down();
    EXPECT_EQ(game->lane(), 1);
    EXPECT_EQ(game->cyclist()->getPositionY(), 420);
    EXPECT_EQ(run.plays("number press.mp3"), 1u);
    EXPECT_EQ(game->downButton()->numberOfRunningActions(), 0u) << "no squash at the edge";
    struct Step {
        bool up;
        int lane;
        float y;
    };
    for (const Step& s : {Step{true, 2, 560}, Step{true, 3, 700}, Step{true, 3, 700}, Step{false, 2, 560}}) {
        s.up ? run.up() : run.down();
        EXPECT_EQ(game->lane(), s.lane);
        EXPECT_EQ(game->cyclist()->getPositionY(), s.y);
        for (eng::Sprite* tyre : game->tyres()) EXPECT_EQ(tyre->getPositionY(), s.y - 75);
    }
    EXPECT_EQ(run.plays("number press.mp3"), 5u);
}

TEST(Bicycle, AKnockedHurdleFallsOverAndStillCountsOncePastTheLeftEdge) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    eng::Sprite* hurdle = run.onCyclist(0);
    const float laneY = hurdle->getPositionY();
    run.wait(0.15);
    EXPECT_EQ(run.plays("Cycle passing.mp3"), 1u);
    EXPECT_EQ(hurdle->getZOrder(), 15);
    run.wait(0.5);
    EXPECT_EQ(hurdle->getRotation(), 180);
    EXPECT_EQ(hurdle->getPositionY(), laneY - 100);
    EXPECT_LT(hurdle->getPositionX(), 0) << "it scrolled on";
    run.wait(0.55);
    EXPECT_EQ(Current_Level_Score, 1) << "the knocked hurdle counts";
    EXPECT_EQ(game->scoreLabel()->getString(), "1");
    EXPECT_EQ(run.plays("Cycle passing.mp3"), 1u) << "knocked once";
}

// What has scrolled far past the left edge leaves the road (a minute's ride kept every hurdle
// and watch it had passed), and the hurdles among it go on counting.
TEST(Bicycle, ObjectsPastTheLeftEdgeForGoodLeaveTheRoadAndHurdlesStillScore) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    const int farHurdle = game->addObjectForTest(0, -450, 2)->getTag();
    const int nearHurdle = game->addObjectForTest(0, -100, 3)->getTag();
    const int watch = game->addObjectForTest(1, -500, 2)->getTag();
    run.wait(0.55);
    EXPECT_EQ(game->getChildByTag(farHurdle), nullptr);
    EXPECT_EQ(game->getChildByTag(watch), nullptr);
    EXPECT_EQ(Current_Level_Score, 2) << "both hurdles passed, whether still on the road or not";
    EXPECT_EQ(game->scoreLabel()->getString(), "2");
    run.wait(1.0);
    EXPECT_EQ(game->getChildByTag(nearHurdle), nullptr) << "it scrolled on and left too";
    EXPECT_EQ(Current_Level_Score, 2);
    run.wait(35.0);
    // Dropped twice a second: nothing is left more than a second's road past the edge.
    for (const std::vector<eng::Sprite*>* family : {&game->hurdles(), &game->watches(), &game->arrows()}) {
        for (const eng::Sprite* object : *family) EXPECT_GT(object->getPositionX(), -1100);
    }
    EXPECT_GT(Current_Level_Score, 20) << "the hurdles ridden past meanwhile scored";
}

TEST(Bicycle, AWatchAddsThreeSecondsEvenInTheLastSecond) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.wait(0.95);  // just after a tick
    var_timer = 1;
    eng::Sprite* watch = run.onCyclist(1);
    run.wait(0.12);
    EXPECT_EQ(var_timer, 4);
    EXPECT_FALSE(watch->isVisible());
    EXPECT_EQ(run.plays("time collect.mp3"), 1u);
    run.wait(1.0);
    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(var_timer, 3);
}

TEST(Bicycle, ABoostReplacesTheScrollAndASecondArrowRestartsItsFiveSeconds) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.onCyclist(2);
    run.wait(0.12);
    ASSERT_TRUE(game->isBoosted());
    EXPECT_FALSE(game->isScheduled(&Bicycle_Playarea::fun_backGround_Move)) << "never both";
    // A boosted step moves the road 220, not 420: a marker hurdle far ahead in another lane.
    eng::Sprite* marker = game->addObjectForTest(0, 50000, 3);
    run.wait(0.3);
    const float before = marker->getPositionX();
    run.wait(1.9);
    EXPECT_NEAR(before - marker->getPositionX(), 2200, 230);
    run.wait(1.0);  // 3.3 s into the boost
    run.onCyclist(2);
    run.wait(0.12);
    run.wait(2.5);  // 5.9 s after the first arrow, 2.6 s after the second
    EXPECT_TRUE(game->isBoosted());
    run.wait(2.6);
    EXPECT_FALSE(game->isBoosted());
    EXPECT_TRUE(game->isScheduled(&Bicycle_Playarea::fun_backGround_Move));
}

TEST(Bicycle, RidingIntoAHurdleEndsTheBoost) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.onCyclist(2);
    run.wait(0.12);
    ASSERT_TRUE(game->isBoosted());
    run.onCyclist(0);
    run.wait(0.12);
    EXPECT_FALSE(game->isBoosted());
    EXPECT_TRUE(game->isScheduled(&Bicycle_Playarea::fun_backGround_Move));
    run.wait(5.5);
    EXPECT_FALSE(game->isBoosted()) << "the old boost's end changes nothing";
}

TEST(Bicycle, AtTimeUpTheSharedClockGoesBackToSixtyAndRestartClearsTheScore) {
    PlayingBicycle run;
    Bicycle_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    var_timer = 2;
    run.wait(2.05);
    EXPECT_TRUE(game->isGameOver());
    EXPECT_EQ(var_timer, 60);
    EXPECT_EQ(game->timeLabel()->getString(), "0");
    // The road's timers were frozen with the layer.
    const float x = game->tiles()[0]->getPositionX();
    run.wait(1.0);
    EXPECT_EQ(game->tiles()[0]->getPositionX(), x);

    PlayingBicycle again;
    Current_Level_Score = 7;
    again.harness().tap(700, 970);
    ASSERT_TRUE(again.game()->pauseLayer()->isVisible());
    again.tapNode(again.game()->restartButton());
    EXPECT_EQ(Current_Level_Score, 0);
}

// The mini-game table with the bicycle's target changed, while it lives.
class BicycleTargetInTable {
public:
    explicit BicycleTargetInTable(int target) {
        std::vector<MiniGameInfo> rows = MiniGameTable::all();
        for (MiniGameInfo& row : rows) {
            if (std::strcmp(row.className, "Bicycle_Playarea") == 0) row.target = target;
        }
        saved_ = MiniGameTable::replaceRows(std::move(rows));
    }
    ~BicycleTargetInTable() { MiniGameTable::replaceRows(std::move(saved_)); }
    BicycleTargetInTable(const BicycleTargetInTable&) = delete;
    BicycleTargetInTable& operator=(const BicycleTargetInTable&) = delete;

private:
    std::vector<MiniGameInfo> saved_;
};

TEST(Bicycle, TheShopsTargetIsTheOneTheTableHolds) {
    // The rider is left in his lane: he passes some 45 to 55 hurdles, more than one and far
    // fewer than ten thousand.
    for (const int target : {1, 10000}) {
        SCOPED_TRACE(target);
        BicycleTargetInTable table(target);
        GameBoot boot;
        boot.shopMode = true;
        PlayingBicycle run(boot);
        Bicycle_Playarea* game = run.game();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->targetLabel(), nullptr);
        EXPECT_EQ(game->targetLabel()->getString(), std::to_string(target));
        const int coins = ORBRewards::getCoins();
        for (int second = 0; second < 600 && !game->isGameOver(); ++second) run.wait(1.0);
        ASSERT_TRUE(game->isGameOver());
        EXPECT_EQ(game->lowerBoardLabel()->getString(), std::to_string(target));
        run.wait(MiniGameFrame::kAwardDelay + MiniGameFrame::kAwardFlight + 0.2);
        EXPECT_EQ(ORBRewards::getCoins(), coins + (target == 1 ? MiniGameFrame::kAward : 0))
            << "score " << game->score();
    }
}

}  // namespace
