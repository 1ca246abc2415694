// Timing of sequences, spawns and repeats: when parts start, update and stop.

#include "ActionTestSupport.h"

#include <algorithm>
#include <vector>

namespace eng::testing {
namespace {

using Lines = std::vector<std::string>;

// The frame that ends one part also starts the next: frame 4 holds the first probe's update 1 and
// stop, then the callback, then the second probe's start. The second probe lasts 1/30 s, so one
// frame takes it to 0.5.
TEST_F(ActionTest, SequencePartsFollowEachOtherFrameByFrame) {
    std::vector<int> fired;
    run(Sequence::create(Probe::create(0.05f, &probe),
                         CallFunc::create([&] { fired.push_back(probe.frame); }),
                         Probe::create(1.0f / 30, &probe)));
    frames(7);
    // Frame 1 is time 0; 3 frames make 0.05 s; the second part takes 2 frames.
    EXPECT_EQ(probe.lines, (Lines{"1 start", "1 update 0", "2 update 0.3333", "3 update 0.6667",
                                  "4 update 1", "4 stop", "4 start", "4 update 0",
                                  "5 update 0.5", "6 update 1", "6 stop"}));
    EXPECT_EQ(fired, std::vector<int>{4});  // the instant fires exactly when the first part ends
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
}

TEST_F(ActionTest, SequenceInOneLongFrameEndsEveryPartInOrder) {
    int calls = 0;
    run(Sequence::create(Probe::create(0.2f, &probe), CallFunc::create([&] { ++calls; }),
                         Probe::create(0.2f, &probe), Probe::create(0.2f, &probe)));
    // One normal step comes first because an action's first step counts as time 0, whatever its
    // length; the long frame would otherwise be spent on starting.
    frames(1);
    frames(1, 5.0f);
    // The 5 s step passes the whole 0.6 s at once. Each part must still be started, brought to
    // progress 1 and stopped in turn, or its end state would be lost. The later parts go straight
    // to 1 without an update at 0.
    EXPECT_EQ(probe.lines, (Lines{"1 start", "1 update 0", "2 update 1", "2 stop", "2 start",
                                  "2 update 1", "2 stop", "2 start", "2 update 1", "2 stop"}));
    EXPECT_EQ(calls, 1);
}

// An instant at the front takes effect in the first frame, and one at the end fires in the frame
// in which the delay runs out.
TEST_F(ActionTest, SequenceStartsLeadingAndTrailingInstantsOnce) {
    std::vector<int> fired;
    node->setVisible(false);
    run(Sequence::create(Show::create(), DelayTime::create(0.1f),
                         CallFunc::create([&] { fired.push_back(probe.frame); })));
    frames(1);
    EXPECT_TRUE(node->isVisible());
    frames(10);
    EXPECT_EQ(fired, std::vector<int>{7});  // 6 frames after time 0
}

TEST_F(ActionTest, SequenceMovesReachEachWaypoint) {
    node->setPosition(0, 0);
    run(Sequence::create(MoveTo::create(0.5f, {100, 0}), DelayTime::create(0.3f),
                         MoveBy::create(0.5f, {0, 50})));
    // One frame at time 0 plus 30 frames make 0.5 s, the end of the first move. The position is
    // compared exactly, since a finished move has to land on its target and not just near it.
    frames(1 + 30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    frames(18);  // the wait
    EXPECT_EQ(node->getPositionX(), 100);
    // The wait ends right at this frame, so rounding in the summed time may already have let the
    // last move begin by a tiny amount. Hence the tolerance here.
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    // 15 frames are 0.25 s, half of the last move, so y is 25 of 50.
    frames(15);
    EXPECT_NEAR(node->getPositionY(), 25, 1e-3);
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
}

TEST_F(ActionTest, SpawnRunsPartsTogetherAndLastsAsLongAsTheLongest) {
    int calls = 0;
    node->setPosition(0, 0);
    auto* spawn = Spawn::create(MoveBy::create(1.0f, {100, 0}), ScaleTo::create(0.5f, 2.0f),
                                CallFunc::create([&] { ++calls; }), Probe::create(0.25f, &probe));
    ASSERT_NE(spawn, nullptr);
    // The longest part decides: 1 s for the move, against 0.5, 0.25 and 0 for the others.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    run(spawn);
    frames(1);
    EXPECT_EQ(calls, 1);  // an instant part happens at once
    frames(15);           // 0.25 s
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    // The scale goes from 1 to 2 in 0.5 s, so at 0.25 s it is 1.5, while the move has done a
    // quarter of its 100.
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-4);
    frames(30);           // 0.75 s: the scale holds its end
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
    EXPECT_EQ(node->getScale(), 2.0f);
    frames(15);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
    EXPECT_EQ(calls, 1);
    // The short probe ended once, with update(1), when its own time was up, and stopped with
    // the spawn.
    EXPECT_EQ(probe.count("update 1"), 1);
    EXPECT_EQ(probe.lines.back(), "61 stop");
    EXPECT_NE(std::find(probe.lines.begin(), probe.lines.end(), "16 update 1"), probe.lines.end());
}

// A run lasts three frames after its start, so runs end in frames 4, 7 and 10. The first two of
// these frames also start the next run, while frame 10 ends with the stop because the third run
// was the last.
TEST_F(ActionTest, RepeatRestartsItsInnerActionEachRun) {
    run(Repeat::create(Probe::create(0.05f, &probe), 3));
    frames(12);
    EXPECT_EQ(probe.lines,
              (Lines{"1 start", "1 update 0", "2 update 0.3333", "3 update 0.6667",
                     "4 update 1", "4 stop", "4 start", "4 update 0", "5 update 0.3333",
                     "6 update 0.6667", "7 update 1", "7 stop", "7 start", "7 update 0",
                     "8 update 0.3333", "9 update 0.6667", "10 update 1", "10 stop"}));
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
}

TEST_F(ActionTest, RepeatInOneLongFrameEndsEveryRun) {
    run(Repeat::create(Probe::create(0.1f, &probe), 5));
    frames(1);
    // The five runs need only 0.5 s, so a step of 3 s covers them all. Each must still have its
    // own start, final update and stop.
    frames(1, 3.0f);
    EXPECT_EQ(probe.count("start"), 5);
    EXPECT_EQ(probe.count("update 1"), 5);
    EXPECT_EQ(probe.count("stop"), 5);
}

TEST_F(ActionTest, RepeatOfASequenceFiresItsInstantOncePerRun) {
    std::vector<int> fired;
    node->setPosition(0, 0);
    run(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}),
                                        CallFunc::create([&] { fired.push_back(probe.frame); })),
                       3));
    frames(60);
    // One run is 0.25 s or 15 frames, so after the frame at time 0 the callback falls in 16, 31
    // and 46. The move is relative and starts from where the last run ended, so three runs add up
    // to 30.
    EXPECT_EQ(fired, (std::vector<int>{16, 31, 46}));
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTest, RepeatForeverKeepsItsPeriodOverManyLoops) {
    // 0.25 s loops on 0.1 s frames: the overshoot of each loop counts towards the next one.
    int fires = 0;
    run(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++fires; }))));
    frames(1);
    frames(999, 0.1f);  // 99.9 s; restarting without the overshoot would make 333
    // 99.9 / 0.25 is 399.6, so 399 loops are complete and the next is still under way.
    EXPECT_EQ(fires, 399);
}

