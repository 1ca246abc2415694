// The matching game's scene: the heap it pours, taps on groups and lone pieces, and the pause
// icon's touch.

#include "MiniGameSupport.h"

#include "minigames/Matching.h"
#include "minigames/MatchingRecolour.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr int kMatching = 2;
const eng::Color3B kRed = Matching::kColours[0];
const eng::Color3B kGreen = Matching::kColours[1];
const eng::Color3B kViolet = Matching::kColours[2];

bool same(const eng::Color3B& a, const eng::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The matching game, settled and playing.
struct PlayingMatching : MiniGameRun {
    PlayingMatching() : MiniGameRun(kMatching) {
        startPlaying();
        // The qualified call is needed because the field named game hides the base class's
        // template of the same name. A failed assertion in startPlaying returns only from that
        // method, so this line still runs and the tests check the pointer themselves.
        game = this->MiniGameRun::game<Matching>();
    }
    // The piece lying at heap cell (row from the bottom, column), or -1.
    int pieceAtCell(int row, int col) const {
        // Pieces are found by where they lie, since pouring leaves no fixed link between a piece's
        // index and its cell. Cell (2, 3) is centred at x = 87 + 295.5 = 382.5 and y = 184 + 176.8
        // = 360.8. The tolerance of 10 is far below half the spacing, so a piece can match one
        // cell at most.
        for (int i = 0; i < 56; ++i) {
            const eng::Vec2 p = game->piece(i / 7, i % 7)->getPosition();
            if (std::fabs(p.x - (87.0f + 98.5f * col)) < 10 && std::fabs(p.y - (184.0f + 88.4f * row)) < 10) return i;
        }
        return -1;
    }
    // Gives null when no piece lies close enough to the cell's centre, for instance while the heap
    // is still moving.
    eng::Sprite* at(int row, int col) const {
        const int i = pieceAtCell(row, col);
        return i < 0 ? nullptr : game->piece(i / 7, i % 7);
    }
    // Red and green like a checkerboard over the heap: no piece has a same-coloured neighbour.
    void paintCheckerboard() {
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 7; ++col) {
                // Colours follow the cell and not the piece's index: (2, 3) adds up to 5, which is
                // odd, so it turns green. A cell with no piece is skipped.
                if (eng::Sprite* piece = at(row, col)) piece->setColor((row + col) % 2 ? kGreen : kRed);
            }
        }
    }
    Matching* game = nullptr;
};

TEST(Matching, PoursFiftySixRedOrGreenPiecesThatSettleIntoSevenColumns) {
    PlayingMatching run;
    Matching* game = run.game;
    ASSERT_NE(game, nullptr);
    std::set<int> columns;
    for (int i = 0; i < 56; ++i) {
        eng::Sprite* piece = game->piece(i / 7, i % 7);
        EXPECT_TRUE(same(piece->getColor(), kRed) || same(piece->getColor(), kGreen)) << i;
        b2Body* body = game->body(i / 7, i % 7);
        EXPECT_TRUE(body->IsFixedRotation());
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 2.0f);
        // The body's user data must lead back to its own sprite, which ties the physics to what is
        // drawn.
        EXPECT_EQ(reinterpret_cast<eng::Sprite*>(body->GetUserData().pointer), piece);
        const eng::Vec2 p = piece->getPosition();
        // 49 is half the width of a 98 point box, so the whole piece has to lie between 20 and
        // 747. The floor check uses 43, one less than half of 88, which leaves a point of slack
        // for contact.
        EXPECT_GT(p.x, 20 + 49);
        EXPECT_LT(p.x, 747 - 49);
        EXPECT_GT(p.y, 140 + 43);
        // Rounding turns the position back into a cell: y = 360.8 gives 176.8 / 88.4 = row 2. The
        // lookup then fails if the piece rests more than 10 from that cell's centre.
        EXPECT_GE(run.pieceAtCell(static_cast<int>(std::lround((p.y - 184) / 88.4)),
                                  static_cast<int>(std::lround((p.x - 87) / 98.5))),
                  0);
        columns.insert(static_cast<int>(std::lround((p.x - 87) / 98.5)));
    }
    EXPECT_EQ(columns.size(), 7u);
    // Measured once the heap had settled, side by side and one above the other.
    EXPECT_NEAR(game->search().gapX(), 100.5f, 1.0f);
    // A gap is the measured spacing plus 2, so 98.5 gives 100.5 and 88.4 gives 90.4.
    EXPECT_NEAR(game->search().gapY(), 90.4f, 1.0f);
}

