// The mini-game play frame on the matching game: hint card, countdown, clock, pause popup,
// game over with the best score, and the tools-shop target with its 50-coin award.

#include "MiniGameSupport.h"

#include "coins/ORBRewards.h"
#include "frame/GameGlobals.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "minigames/Matching.h"
#include "minigames/StartMini.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Boots the matching game from the chooser's slot 2, drives it with taps at fixed screen points
// and timed waits, then reads the outcome from the frame's labels, the coin balance, the settings
// store and the navigation globals. Tests about game over go through playToGameOverWith, which
// adds a score by hand and plays the game out. Tests about the award boot in shop mode, where the
// target is 400 and the balance starts at 800. The countdown takes four seconds and the "+50"
// appears half a second after game over, so waits are placed just before and just after those
// moments.
constexpr int kMatching = 2;
eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

GameBoot shopBoot() {
    GameBoot boot;
    boot.shopMode = true;
    return boot;
}

// Plays the matching game to its game over with `score` points.
void playToGameOverWith(MiniGameRun& run, int score) {
    // The score goes in after the countdown and before the end, because the best score and the
    // award are settled at game over. Callers rely on the final score being exactly the one passed
    // in.
    run.startPlaying();
    run.frame()->addScore(score);
    run.playOut();
}

TEST(MiniGameFrame, TheHintCardStartsTheCountdownAndTheClockFollowsFourSecondsLater) {
    MiniGameRun run(kMatching);
    MiniGameFrame* frame = run.frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->hintMenu()->isVisible());  // the chooser set the help flag
    EXPECT_EQ(frame->countdown(), nullptr);
    run.harness().tap(384, 512);
    ASSERT_NE(frame->countdown(), nullptr);
    EXPECT_FALSE(frame->hintMenu()->isVisible());
    EXPECT_FALSE(store().getBool(keys::MatchingHelp));
    // 3.9 s and then 0.15 s more bracket the four-second mark: all four sounds have played at 3.9
    // s, yet play begins only by 4.05 s.
    run.wait(3.9);
    EXPECT_FALSE(frame->isPlaying());
    EXPECT_EQ(frame->countdown()->soundsPlayed(), 4);
    for (const char* sound : {"Three_3.m4a", "Two_2.m4a", "One_1.m4a", "Go.m4a"}) EXPECT_EQ(run.plays(sound), 1u);
    run.wait(0.15);
    EXPECT_TRUE(frame->isPlaying());
    // A finished countdown is parked far off screen and not removed, so a non-null countdown()
    // doesn't mean that it is still running; isPlaying() tells that.
    EXPECT_EQ(frame->countdown()->getPosition(), eng::Vec2(100000, 100000));
    EXPECT_EQ(frame->timeLeft(), 60);
    run.wait(1.0);
    EXPECT_EQ(frame->timeLeft(), 59);
    EXPECT_EQ(frame->timeLabel()->getString(), "59");
}

// Each boot sits in its own braces, so the plain run is destroyed before the shop run starts.
TEST(MiniGameFrame, TheHudShowsTheTargetOnlyInToolsShopMode) {
    {
        MiniGameRun run(kMatching);
        MiniGameFrame* frame = run.frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->isShopMode());
        EXPECT_EQ(frame->targetLabel(), nullptr);
        // Without a target the score is centred on the 768-wide screen; in shop mode it moves
        // right to 500 to leave 300 for the target.
        EXPECT_EQ(frame->scoreLabel()->getPosition(), eng::Vec2(384, 946));
        EXPECT_EQ(frame->scoreLabel()->getString(), "00");
        EXPECT_FALSE(has(labelTexts(frame), "Target"));
    }
    {
        MiniGameRun run(kMatching, shopBoot());
        MiniGameFrame* frame = run.frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isShopMode());
        ASSERT_NE(frame->targetLabel(), nullptr);
        EXPECT_EQ(frame->targetLabel()->getString(), "400");
        EXPECT_EQ(frame->targetLabel()->getPosition(), eng::Vec2(300, 946));
        EXPECT_EQ(frame->scoreLabel()->getPosition(), eng::Vec2(500, 946));
        EXPECT_TRUE(has(labelTexts(frame), "Target"));
        // The flag reads 4 while a game opened from the shop is running and 3 once that game has
        // been left.
        EXPECT_EQ(isOpenShopScreen, 4);
    }
}

