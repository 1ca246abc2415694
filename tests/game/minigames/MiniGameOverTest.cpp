// The game over on its own: what its boards say and what it stores for every mode and score,
// and the tools-shop award paid exactly once whichever way it ends.

#include "MiniGameSupport.h"

#include "minigames/MiniGameOver.h"
#include "minigames/MiniGamePausePopup.h"
#include "minigames/MiniGameTable.h"

#include "coins/ORBRewards.h"
#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const MiniGameInfo& matching() { return *MiniGameTable::forClass("Matching"); }  // target 400

struct OverStage : PartStage {
    OverStage() {
        popup.build(*layer, 50, {550, 760}, [](eng::Node*) {});
        over.build(*layer, popup);
    }
    MiniGamePausePopup popup;
    MiniGameOver over;
};

eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

TEST(MiniGameOver, BoardsBestScoreAndAwardFollowTheModeAndTheScore) {
    struct Case {
        bool shop;
        int best, score;
        const char* lower;  // the lower board: the best score with this one, or the target
        bool award;
        const char* heading;
    };
    const Case cases[] = {
        {false, 120, 300, "300", false, "High Score"},  // a new best: stored and shown
        {false, 300, 300, "300", false, "High Score"},  // equal is not better
        {false, 500, 30, "500", false, "High Score"},
        {false, 0, 900, "900", false, "High Score"},    // past the target, but not from the shop
        {true, 0, 399, "400", false, "Target"},         // one point short
        {true, 0, 400, "400", true, "Target"},          // the target itself pays
        {true, 800, 1000, "400", true, "Target"},
        {true, 2000, 1000, "400", true, "Target"},      // the award does not need a new best
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shop " << c.shop << " best " << c.best << " score " << c.score);
        OverStage stage;
        store().setInt(matching().bestKey, c.best);
        EXPECT_FALSE(stage.over.upperBoard()->isVisible());
        stage.over.open(matching(), c.score, c.shop);
        EXPECT_TRUE(stage.over.isOpen());
        EXPECT_TRUE(stage.popup.layer()->isVisible());
        EXPECT_TRUE(stage.over.upperBoard()->isVisible());
        EXPECT_TRUE(stage.over.lowerBoard()->isVisible());
        EXPECT_EQ(stage.over.upperBoardLabel()->getString(), std::to_string(c.score));
        EXPECT_EQ(stage.over.lowerBoardLabel()->getString(), c.lower);
        EXPECT_EQ(store().getInt(matching().bestKey), std::max(c.best, c.score));
        EXPECT_EQ(stage.over.isAwardPending(), c.award);
        EXPECT_EQ(stage.popup.coinPanel()->isVisible(), c.shop);
        EXPECT_TRUE(has(labelTexts(stage.popup.layer()), c.heading));
        EXPECT_TRUE(has(labelTexts(stage.popup.layer()), "Your Score"));
        EXPECT_EQ(stage.harness.audio().countPlays(MiniGamePausePopup::kPopupSound), 1u);
    }
}

TEST(MiniGameOver, OpensOnce) {
    OverStage stage;
    stage.over.open(matching(), 500, true);
    const size_t children = stage.popup.layer()->getChildrenCount();
    stage.over.open(matching(), 900, true);
    EXPECT_EQ(stage.popup.layer()->getChildrenCount(), children);
    EXPECT_EQ(stage.over.upperBoardLabel()->getString(), "500");
    EXPECT_EQ(stage.harness.audio().countPlays(MiniGamePausePopup::kPopupSound), 1u);
}

TEST(MiniGameOver, TheAwardFliesThenPaysFiftyOnce) {
    OverStage stage;
    stage.over.open(matching(), 450, true);
    stage.harness.advance(MiniGameOver::kAwardDelay + 0.05);
    ASSERT_NE(stage.over.coinAwardLabel(), nullptr);
    EXPECT_EQ(stage.over.coinAwardLabel()->getParent(), stage.layer);
    EXPECT_EQ(isStartCoinAnimation, 1);
    EXPECT_EQ(ORBRewards::getCoins(), 800);  // still in flight
    stage.harness.advance(MiniGameOver::kAwardFlight + 0.05);
    EXPECT_EQ(ORBRewards::getCoins(), 850);
    EXPECT_EQ(stage.popup.coinLabel()->getString(), "850");
    EXPECT_EQ(isStartCoinAnimation, 0);
    EXPECT_FALSE(stage.over.isAwardPending());
    stage.over.payPendingAward();
    stage.harness.advance(2.0);
    EXPECT_EQ(ORBRewards::getCoins(), 850);
}

// Leaving at any moment of the award pays it then, and the delays that are still to come pay
// nothing more.
TEST(MiniGameOver, PayingAtOnceBeatsTheDelaysAndIsNotRepeated) {
    for (double leaveAfter : {0.0, 0.2, 0.8, 1.5}) {
        SCOPED_TRACE(leaveAfter);
        OverStage stage;
        stage.over.open(matching(), 400, true);
        stage.harness.advance(leaveAfter);
        stage.over.payPendingAward();
        EXPECT_EQ(ORBRewards::getCoins(), 850);
        stage.harness.advance(3.0);
        EXPECT_EQ(ORBRewards::getCoins(), 850);
        EXPECT_EQ(isStartCoinAnimation, 0);
    }
}

TEST(MiniGameOver, NoAwardNoCoinsWhateverIsAsked) {
    OverStage stage;
    stage.over.open(matching(), 100, true);
    stage.over.payPendingAward();
    stage.over.addCoin(0);
    stage.harness.advance(3.0);
    EXPECT_EQ(ORBRewards::getCoins(), 800);
    EXPECT_EQ(stage.over.coinAwardLabel(), nullptr);
}

}  // namespace
