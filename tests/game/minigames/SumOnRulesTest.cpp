// The sum game's rules: layouts, targets from the boxes left, and the selection.

#include "minigames/SumOnRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sumon::TapResult;

TEST(SumOnRules, LayoutsByTheTwoLowBitsStayInsideThePortraitField) {
    struct Case {
        unsigned random;
        int columns, rows;
        float originX, originY, floorY;
    };
    // The last two rows show that the higher bits are ignored: 0xFFFFFFFD ends in binary 01 and
    // gives layout 1, and 7 ends in 11 and gives layout 3.
    const Case cases[] = {{0, 3, 3, 80, 370, 300},  {1, 4, 3, 0, 345, 300},   {2, 4, 4, 0, 320, 200},
                          {3, 3, 4, 80, 370, 200},  {0xFFFFFFFDu, 4, 3, 0, 345, 300}, {7, 3, 4, 80, 370, 200}};
    for (const Case& c : cases) {
        const sumon::Layout& layout = sumon::layoutFor(c.random);
        EXPECT_EQ(layout.columns, c.columns) << c.random;
        EXPECT_EQ(layout.rows, c.rows) << c.random;
        EXPECT_EQ(layout.originX, c.originX) << c.random;
        EXPECT_EQ(layout.originY, c.originY) << c.random;
        EXPECT_EQ(layout.floor.y1, c.floorY) << c.random;
    }
    // By the origins and columns above, four boxes from x 0 reach 0 + 512 + 64 = 576 and three
    // from x 80 reach 80 + 384 + 64 = 528, both short of the right wall at 768.
    for (const sumon::Layout& layout : sumon::layouts()) {
        for (const sumon::Edge& edge : {layout.floor, layout.leftWall, layout.top, layout.rightWall}) {
            for (float x : {edge.x1, edge.x2}) EXPECT_LE(x, 768.0f);
            for (float y : {edge.y1, edge.y2}) EXPECT_LE(y, 1024.0f);
        }
        EXPECT_EQ(layout.rightWall.x1, 768.0f);
        EXPECT_EQ(layout.top.y1, 1024.0f);
        // The widest stack (four 128-point boxes from the origin + one step) fits between the walls.
        EXPECT_LE(layout.originX + 128.0f * static_cast<float>(layout.columns) + 64.0f, 768.0f);
    }
}

TEST(SumOnRules, TheTargetIsTheFirstThreeValuesLeft) {
    struct Case {
        std::vector<int> values;
        int target;
    };
    // 5 + 4 + 3 makes 12 and the two nines behind them don't count. With fewer than three values
    // the target is the sum of what is there, down to 0 for none.
    const Case cases[] = {{{5, 4, 3, 9, 9}, 12}, {{2, 7}, 9}, {{6}, 6}, {{}, 0}, {{1, 1, 1}, 3}};
    for (const Case& c : cases) EXPECT_EQ(sumon::targetOf(c.values), c.target) << c.values.size();
}

// 5 + 4 = 9 is still under 12, so both taps only select. The 3 makes it exact, and a match empties
// the selection, so the sum reads 0 and not 12.
TEST(SumOnRules, FivePlusFourPlusThreeMatchesTwelveOnTheThirdTap) {
    sumon::Selection selection;
    selection.setTarget(12);
    EXPECT_EQ(selection.add(5), TapResult::Selected);
    EXPECT_EQ(selection.add(4), TapResult::Selected);
    EXPECT_EQ(selection.sum(), 9);
    EXPECT_EQ(selection.add(3), TapResult::Matched);
    EXPECT_EQ(selection.sum(), 0);
}

// 5 + 4 = 9 passes 7, and the box that went over is dropped along with the first. Had the 4 stayed
// selected, the following 7 would make 11 and release again instead of matching.
TEST(SumOnRules, GoingOverTheTargetReleasesAndTheNextTapStartsAfresh) {
    sumon::Selection selection;
    selection.setTarget(7);
    EXPECT_EQ(selection.add(5), TapResult::Selected);
    EXPECT_EQ(selection.add(4), TapResult::Released);
    EXPECT_EQ(selection.sum(), 0);
    EXPECT_EQ(selection.add(7), TapResult::Matched);
    // A single box equal to the target matches at once.
    selection.setTarget(6);
    EXPECT_EQ(selection.add(6), TapResult::Matched);
}

}  // namespace
