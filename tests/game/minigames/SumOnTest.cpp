// The sum game's scene: matching and releasing, the tap gate, the fresh stack that carries the
// clock and the score on, the last-second rule, and where the clock and score start.

#include "MiniGameSupport.h"

#include "coins/ORBRewards.h"
#include "frame/GameGlobals.h"
#include "frame/OrbMultiLanguageString.h"
#include "frame/SettingsKeys.h"
#include "kit/AddBox.h"
#include "minigames/MiniGame_LevelScreen.h"
#include "minigames/SumOn_Playarea.h"

#include "engine/platform/Platform.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Plays the sum game through taps on a booted game: a tap adds a box's number to the selection,
// reaching the target removes the boxes and scores, and passing it lets them go. After a match the
// game takes no taps for a second and a half, which the matching helper waits out. Clearing the
// stack replaces the running layer by a new one that takes clock and score from var_timer and
// var_score, so a pointer from game() has to be asked for again after a clearing match. The last
// tests measure the HUD's digits and pictures.
constexpr int kSumOn = 5;

// Opens the sum game and leaves it ready for taps. The order matters: the boxes fall only once
// startPlaying() has waited out the countdown, and a tap aimed before they rest could miss.
struct PlayingSum : MiniGameRun {
    explicit PlayingSum(const GameBoot& boot = {}) : MiniGameRun(kSumOn, boot) {
        startPlaying();
        wait(1.5);  // the stack settles
    }
    SumOn_Playarea* game() const { return MiniGameRun::game<SumOn_Playarea>(); }
    void tapBox(size_t index) {
        const eng::Vec2 at = SumOn_Playarea::centreOf(game()->boxes()[index]);
        harness().tap(at.x, at.y);
    }
    // Indexes into boxes(), where a matched box keeps its place with present false, so an index
    // stays good for the whole life of one stack.
    std::vector<size_t> present() const {
        std::vector<size_t> indexes;
        for (size_t i = 0; i < game()->boxes().size(); ++i) {
            if (game()->boxes()[i].present) indexes.push_back(i);
        }
        return indexes;
    }
    // Taps the first three boxes left (their sum is always the target) and waits out the gate.
    void matchFirstThree() {
        // Taken once before the first tap: after a match present() would list other boxes. With
        // one or two left it taps just those.
        const std::vector<size_t> left = present();
        for (size_t i = 0; i < left.size() && i < 3; ++i) tapBox(left[i]);
        wait(1.6);
    }
};

TEST(SumOn, FivePlusFourPlusThreeMakesTwelveAndScoresSix) {
    PlayingSum run;
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    game->setValueForTest(0, 5);
    game->setValueForTest(1, 4);
    game->setValueForTest(2, 3);
    // No call sets the target here: it follows the values of the first three boxes, 5 + 4 + 3.
    ASSERT_EQ(game->target(), 12);
    EXPECT_EQ(game->sumTargetLabel()->getString(), "12");
    run.tapBox(0);
    run.tapBox(1);
    // 5 + 4 = 9 is still under 12, so both boxes stay selected and dimmed, and nothing is scored
    // yet.
    EXPECT_EQ(game->selectedSum(), 9);
    EXPECT_EQ(game->boxes()[1].sprite->getOpacity(), SumOn_Playarea::kSelectedOpacity);
    EXPECT_EQ(game->boxes()[1].number->getOpacity(), SumOn_Playarea::kSelectedOpacity);
    EXPECT_EQ(game->score(), 0);
    run.tapBox(2);
    EXPECT_EQ(game->score(), 6);
    EXPECT_EQ(var_score, 6);
    EXPECT_EQ(game->scoreLabel()->getString(), "6");
    EXPECT_EQ(game->selectedSum(), 0);
    // A matched box leaves play where it is: its body is removed, so it no longer holds up its
    // neighbours, its sprite is hidden and the twin is shown for the flight.
    for (size_t i = 0; i < 3; ++i) {
        const SumOn_Playarea::Box& box = game->boxes()[i];
        EXPECT_FALSE(box.present) << i;
        EXPECT_EQ(box.sprite->getBody(), nullptr) << i;
        EXPECT_FALSE(box.sprite->isVisible()) << i << ": its number must go with it";
        EXPECT_TRUE(box.twin->isVisible()) << i;
    }
    EXPECT_EQ(run.plays("Partical.mp3"), 3u);
    // The frozen sprite stays where its body was while the twin flies off.
    const eng::Vec2 frozen = game->boxes()[0].sprite->getPosition();
    run.wait(1.1);
    EXPECT_EQ(game->boxes()[0].sprite->getPosition(), frozen);
    EXPECT_LT(game->boxes()[0].twin->getPositionY(), frozen.y - 700);
    // The next target: the first three boxes left.
    EXPECT_EQ(game->target(), game->boxes()[3].sprite->getValue() + game->boxes()[4].sprite->getValue() +
                                  game->boxes()[5].sprite->getValue());
}

