// The HUD on its own: where its plates stand with and without the tools-shop target, what its
// labels say, and the pause icon's hit area.

#include "MiniGameSupport.h"

#include "minigames/MiniGameHud.h"

#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

// Every height is a fixed base plus the lift, while the score's x depends on the mode alone. With
// a lift of 137.5 the pause icon stands at 970 + 137.5 = 1107.5 and the score at 946 + 137.5 =
// 1083.5.
TEST(MiniGameHud, PlatesStandWhereTheModeAndTheLiftPutThem) {
    struct Case {
        bool shop;
        float lift;
        float scoreX;
    };
    for (const Case& c : {Case{false, 0, 384}, Case{true, 0, MiniGameHud::kShopScoreX}, Case{false, 10, 384},
                          Case{true, 137.5f, MiniGameHud::kShopScoreX}}) {
        SCOPED_TRACE(testing::Message() << "shop " << c.shop << " lift " << c.lift);
        PartStage stage;
        MiniGameHud hud;
        MiniGameHud::Spec spec;
        spec.lift = c.lift;
        spec.time = 60;
        spec.scoreText = "00";
        spec.showsTarget = c.shop;
        // Set in both modes, so a missing target label can only come from showsTarget.
        spec.target = 400;
        hud.build(*stage.layer, spec);

        EXPECT_FLOAT_EQ(hud.bar()->getPositionY(), MiniGameHud::kBarY + c.lift);
        EXPECT_FLOAT_EQ(hud.pauseIcon()->getPositionY(), 970 + c.lift);
        EXPECT_EQ(hud.timeLabel()->getString(), "60");
        EXPECT_FLOAT_EQ(hud.scoreLabel()->getPositionX(), c.scoreX);
        EXPECT_FLOAT_EQ(hud.scoreLabel()->getPositionY(), 946 + c.lift);
        EXPECT_EQ(hud.scoreLabel()->getString(), "00");
        const std::vector<std::string> headings = labelTexts(stage.layer);
        EXPECT_TRUE(has(headings, "Score"));
        EXPECT_EQ(has(headings, "Target"), c.shop);
        // A mismatch ends the test here, because the lines below go through the label's pointer,
        // which is null outside the shop.
        ASSERT_EQ(hud.targetLabel() != nullptr, c.shop);
        if (c.shop) {
            EXPECT_EQ(hud.targetLabel()->getString(), "400");
            EXPECT_FLOAT_EQ(hud.targetLabel()->getPositionX(), MiniGameHud::kShopTargetX);
        }
        // Every node is the game layer's own child, over the play field.
        for (eng::Node* node : stage.layer->getChildren()) EXPECT_EQ(node->getZOrder(), MiniGameHud::kZ);
        // The target takes three nodes more, 10 against 7; the count also catches a node added
        // twice or left out.
        EXPECT_EQ(stage.layer->getChildren().size(), c.shop ? 10u : 7u);
    }
}

TEST(MiniGameHud, ShowsTheNumbersItIsGivenAndKnowsItsPauseIcon) {
    PartStage stage;
    MiniGameHud hud;
    MiniGameHud::Spec spec;
    spec.time = 60;
    spec.scoreText = "7";
    hud.build(*stage.layer, spec);
    EXPECT_EQ(hud.scoreLabel()->getString(), "7");
    // The spec's score is text and appears as given, but these two take numbers: 9 stays a single
    // digit and 1250 replaces the 7.
    hud.showTime(9);
    hud.showScore(1250);
    EXPECT_EQ(hud.timeLabel()->getString(), "9");
    EXPECT_EQ(hud.scoreLabel()->getString(), "1250");

    const eng::Rect icon = hud.pauseIcon()->boundingBox();
    EXPECT_TRUE(hud.pauseIconContains(hud.pauseIcon()->getPosition()));
    // One point inside the lower left corner hits, and one point outside at mid height misses,
    // which pins the left edge to the icon's bounding box.
    EXPECT_TRUE(hud.pauseIconContains({icon.minX() + 1, icon.minY() + 1}));
    EXPECT_FALSE(hud.pauseIconContains({icon.minX() - 1, icon.midY()}));
    EXPECT_FALSE(hud.pauseIconContains({384, 512}));
    EXPECT_FALSE(MiniGameHud().pauseIconContains({700, 970}));  // not built: nothing to hit
}

}  // namespace