TEST(MiniGameFrame, TheAwardIsPaidAtTheTargetAndNotOnePointBelow) {
    struct Row {
        int score;
        int coins;
    };
    // From 800 coins, scores of 400 and 401 reach the target of 400 and end at 850, while 399
    // stays at 800. The coin panel and the target are shown in all three cases.
    for (const Row& row : {Row{400, 850}, Row{399, 800}, Row{401, 850}}) {
        MiniGameRun run(kMatching, shopBoot());
        playToGameOverWith(run, row.score);
        MiniGameFrame* frame = run.frame();
        EXPECT_TRUE(frame->coinPanel()->isVisible()) << row.score;
        EXPECT_EQ(frame->lowerBoardLabel()->getString(), "400") << row.score;
        EXPECT_EQ(frame->upperBoardLabel()->getString(), std::to_string(row.score));
        EXPECT_TRUE(has(labelTexts(frame->pauseLayer()), "Target"));
        // By 0.7 s the "+50" exists if it was earned. The balance is read 1.2 s later, when the
        // flight is over, and again after five more seconds to catch a second payment.
        run.wait(0.7);
        EXPECT_EQ(frame->coinAwardLabel() != nullptr, row.coins == 850) << row.score;
        run.wait(1.2);
        EXPECT_EQ(ORBRewards::getCoins(), row.coins) << row.score;
        EXPECT_EQ(isStartCoinAnimation, 0);
        EXPECT_EQ(frame->coinLabel()->getString(), std::to_string(row.coins)) << row.score;
        run.wait(5.0);
        EXPECT_EQ(ORBRewards::getCoins(), row.coins) << row.score << ": paid once";
    }
}

TEST(MiniGameFrame, TheAwardIsWhiteOnADarkOutlineSoItReadsOverThePopupAndTheDigits) {
    MiniGameRun run(kMatching, shopBoot());
    playToGameOverWith(run, 400);
    run.wait(0.7);
    eng::OutlinedLabel* award = run.frame()->coinAwardLabel();
    ASSERT_NE(award, nullptr);
    ASSERT_NE(award->fillLabel(), nullptr);
    EXPECT_EQ(award->fillLabel()->getString(), "+50");
    EXPECT_EQ(award->fillLabel()->getColor(), eng::colors::white);
    // Every copy under the white text is dark: the cream popup (about 250 in each channel) and
    // the score digits' light faces show it by its rim.
    int copies = 0;
    // The outline is made of further labels with the same text, children of the award beside the
    // white fill label, so the fill itself has to be skipped.
    for (eng::Node* child : award->getChildren()) {
        auto* copy = dynamic_cast<eng::Label*>(child);
        if (!copy || copy == award->fillLabel()) continue;
        ++copies;
        EXPECT_EQ(copy->getString(), "+50");
        const eng::Color3B c = copy->getColor();
        // This is the usual weighted brightness, where green counts most and blue least. A brown
        // of (90, 60, 30) gives 26.9 + 35.2 + 3.4 = 65.5 and passes; the cream popup would give
        // about 250.
        EXPECT_LT(0.299 * c.r + 0.587 * c.g + 0.114 * c.b, 100.0) << "a light rim would vanish on the cream popup";
    }
    // The count keeps the loop from passing on an award that has no dark copies at all.
    EXPECT_GE(copies, 8);
}

TEST(MiniGameFrame, OutsideToolsShopModeNoScoreEarnsCoins) {
    MiniGameRun run(kMatching);
    // 1000 is far above the shop's target of 400, so only the missing shop mode can explain the
    // unchanged balance.
    playToGameOverWith(run, 1000);
    MiniGameFrame* frame = run.frame();
    run.wait(3.0);
    EXPECT_EQ(ORBRewards::getCoins(), 800);
    EXPECT_EQ(frame->coinAwardLabel(), nullptr);
    EXPECT_FALSE(frame->coinPanel()->isVisible());
    EXPECT_EQ(frame->lowerBoardLabel()->getString(), "1000");  // the best, just stored
    EXPECT_TRUE(has(labelTexts(frame->pauseLayer()), "High Score"));
    EXPECT_TRUE(has(labelTexts(frame->pauseLayer()), "Your Score"));
}