TEST(SumOn, GoingOverTheTargetReleasesTheSelectionAndScoresNothing) {
    PlayingSum run;
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    game->setValueForTest(0, 5);
    game->setValueForTest(1, 4);
    // Set after the values, because setting a value moves the target too.
    game->setTargetForTest(7);
    run.tapBox(0);
    run.tapBox(0);  // a selected box is skipped
    EXPECT_EQ(game->selectedSum(), 5);
    // 5 + 4 = 9 is over 7: both boxes are let go, the one just tapped as well, and they remain in
    // the stack.
    run.tapBox(1);
    EXPECT_EQ(game->selectedSum(), 0);
    EXPECT_EQ(game->score(), 0);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(game->boxes()[i].sprite->getOpacity(), 255) << i;
        EXPECT_EQ(game->boxes()[i].number->getOpacity(), 255) << i;
        EXPECT_TRUE(game->boxes()[i].present) << i;
    }
}

TEST(SumOn, TapsInTheSecondAndAHalfAfterAMatchAreIgnored) {
    PlayingSum run;
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.matchFirstThree();  // waits 1.6 s: the gate is open again
    EXPECT_TRUE(game->takesTaps());
    // Needs four boxes or more after the first match: three for the second and left[3] to tap
    // while the gate is shut.
    const std::vector<size_t> left = run.present();
    for (size_t i = 0; i < 3; ++i) run.tapBox(left[i]);
    ASSERT_FALSE(game->takesTaps());
    run.wait(1.0);
    run.tapBox(left[3]);
    EXPECT_EQ(game->selectedSum(), 0);
    EXPECT_EQ(game->boxes()[left[3]].sprite->getOpacity(), 255);
    run.wait(0.5);
    EXPECT_TRUE(game->takesTaps());
    run.tapBox(run.present()[0]);
    EXPECT_GT(game->selectedSum(), 0);
}