TEST(Matching, ALonePieceOnlyPlaysTheTapSound) {
    PlayingMatching run;
    run.paintCheckerboard();
    eng::Sprite* piece = run.at(2, 3);
    ASSERT_NE(piece, nullptr);
    const eng::Vec2 before = piece->getPosition();
    run.harness().tap(before.x, before.y);
    EXPECT_EQ(run.plays("tap.mp3"), 1u);
    EXPECT_EQ(run.plays("when match slides aways.mp3"), 0u);
    EXPECT_EQ(run.game->score(), 0);
    run.wait(0.5);
    // An unchanged height after half a second shows that the piece was neither lifted nor dropped.
    EXPECT_NEAR(piece->getPosition().y, before.y, 1.0f);
}

TEST(Matching, GroupsOfThreeOrMoreScoreAPointEachAndDropFromTheTop) {
    struct Row {
        int size;
        int score;
    };
    for (const Row& row : {Row{2, 0}, Row{3, 3}, Row{5, 5}}) {
        PlayingMatching run;
        run.paintCheckerboard();
        std::vector<eng::Sprite*> group;
        // The group runs along the bottom row from the left. It is gathered before the tap,
        // because at() looks up positions and would not find these pieces once they are lifted.
        for (int col = 0; col < row.size; ++col) group.push_back(run.at(0, col));
        for (eng::Sprite* piece : group) {
            ASSERT_NE(piece, nullptr);
            piece->setColor(kViolet);
        }
        const eng::Vec2 tap = group.back()->getPosition();
        run.harness().tap(tap.x, tap.y);
        EXPECT_EQ(run.game->score(), row.score) << row.size;
        // A score of zero is shown as two digits, while 3 is shown without padding.
        EXPECT_EQ(run.game->scoreLabel()->getString(), row.score ? std::to_string(row.score) : "00");
        EXPECT_EQ(run.plays("when match slides aways.mp3"), row.score ? 1u : 0u) << row.size;
        run.harness().step();
        for (eng::Sprite* piece : group) {
            if (row.score) {
                EXPECT_GT(piece->getPositionY(), 850.0f) << row.size;  // lifted to the top of the well
            } else {
                // The bottom row is centred at 184, so below 200 means the pair never left it.
                EXPECT_LT(piece->getPositionY(), 200.0f) << row.size;
                EXPECT_TRUE(same(piece->getColor(), kViolet));
            }
        }
        // Back on the heap after the drop: still 56 pieces inside the well.
        run.wait(2.0);
        // The top row of a full heap is centred at 184 + 7 * 88.4 = 802.8, so 860 leaves room for
        // a settled piece but not for one a row higher.
        for (int i = 0; i < 56; ++i) EXPECT_LT(run.game->piece(i / 7, i % 7)->getPositionY(), 860.0f) << i;
    }
}

TEST(Matching, TheScoreLabelFloatsUpInTheTappedColour) {
    PlayingMatching run;
    run.paintCheckerboard();
    for (int row = 0; row < 3; ++row) run.at(row, 6)->setColor(kViolet);
    const eng::Vec2 tap = run.at(1, 6)->getPosition();
    const size_t before = run.game->getChildrenCount();
    run.harness().tap(tap.x, tap.y);
    ASSERT_EQ(run.game->getChildrenCount(), before + 1);
    // The points have the dark outline every won number has, filled in the group's colour.
    eng::OutlinedLabel* points = nullptr;
    for (eng::Node* child : run.game->getChildren()) {
        auto* label = dynamic_cast<eng::OutlinedLabel*>(child);
        if (label && label->fillLabel()->getString() == "+3") points = label;
    }
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(same(points->fillLabel()->getColor(), kViolet));
    EXPECT_EQ(points->getChildrenCount(), 10u) << "a shadow, eight outline copies and the fill";
    run.wait(0.9);
    EXPECT_NEAR(points->getPositionY(), tap.y + 135, 2.0f);
    EXPECT_LT(points->getOpacity(), 30);
    EXPECT_LT(points->fillLabel()->getOpacity(), 30) << "the whole text fades";
    run.wait(0.2);
    EXPECT_EQ(run.game->getChildrenCount(), before) << "gone once faded, its picture with it";
}