TEST(MiniGameFrame, QuitOrBackDuringTheAwardPaysItOnce) {
    struct Row {
        const char* how;
        double afterGameOver;  // before the "+50" appears (0.5 s), or while it flies
    };
    // 0.1 s is before the label appears and 0.9 s is during its flight. Both ways out are tried at
    // both moments, since leaving cuts the animation short.
    const Row rows[] = {{"quit", 0.1}, {"quit", 0.9}, {"back", 0.1}, {"back", 0.9}};
    for (const Row& row : rows) {
        MiniGameRun run(kMatching, shopBoot());
        playToGameOverWith(run, 450);
        run.wait(row.afterGameOver);
        EXPECT_EQ(ORBRewards::getCoins(), 800) << row.how << " " << row.afterGameOver;
        if (std::string(row.how) == "quit") {
            run.harness().tap(384, 350);
        } else {
            run.back();
        }
        // The coins must be there as soon as the game is left, without waiting for the flight. The
        // later check shows that the interrupted animation doesn't pay them again.
        EXPECT_EQ(ORBRewards::getCoins(), 850) << row.how << " " << row.afterGameOver;
        run.wait(3.0);
        EXPECT_EQ(ORBRewards::getCoins(), 850) << row.how << " " << row.afterGameOver << ": paid once";
        EXPECT_EQ(isStartCoinAnimation, 0);
        EXPECT_EQ(run.scenes(), std::vector<std::string>{"HelloWorld"}) << row.how;
        EXPECT_EQ(isOpenShopScreen, 3) << row.how;
        EXPECT_EQ(store().getInt(keys::MatchingHighScore), 450);
    }
}

TEST(MiniGameFrame, TheBestScoreChangesOnlyForAStrictlyHigherScore) {
    struct Row {
        int stored, score, best;
    };
    // With 10 stored, a score of 9 leaves it and 11 replaces it. The last row covers a player with
    // no best yet, whose popup shows 0.
    for (const Row& row : {Row{10, 9, 10}, Row{10, 10, 10}, Row{10, 11, 11}, Row{0, 0, 0}}) {
        GameBoot boot;
        boot.ints = {{keys::MatchingHighScore, row.stored}};
        MiniGameRun run(kMatching, boot);
        playToGameOverWith(run, row.score);
        EXPECT_EQ(store().getInt(keys::MatchingHighScore), row.best) << row.stored << " " << row.score;
        EXPECT_EQ(run.frame()->lowerBoardLabel()->getString(), std::to_string(row.best));
    }
}

TEST(MiniGameFrame, GameOverLeavesOnlyTheQuitButton) {
    MiniGameRun run(kMatching);
    playToGameOverWith(run, 7);
    MiniGameFrame* frame = run.frame();
    EXPECT_TRUE(frame->pauseLayer()->isVisible());
    // Visibility and height are read from each button's parent, because that is the node the frame
    // hides or moves; the button's own flag would not show it.
    EXPECT_FALSE(frame->restartButton()->getParent()->isVisible());
    EXPECT_FALSE(frame->closeButton()->getParent()->isVisible());
    EXPECT_FALSE(frame->resumeButton()->getParent()->isVisible());
    EXPECT_FLOAT_EQ(frame->quitButton()->getParent()->getPositionY(), 350.0f);
    EXPECT_EQ(frame->upperBoardLabel()->getString(), "7");
    EXPECT_EQ(frame->timeLabel()->getString(), "0");
    // The clock and the physics have stopped with the game.
    const eng::Vec2 before = run.game<Matching>()->piece(3, 3)->getPosition();
    run.wait(2.0);
    EXPECT_EQ(frame->timeLeft(), 0);
    EXPECT_EQ(run.game<Matching>()->piece(3, 3)->getPosition(), before);
    // The restart place does nothing now.
    run.harness().tap(384, 512);
    run.wait(1.0);
    // A restart would put a new frame in place, so the same pointer shows that the tap was
    // ignored.
    EXPECT_EQ(run.frame(), frame);
}

TEST(MiniGameFrame, PauseStopsThePlayAndCloseResumesIt) {
    MiniGameRun run(kMatching);
    run.startPlaying();
    MiniGameFrame* frame = run.frame();
    run.wait(1.0);
    ASSERT_EQ(frame->timeLeft(), 59);
    run.harness().tap(700, 970);
    EXPECT_TRUE(frame->pauseLayer()->isVisible());
    EXPECT_FALSE(frame->coinPanel()->isVisible());
    EXPECT_EQ(run.plays("pop up_2.mp3"), 1u);
    run.wait(3.0);
    // Three seconds pass under the popup and the clock still reads 59. After the cross is tapped
    // it goes on from there to 58, neither catching up nor starting again.
    EXPECT_EQ(frame->timeLeft(), 59);
    run.harness().tap(625, 800);
    EXPECT_FALSE(frame->pauseLayer()->isVisible());
    run.wait(1.05);
    EXPECT_EQ(frame->timeLeft(), 58);
}

