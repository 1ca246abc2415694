// One-shot timers that stay independent: a second call of the same name while the first is
// pending fires too, at its own time; cancel takes back every pending call of a name.

#include "treatments/OneShotTimers.h"

#include "PuzzleDriver.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OneShotTimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.run(makeStandInBelow());
        owner = harness.runningScene()->mainLayer();
        ASSERT_NE(owner, nullptr);
    }
    eng::Harness harness;
    eng::Node* owner = nullptr;
};

TEST_F(OneShotTimersTest, TwoCallsOfOneNameBothFireAtTheirOwnTimes) {
    OneShotTimers timers(owner);
    std::vector<int> fired;
    timers.after("PlaySFX", 1.0f, [&] { fired.push_back(1); });
    harness.advance(0.5);
    timers.after("PlaySFX", 1.0f, [&] { fired.push_back(2); });
    EXPECT_EQ(timers.pending("PlaySFX"), 2);
    harness.advance(0.6);  // 1.1 s: the first
    EXPECT_EQ(fired, std::vector<int>{1});
    harness.advance(0.5);  // 1.6 s: the second
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(timers.pending("PlaySFX"), 0);
    harness.advance(2.0);
    EXPECT_EQ(fired.size(), 2u);  // each fires once
}

TEST_F(OneShotTimersTest, CancelTakesBackEveryPendingCallOfThatNameOnly) {
    OneShotTimers timers(owner);
    int sfx = 0, other = 0;
    timers.after("PlaySFX", 1.0f, [&] { ++sfx; });
    timers.after("PlaySFX", 2.0f, [&] { ++sfx; });
    timers.after("LevelComplete", 1.5f, [&] { ++other; });
    harness.advance(0.5);
    timers.cancel("PlaySFX");
    EXPECT_EQ(timers.pending("PlaySFX"), 0);
    EXPECT_EQ(timers.pending("LevelComplete"), 1);
    harness.advance(3.0);
    EXPECT_EQ(sfx, 0);
    EXPECT_EQ(other, 1);
    // Scheduling again after a cancel works as before.
    timers.after("PlaySFX", 0.5f, [&] { ++sfx; });
    harness.advance(0.6);
    EXPECT_EQ(sfx, 1);
}

}  // namespace