TEST(Matching, ATouchThatEndsWithoutBeginningOrASecondFingerIsSafe) {
    PlayingMatching run;
    run.paintCheckerboard();
    for (int col = 0; col < 3; ++col) run.at(0, col)->setColor(kViolet);
    const eng::Vec2 p = run.at(0, 1)->getPosition();
    eng::Director& director = eng::Director::instance();
    // An end with no beginning: nothing to evaluate, nothing kept from an earlier touch.
    director.queueTouch(static_cast<int>(eng::TouchPhase::Ended), 5, p);
    run.harness().step();
    EXPECT_EQ(run.game->score(), 0);
    // Two fingers ending on the same frame: the group under the first is taken once.
    run.harness().down(p.x, p.y, 1);
    run.harness().down(200, 600, 2);
    // Both ends are queued before the single step, so they arrive in the same frame.
    director.queueTouch(static_cast<int>(eng::TouchPhase::Ended), 1, p);
    director.queueTouch(static_cast<int>(eng::TouchPhase::Ended), 2, eng::Vec2(200, 600));
    run.harness().step();
    // Three pieces give 3; taking the group once for each finger would give 6.
    EXPECT_EQ(run.game->score(), 3);
}

TEST(Matching, AHeapThatSettlesWithOnlyPairsGetsAGroupOfThreeWithAPop) {
    PlayingMatching run;
    // Pairs side by side, four colours, no three anywhere.
    const eng::Color3B pattern[2][7] = {
        {kRed, kRed, kGreen, kGreen, kViolet, kViolet, Matching::kColours[3]},
        {kViolet, kViolet, Matching::kColours[3], Matching::kColours[3], kRed, kRed, kGreen}};
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 7; ++col) {
            eng::Sprite* piece = run.at(row, col);
            ASSERT_NE(piece, nullptr) << row << "," << col;
            piece->setColor(pattern[row % 2][col]);
        }
    }
    ASSERT_EQ(MatchingRecolour::largestGroup(run.game->search(), run.game->pieces()), 2);
    std::vector<eng::Color3B> painted;
    for (int i = 0; i < 56; ++i) painted.push_back(run.game->piece(i / 7, i % 7)->getColor());
    // The heap stirs and comes to rest again, as after a cleared group.
    for (int i = 0; i < 56; ++i) run.game->body(i / 7, i % 7)->SetAwake(true);
    run.harness().step();
    ASSERT_FALSE(run.game->heapAsleep());

    eng::Sprite* changed = nullptr;
    for (int frame = 0; frame < 600 && !changed; ++frame) {
        run.harness().step();
        for (int i = 0; i < 56; ++i) {
            if (!same(run.game->piece(i / 7, i % 7)->getColor(), painted[static_cast<size_t>(i)])) {
                EXPECT_EQ(changed, nullptr) << "more than the one piece a pair needs";
                changed = run.game->piece(i / 7, i % 7);
            }
        }
    }
    ASSERT_NE(changed, nullptr) << "the heap never got a group of three";
    EXPECT_TRUE(run.game->heapAsleep());
    EXPECT_GE(MatchingRecolour::largestGroup(run.game->search(), run.game->pieces()), 3);
    // It pops as a new piece does: up to 1.1 and back.
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        run.harness().step();
        largest = std::max(largest, changed->getScale());
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(changed->getScale(), 1.0f);
    EXPECT_EQ(run.game->score(), 0);  // the help scores nothing by itself
}

TEST(Matching, ThePauseIconOpensThePausePopupOnRelease) {
    PlayingMatching run;
    run.harness().down(700, 970);
    EXPECT_FALSE(run.game->pauseLayer()->isVisible());
    run.harness().up(700, 970);
    EXPECT_TRUE(run.game->pauseLayer()->isVisible());
    EXPECT_EQ(run.plays("Button_Sound_5.mp3"), 3u);  // chooser, hint card, pause
}

}  // namespace