// Matching three at a time only while more than three are left ends with one to three boxes, never
// with an empty stack that would bring a new layer. From there, with 5, 2 and 7 left, tapping 5
// makes the target 2 + 7 = 9, and tapping 2 makes it 7.
TEST(SumOn, TheTargetOfTwoOrOneBoxesLeftIsTheirSum) {
    PlayingSum run;
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    while (run.present().size() > 3) run.matchFirstThree();
    auto value = [&](size_t index) { return game->boxes()[index].sprite->getValue(); };
    std::vector<size_t> left = run.present();
    // One box at a time, each its own target, until one is left.
    while (left.size() > 1) {
        game->setTargetForTest(value(left[0]));
        run.tapBox(left[0]);
        run.wait(1.6);
        left = run.present();
        int sum = 0;
        for (size_t index : left) sum += value(index);
        EXPECT_EQ(game->target(), sum) << left.size() << " left";
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(game->target(), value(left[0]));
}

TEST(SumOn, AClearedStackIsFollowedByAFreshOneCarryingClockAndScore) {
    PlayingSum run;
    SumOn_Playarea* first = run.game();
    ASSERT_NE(first, nullptr);
    // The loop ends as soon as another layer runs; eight matches of three are room for 24 boxes.
    for (int match = 0; match < 8 && run.game() == first; ++match) run.matchFirstThree();
    SumOn_Playarea* fresh = run.game();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, first);
    const int score = var_score;
    EXPECT_GT(score, 0);
    EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::MyScoreSumOn), score);
    EXPECT_EQ(fresh->score(), score);
    EXPECT_EQ(fresh->scoreLabel()->getString(), std::to_string(score));
    EXPECT_LT(var_timer, 60);
    EXPECT_EQ(fresh->timeLabel()->getString(), std::to_string(var_timer));
    // No hint, no countdown: play goes on at once.
    EXPECT_TRUE(fresh->isPlaying());
    // The first stack's countdown left isRestartSumGame true, which tells the fresh scene to skip
    // hint and countdown.
    EXPECT_EQ(fresh->countdown(), nullptr);
    const int time = var_timer;
    // Just over one second, so exactly one tick falls due if the clock runs on without a break.
    run.wait(1.05);
    EXPECT_EQ(var_timer, time - 1);
}

TEST(SumOn, ClearingTheLastBoxBuildsAFreshStackOnlyWithMoreThanASecondLeft) {
    struct Case {
        int timeLeft;
        bool fresh;
    };
    for (const Case& c : {Case{1, false}, Case{3, true}}) {
        PlayingSum run;
        SumOn_Playarea* game = run.game();
        ASSERT_NE(game, nullptr);
        while (run.present().size() > 3) run.matchFirstThree();
        var_timer = c.timeLeft;
        const std::vector<size_t> left = run.present();
        game->setTargetForTest(0);
        int sum = 0;
        for (size_t i : left) sum += game->boxes()[i].sprite->getValue();
        // With the whole rest as the target, partial sums stay below it and only the last tap
        // matches.
        game->setTargetForTest(sum);
        for (size_t i : left) run.tapBox(i);
        ASSERT_TRUE(run.present().empty());
        // In 1.2 s the clock goes from 1 to 0, which ends the game, or from 3 to 2, which leaves
        // time for a new stack.
        run.wait(1.2);
        EXPECT_EQ(run.game() != game, c.fresh) << c.timeLeft;
        // Only without a fresh stack is the old layer still the running one, so only then is it
        // asked anything.
        if (!c.fresh) {
            EXPECT_TRUE(game->isGameOver()) << "the clock ends the game";
        }
    }
}

TEST(SumOn, EnteringFromTheChooserStartsAtSixtyAndNothing) {
    // The bicycle game leaves var_timer part-spent; a fresh stack would carry both on.
    for (bool restartKey : {false, true}) {
        GameBoot boot;
        MiniGameRun run(kSumOn, boot);
        run.back();
        run.wait(0.5);
        var_timer = 23;
        var_score = 14;
        // A key left true means carrying clock and score on, so this case shows that the chooser's
        // write wins.
        if (restartKey) eng::SettingsStore::instance().setBool(keys::isRestartSumGame, true);
        run.tapNode(run.chooser()->gameButton(kSumOn));  // the chooser writes the key false
        run.harness().step(2);
        SumOn_Playarea* game = run.game<SumOn_Playarea>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(var_timer, 60) << restartKey;
        EXPECT_EQ(var_score, 0) << restartKey;
        EXPECT_EQ(game->timeLabel()->getString(), "60");
        EXPECT_EQ(game->scoreLabel()->getString(), "0");
    }
}