TEST_F(ActionTest, RepeatForeverSpinsAtASteadyRate) {
    // The coin: 10 degrees every 0.3 s, for 60 s of frames.
    node->setRotation(0);
    run(RepeatForever::create(RotateBy::create(0.3f, 10)));
    frames(1 + 3600);
    // 3600 frames are 60 s, or 200 turns of 0.3 s with 10 degrees each. The angle keeps growing
    // past 360 and is not wrapped, and any time lost between loops would show up here as a smaller
    // sum.
    EXPECT_NEAR(node->getRotation(), 2000, 0.01);
}

TEST_F(ActionTest, RepeatForeverReusesItsInnerAction) {
    run(RepeatForever::create(Probe::create(0.05f, &probe)));
    // Read after the action has been added, so that probes made while setting up are not counted
    // against the loops.
    const int made = Probe::made;
    frames(1 + 3 * 10);
    EXPECT_EQ(probe.count("start"), 11);  // ten loops ended, the eleventh just began
    EXPECT_EQ(probe.count("stop"), 10);
    EXPECT_EQ(Probe::made, made);  // no copies per loop
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 1u);
}

// A loop with no length uses up no time, so repeating it until the frame's time is spent would not
// end. One pass per frame is the rule, which gives 5 calls in 5 frames.
TEST_F(ActionTest, RepeatForeverOfAnInstantLoopRunsOncePerFrame) {
    int calls = 0;
    run(RepeatForever::create(Sequence::create(Hide::create(), DelayTime::create(0.0f),
                                               CallFunc::create([&] { ++calls; }))));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST(CompositeCreate, MissingPartsAreSkippedAndEmptyOnesRefused) {
    // The cast gives the null the type of an action, so it is passed as a part like the others. It
    // is left out, and the length is 0.5 + 0.25 = 0.75.
    auto* sequence = Sequence::create(DelayTime::create(0.5f), static_cast<FiniteTimeAction*>(nullptr),
                                      DelayTime::create(0.25f));
    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // A list holding only null counts as empty and is refused, so callers have to expect null from
    // these create functions.
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(DelayTime::create(1.0f), 0), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // This test does not use the fixture, whose destructor would drain the pool, so it has to
    // release the created actions itself.
    AutoreleasePool::instance().drain();
}

}  // namespace
}  // namespace eng::testing
