// Every mini-game, pushed from the chooser as its button pushes it (the button's slot, tag and
// picture), runs the shared frame with its own constants: the screen-view name it sends, the hint card's picture, the help flag the
// card clears, the best-score key game over writes, and in tools-shop mode the target shown in
// the HUD, the heading over it on the game-over popup and the 50 coins paid for reaching it.
// The expected values are the game's, written out here.

#include "MiniGameSupport.h"

#include "coins/ORBRewards.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/ui/WindowBackdrop.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct MiniGame {
    int slot;              // N of "RemainingMiniGameToPlay_%d"; the button's tag is 50 + N
    const char* button;    // the chooser's button picture
    const char* className;
    const char* helpKey;
    const char* hintPicture;
    const char* bestKey;
    int target;
    const char* heading;  // over the target on the game-over popup in tools-shop mode
    const char* screenName;
};

void PrintTo(const MiniGame& g, std::ostream* out) { *out << g.className; }

const MiniGame kGames[] = {
    {2, "MiniGameLevel_Matching.png", "Matching", "MatchingHelp", "Hint_Matching.png", "MatchingHighScore", 400,
     "Target", "Matching"},
    {5, "MiniGameLevel_sumon].png", "SumOn_Playarea", "SumOnHelp", "Hint_Sumon.png", "SumOn_PlayareaHighScore", 60,
     "Target Score", "SumOn_Playarea"},
    {1, "MiniGameLevel_boo_slide.png", "Boo_Slide", "SlidingHelp", "Hint_BooSlide.png", "Boo_SlideHighScore", 15,
     "Target", "Mini Game"},
    {4, "MiniGameLevel_shoot-balloon.png", "Bubblel_Shooter", "BubbleHelp", "Hint_BaloonHit.png",
     "BubbleShooterHighScore", 45, "Target", "Mini_Game"},
    {6, "MiniGameLevel_shoot-jelly.png", "ShootTheJelly_Playarea", "ShootJellyHelp", "Hint_ShootTheJellys.png",
     "ShootTheJellyHighScore", 60, "Target", "ShootTheJelly_Playarea"},
    {3, "MiniGameLevel_cycle.png", "Bicycle_Playarea", "BicycleHelp", "Hint_Bycicle.png", "PlayareaHighScore", 45,
     "Target Score", "Mini Game"},
};

eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

// The name of the last screen-view hit (the harness has no collection endpoint, so each hit is
// a "not sent" line).
std::string lastScreenView(const MiniGameRun& run) {
    const std::string opening = "screen view \"";
    std::string name;
    for (const std::string& line : run.harness().logLines()) {
        if (line.rfind(opening, 0) != 0) continue;
        const size_t end = line.find('"', opening.size());
        if (end != std::string::npos) name = line.substr(opening.size(), end - opening.size());
    }
    return name;
}

// The pictures drawn on the hint card besides the card's own.
std::vector<std::string> hintPictures(const MiniGameFrame* frame) {
    const std::string card = frame->hintCard()->pictureName();
    std::vector<std::string> pictures;
    for (const eng::Node* child : frame->hintCard()->getChildren()) {
        auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite && sprite->pictureName() != card) pictures.push_back(sprite->pictureName());
    }
    return pictures;
}

// Waits for the game over; the bicycle's clock gains seconds from the watches the rider
// collects, so the wait is longer than one 60-s clock.
void playToGameOver(MiniGameRun& run) {
    for (int second = 0; second < 600 && !run.frame()->isGameOver(); ++second) run.wait(1.0);
    ASSERT_TRUE(run.frame()->isGameOver());
}

class EveryMiniGame : public ::testing::TestWithParam<MiniGame> {};

TEST_P(EveryMiniGame, HitHintHelpFlagAndBestScoreAreTheGames) {
    const MiniGame& g = GetParam();
    MiniGameRun run(g.slot);
    ASSERT_NE(run.chooser(), nullptr);
    const eng::MenuItemImage* button = run.chooser()->gameButton(g.slot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 50 + g.slot);
    EXPECT_EQ(button->getNormalImage()->pictureName(), g.button);
    // The chooser marks the slot as started.
    EXPECT_EQ(store().getInt("RemainingMiniGameToPlay_" + std::to_string(g.slot)), 1);
    MiniGameFrame* frame = run.frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->className(), g.className);
    EXPECT_EQ(lastScreenView(run), g.screenName);

    ASSERT_TRUE(frame->hintMenu()->isVisible()) << "the chooser asks for the hint card";
    EXPECT_TRUE(store().getBool(g.helpKey));
    EXPECT_EQ(hintPictures(frame), std::vector<std::string>{g.hintPicture});
    EXPECT_FALSE(frame->targetLabel() != nullptr && frame->targetLabel()->isVisible()) << "no target outside the shop";

    run.startPlaying();
    EXPECT_FALSE(store().getBool(g.helpKey));
    EXPECT_EQ(store().getInt(g.bestKey), 0);
    frame->addScore(7);
    playToGameOver(run);
    EXPECT_GT(frame->score(), 0);  // the bicycle counts its own score from the hurdles passed
    EXPECT_EQ(store().getInt(g.bestKey), frame->score());
    EXPECT_TRUE(has(labelTexts(frame->pauseLayer()), "High Score"));
}

TEST_P(EveryMiniGame, TheShopsTargetIsTheGamesAndReachingItPaysFiftyCoins) {
    const MiniGame& g = GetParam();
    GameBoot boot;
    boot.shopMode = true;
    MiniGameRun run(g.slot, boot);
    MiniGameFrame* frame = run.frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->targetLabel(), nullptr);
    EXPECT_EQ(frame->targetLabel()->getString(), std::to_string(g.target));

    run.startPlaying();
    const int coins = ORBRewards::getCoins();
    frame->addScore(g.target);
    playToGameOver(run);
    EXPECT_TRUE(has(labelTexts(frame->pauseLayer()), g.heading));
    EXPECT_EQ(frame->lowerBoardLabel()->getString(), std::to_string(g.target));
    run.wait(MiniGameFrame::kAwardDelay + MiniGameFrame::kAwardFlight + 0.2);
    // The bicycle counts its score from the hurdles passed, whatever was added: it pays only
    // if the rider himself got past the target.
    EXPECT_EQ(ORBRewards::getCoins(), coins + (frame->score() >= g.target ? MiniGameFrame::kAward : 0))
        << "score " << frame->score();
    if (std::string(g.className) != "Bicycle_Playarea") {
        EXPECT_GE(frame->score(), g.target);
    }
}

INSTANTIATE_TEST_SUITE_P(AllGames, EveryMiniGame, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<MiniGame>& row) { return std::string(row.param.className); });

}  // namespace