TEST(SumOn, LeavingByBackRestartOrQuitPutsClockAndScoreBack) {
    for (const char* leave : {"back", "quit", "restart"}) {
        PlayingSum run;
        SumOn_Playarea* game = run.game();
        ASSERT_NE(game, nullptr);
        run.matchFirstThree();
        ASSERT_EQ(var_score, 6);
        const std::string how = leave;
        if (how == "back") {
            run.back();
        } else {
            run.harness().tap(700, 970);  // the pause icon, on touch began
            ASSERT_TRUE(game->pauseLayer()->isVisible());
            run.tapNode(how == "quit" ? game->quitButton() : game->restartButton());
        }
        EXPECT_EQ(var_timer, 60) << how;
        EXPECT_EQ(var_score, 0) << how;
        run.wait(1.0);
        if (how == "restart") {
            SumOn_Playarea* again = run.game();
            ASSERT_NE(again, nullptr);
            EXPECT_NE(again, game);
            // The restart wrote the key false, so the new scene counted down again (and the
            // countdown wrote it true for a later fresh stack).
            EXPECT_NE(again->countdown(), nullptr);
            EXPECT_TRUE(eng::SettingsStore::instance().getBool(keys::isRestartSumGame));
            EXPECT_EQ(again->timeLeft(), 60);
        }
    }
}

TEST(SumOn, PausingStopsOnlyTheClockAndAPendingTargetWaitsForTheClose) {
    PlayingSum run;
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    while (run.present().size() > 3) run.matchFirstThree();
    // Three or fewer are left, so their sum is the target and tapping them clears the stack; the
    // pause then comes before the fresh one is built.
    for (size_t i : run.present()) run.tapBox(i);
    run.harness().tap(700, 970);
    ASSERT_TRUE(game->pauseLayer()->isVisible());
    const int time = var_timer;
    // Three seconds are well past the time a fresh stack takes to come in play, so it is the pause
    // that holds it back.
    run.wait(3.0);
    EXPECT_EQ(var_timer, time);
    EXPECT_EQ(run.game(), game) << "no fresh stack while paused";
    run.tapNode(game->closeButton());
    run.wait(0.5);
    EXPECT_NE(run.game(), game) << "the fresh stack comes once play goes on";
}

TEST(SumOn, TheStackHangsStillUntilTheCountdownEnds) {
    MiniGameRun run(kSumOn);
    SumOn_Playarea* game = run.game<SumOn_Playarea>();
    ASSERT_NE(game, nullptr);
    const float start = SumOn_Playarea::centreOf(game->boxes()[0]).y;
    run.harness().tap(384, 512);
    // Ends just before the countdown does. The comparison is exact because a hanging box must not
    // move at all.
    run.wait(3.9);
    EXPECT_EQ(SumOn_Playarea::centreOf(game->boxes()[0]).y, start);
    // Then it comes to rest on the floor of its layout.
    run.wait(3.0);
    EXPECT_NE(SumOn_Playarea::centreOf(game->boxes()[0]).y, start);
    EXPECT_NEAR(SumOn_Playarea::centreOf(game->boxes()[0]).y, game->layout().floor.y1 + 75.2f, 2.0f);
}

TEST(SumOn, ReachingTheTargetInShopModePaysFiftyOnce) {
    GameBoot boot;
    boot.shopMode = true;
    PlayingSum run(boot);
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    for (int match = 0; match < 3; ++match) run.matchFirstThree();
    // Written straight into the global the match adds to, so the target of 60 is passed without
    // playing the whole way.
    var_score = 59;  // one match more passes 60
    run.matchFirstThree();
    ASSERT_GE(var_score, 60);
    game = run.game();
    ASSERT_NE(game, nullptr);
    run.playOut();
    run.wait(2.0);
    EXPECT_EQ(ORBRewards::getCoins(), 850);
    run.back();
    run.wait(1.0);
    EXPECT_EQ(ORBRewards::getCoins(), 850);
}

}  // namespace