// The way back to play is a button as big as restart and quit (the cross is small for a
// child's finger); the three stand apart inside the box.
TEST(MiniGameFrame, TheResumeButtonIsAsBigAsTheOthersAndResumes) {
    MiniGameRun run(kMatching);
    run.startPlaying();
    MiniGameFrame* frame = run.frame();
    run.harness().tap(700, 970);
    run.wait(0.6);
    // A button's bounding box is in its parent's coordinates, so the corner is converted to world
    // space before boxes from different parents are compared. The size is taken over as it is,
    // which holds only while the parents are not scaled.
    const auto worldBox = [](eng::MenuItemImage* button) {
        const eng::Rect box = button->boundingBox();
        const eng::Vec2 origin = button->getParent()->convertToWorldSpace({box.minX(), box.minY()});
        return eng::Rect(origin.x, origin.y, box.size.width, box.size.height);
    };
    const eng::Rect resume = worldBox(frame->resumeButton());
    const eng::Rect restart = worldBox(frame->restartButton());
    const eng::Rect quit = worldBox(frame->quitButton());
    EXPECT_EQ(resume.size, restart.size);
    EXPECT_EQ(resume.size, quit.size);
    // Y grows upwards, so resume stands at the top, restart in the middle and quit at the bottom,
    // at least 40 apart.
    EXPECT_GE(resume.minY(), restart.maxY() + 40);
    EXPECT_GE(restart.minY(), quit.maxY() + 40);
    const eng::Rect box = frame->pauseBox()->boundingBox();
    EXPECT_LE(resume.maxY(), box.maxY() - 40);
    EXPECT_GE(quit.minY(), box.minY() + 40);
    run.wait(1.0);
    // Read after a further second of pause, so the one-second drop below can come only from the
    // time after resuming.
    const int paused = frame->timeLeft();
    run.harness().tap(resume.midX(), resume.midY());
    EXPECT_FALSE(frame->pauseLayer()->isVisible());
    run.wait(1.05);
    EXPECT_EQ(frame->timeLeft(), paused - 1);
}

TEST(MiniGameFrame, RestartKeepsTheHintAwayAndQuitBringsItBack) {
    MiniGameRun run(kMatching);
    run.startPlaying();
    MiniGameFrame* first = run.frame();
    run.frame()->addScore(12);
    run.harness().tap(700, 970);
    run.wait(0.6);
    run.harness().tap(384, 512);  // restart
    run.wait(1.2);
    MiniGameFrame* second = run.frame();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The help flag is still cleared after a restart, so the new frame skips the card and goes
    // straight to its countdown with a score of 0.
    EXPECT_FALSE(second->hintMenu()->isVisible());
    EXPECT_NE(second->countdown(), nullptr);
    EXPECT_EQ(second->score(), 0);
    EXPECT_FALSE(store().getBool(keys::MatchingHelp));
    // The restarted game takes the old one's place on the scene stack; a second "Matching" here
    // would need two quits to reach the title.
    EXPECT_EQ(run.scenes(), (std::vector<std::string>{"HelloWorld", "Matching"}));
    // Together with the 1.2 s above this passes the four-second countdown, so the pause comes
    // during play.
    run.wait(4.0);
    run.harness().tap(700, 970);
    run.wait(0.6);
    run.harness().tap(384, 348);  // quit
    run.wait(0.1);
    EXPECT_TRUE(store().getBool(keys::MatchingHelp));
    EXPECT_EQ(run.scenes(), std::vector<std::string>{"HelloWorld"});
}

TEST(MiniGameFrame, TheGameIsLeftOnceHoweverOftenItIsAskedTo) {
    MiniGameRun run(kMatching, shopBoot());
    run.startPlaying();
    // Two back presses in one frame, then a quit on the same frame.
    eng::KeypadDispatcher& keys = eng::Director::instance().keypadDispatcher();
    keys.dispatchBack();
    keys.dispatchBack();
    // The handler is called directly, with no wait since the back presses, so all three requests
    // arrive before the game has gone. Leaving twice would take the title off the stack too.
    run.frame()->PauseGameMethods(run.frame()->quitButton());
    run.wait(0.2);
    EXPECT_EQ(run.scenes(), std::vector<std::string>{"HelloWorld"});
    EXPECT_EQ(isOpenShopScreen, 3);
    EXPECT_EQ(isOpenMiniLevel, 1);  // the chooser is still open on the title
}

TEST(MiniGameFrame, TheSettingsPanelsChooserGetsItsFlagBack) {
    MiniGameRun run(kMatching);
    // As a game pushed from the panel's chooser leaves it.
    NavigationState::chooserOpenedFromPanel();
    NavigationState::gameStarted();
    run.startPlaying();
    run.back();
    // The flag is 2 while a game from the panel's chooser runs, 1 when that chooser is open again
    // and 0 once it has closed.
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 1);
}

}  // namespace