namespace {

eng::Bitmap decodePicture(const std::string& name) {
    std::ifstream in(eng::FileUtils::instance().fullPathFor(name), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return eng::PngDecoder::decode(bytes.data(), bytes.size(), error);
}

// The share of `box` (world points) under which the sprite's picture is opaque.
double opaqueShareUnder(const eng::Sprite* sprite, const eng::Rect& box) {
    const eng::Bitmap picture = decodePicture(sprite->pictureName());
    const eng::Rect at = sprite->boundingBox();
    // Picture pixels per point: a picture 200 pixels wide shown 100 points wide gives 2. It holds
    // for an upright sprite, since the bounding box of a turned one is larger.
    const float kx = picture.width() / at.size.width, ky = picture.height() / at.size.height;
    int inside = 0, opaque = 0;
    // Samples sit in the middle of each point: a box from 10 to 13 is read at 10.5, 11.5 and 12.5.
    for (float y = box.minY() + 0.5f; y < box.maxY(); y += 1.0f) {
        for (float x = box.minX() + 0.5f; x < box.maxX(); x += 1.0f) {
            // World y grows upwards and picture rows go down, so the row is counted from the
            // sprite's top edge.
            const int px = int((x - at.minX()) * kx), py = int((at.maxY() - y) * ky);
            ++inside;
            // The top byte of a pixel is its alpha, and half or more counts as opaque. A point
            // beyond the picture still counts in the total, so a box that sticks out lowers the
            // share.
            if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height() && (picture.pixel(px, py) >> 24) >= 128)
                ++opaque;
        }
    }
    return inside ? double(opaque) / inside : 0.0;
}

std::vector<const eng::Node*> withPicture(const eng::Node* root, const std::string& name) {
    std::vector<const eng::Node*> found;
    for (const eng::Node* child : root->getChildren()) {
        if (child->pictureName() == name) found.push_back(child);
    }
    return found;
}

}  // namespace

// The number to reach reads at arm's length: its digits stand over 6 % of the screen's height
// (they stood 1.6 %).
TEST(SumOn, TheNumberToReachStandsOverSixPercentOfTheScreen) {
    PlayingSum run;
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    run.wait(1.0);  // past the new target's pulse
    const eng::BitmapFont* font = eng::BitmapFont::get("font.fnt");
    ASSERT_NE(font, nullptr);
    const eng::LabelBMFont* label = game->sumTargetLabel();
    for (char digit = '1'; digit <= '9'; ++digit) {
        const eng::BitmapGlyph* glyph = font->glyph(static_cast<uint32_t>(digit));
        ASSERT_NE(glyph, nullptr) << digit;
        // 6 % of 1024 is 61.44 points; a glyph 80 pixels high would need a label scale of 0.768.
        EXPECT_GE(glyph->src.size.height * label->getScaleY(), 0.06f * 1024) << digit;
    }
}

// "Target" and "Score" stand on the HUD's bar, wholly, and above their plates, not across the
// bar's top edge.
TEST(SumOn, TheHudHeadingsStandOnTheBar) {
    GameBoot boot;
    boot.shopMode = true;
    PlayingSum run(boot);
    SumOn_Playarea* game = run.game();
    ASSERT_NE(game, nullptr);
    const std::vector<const eng::Node*> bars = withPicture(game, "Panel_penal.png");
    const std::vector<const eng::Node*> plates = withPicture(game, "Panel_score.png");
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(plates.size(), 2u);
    int headings = 0;
    for (const eng::Node* child : game->getChildren()) {
        const auto* label = dynamic_cast<const eng::Label*>(child);
        if (!label || (label->getString() != OrbMultiLanguageString("Score") &&
                       label->getString() != OrbMultiLanguageString("Target"))) {
            continue;
        }
        ++headings;
        const eng::Rect box = label->boundingBox();
        EXPECT_GE(opaqueShareUnder(static_cast<const eng::Sprite*>(bars[0]), box), 0.99) << label->getString();
        for (const eng::Node* plate : plates) {
            EXPECT_LE(opaqueShareUnder(static_cast<const eng::Sprite*>(plate), box), 0.02) << label->getString();
        }
    }
    // Without this count the test would pass if no heading were found.
    EXPECT_EQ(headings, 2);
}
