// Timers: first fire after the interval, repeats, delays, once, pausing, one fire per frame.
#include "CoreTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;
using coretest::sceneWith;

namespace {

// One row of the timer table. When once is set, the test passes just the delay on, so interval and
// repeat have no effect in that row.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    bool once;
    std::vector<unsigned long> fireFrames;  // frame numbers within the first 130 frames
};

class SchedulerTable : public ::testing::TestWithParam<TimerCase> {};

// The handler notes the director's frame number at each fire, so a row fails on a fire that is
// early, late, missing or extra.
TEST_P(SchedulerTable, FiresOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    std::vector<unsigned long> fired;
    auto record = [&](float) { fired.push_back(Director::instance().frameCount()); };
    if (c.once) {
        layer->scheduleOnce("t", record, c.delay);
    } else {
        layer->schedule("t", record, c.interval, c.repeat, c.delay);
    }
    // Runs ten frames past 120, the last multiple of 30 in the table, so a timer that should have
    // stopped earlier has time to show a surplus fire.
    h.step(130);
    EXPECT_EQ(fired, c.fireFrames);
}

// A step is 1/60 s, so 0.5 s is 30 frames. The repeat value counts the fires after the first: 2
// gives 30, 60 and 90, while 0 gives a single fire. A delay takes the place of the first interval
// and isn't added to it: a delay of 1.0 with an interval of 0.5 fires at 60, then 90 and 120.
INSTANTIATE_TEST_SUITE_P(
    Timers, SchedulerTable,
    ::testing::Values(
        TimerCase{"EveryFrame", 0.0f, kRepeatForever, 0.0f, false, [] {
                      // An interval of 0 means a fire on every frame, so the list runs from 1 to
                      // 130 and is built rather than typed out.
                      std::vector<unsigned long> v;
                      for (unsigned long f = 1; f <= 130; ++f) v.push_back(f);
                      return v;
                  }()},
        TimerCase{"HalfSecond", 0.5f, kRepeatForever, 0.0f, false, {30, 60, 90, 120}},
        TimerCase{"OneSecond", 1.0f, kRepeatForever, 0.0f, false, {60, 120}},
        TimerCase{"RepeatTwice", 0.5f, 2, 0.0f, false, {30, 60, 90}},
        TimerCase{"NoRepeat", 0.25f, 0, 0.0f, false, {15}},
        TimerCase{"DelayThenInterval", 0.5f, kRepeatForever, 1.0f, false, {60, 90, 120}},
        TimerCase{"OnceAfterDelay", 0.0f, 0, 0.75f, true, {45}},
        TimerCase{"OnceNextFrame", 0.0f, 0, 0.0f, true, {1}}),
    [](const ::testing::TestParamInfo<TimerCase>& p) { return std::string(p.param.name); });

TEST(Scheduler, LongFrameFiresOnceWithTheTimePassed) {
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    std::vector<float> deltas;
    layer->schedule("t", [&](float dt) { deltas.push_back(dt); }, 1.0f);
    // Passes its own delta instead of the fixed step of the harness, so five intervals of 1 s go
    // by within one frame.
    Director::instance().stepFrame(5.0f);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_FLOAT_EQ(deltas[0], 5.0f);
    // Counting starts afresh after the long frame: 59 frames fall just short of the next second
    // and the 60th completes it.
    h.step(59);
    EXPECT_EQ(deltas.size(), 1u);  // the skipped intervals are dropped, not made up
    h.step(1);
    EXPECT_EQ(deltas.size(), 2u);
}

// Scheduling under a key already in use changes the running timer instead of adding a second one,
// and the time it has gathered is kept.
TEST(Scheduler, SchedulingAgainChangesTheInterval) {
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    int fires = 0;
    auto handler = [&](float) { ++fires; };
    layer->schedule("t", handler, 1.0f);
    h.step(30);
    layer->schedule("t", handler, 0.25f);
    EXPECT_TRUE(layer->isScheduled("t"));
    h.step(1);  // half a second has already passed
    EXPECT_EQ(fires, 1);
    // The fire at frame 31 drops the time left over, so the next one needs a full 0.25 s, which is
    // 15 frames.
    h.step(15);
    EXPECT_EQ(fires, 2);
}

// The handler changes the timer list while the scheduler is going through it. It removes the
// running timer, removes one still due in this frame and adds a new one.
TEST(Scheduler, HandlersMayUnscheduleAndScheduleWhileRunning) {
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    std::vector<std::string> calls;
    layer->schedule("a", [&](float) {
        calls.push_back("a");
        layer->unschedule("a");
        layer->unschedule("b");
        layer->schedule("c", [&](float) { calls.push_back("c"); });
    });
    layer->schedule("b", [&](float) { calls.push_back("b"); });
    h.step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));  // c waits for the next frame
    // With no interval given, c fires on both of these frames, which accounts for the two entries.
    h.step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
    EXPECT_FALSE(layer->isScheduled("a"));
    EXPECT_FALSE(layer->isScheduled("b"));
}

// The timer is on its final fire when the handler schedules the same key again. Clearing away the
// finished timer must not take the new one with it.
TEST(Scheduler, AHandlerMayRescheduleItselfOnItsLastFire) {
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    int fires = 0;
    // The handler passes itself on by name, so it needs a named std::function. It is captured by
    // reference and has to outlive the timers that use it.
    std::function<void(float)> again = [&](float) {
        if (++fires < 3) layer->scheduleOnce("once", again, 0.1f);
    };
    layer->scheduleOnce("once", again, 0.1f);
    // Three waits of 0.1 s take about 18 frames, so 60 leaves ample room to catch a fourth fire.
    h.step(60);
    EXPECT_EQ(fires, 3);
}

TEST(Scheduler, PauseStopsOnlyThatNode) {
    Harness h;
    Layer* layer = Layer::create();
    Node* child = Node::create();
    layer->addChild(child);
    h.run(sceneWith(layer));
    int parentFires = 0, childFires = 0;
    layer->schedule("t", [&](float) { ++parentFires; });
    child->schedule("t", [&](float) { ++childFires; });
    // Pausing is per node and isn't handed down to children, so the child goes on firing.
    layer->pauseSchedulerAndActions();
    h.step(10);
    EXPECT_EQ(parentFires, 0);
    EXPECT_EQ(childFires, 10);
    layer->resumeSchedulerAndActions();
    h.step(5);
    // Five frames after the resume give five fires: the ten paused frames aren't made up.
    EXPECT_EQ(parentFires, 5);
}

TEST(Scheduler, NodesOutsideTheRunningSceneWaitUntilTheyEnter) {
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    Node* loose = Node::create();
    // The node has no parent yet, so the test holds a reference across the 60 frames and gives it
    // back once the layer has taken the child.
    loose->retain();
    int fires = 0;
    loose->schedule("t", [&](float) { ++fires; }, 0.5f);
    h.step(60);
    EXPECT_EQ(fires, 0);
    layer->addChild(loose);
    loose->release();
    h.step(30);
    EXPECT_EQ(fires, 1);
}

TEST(Scheduler, APushedSceneIsPausedUntilPopped) {
    Harness h;
    Layer* below = Layer::create();
    h.run(sceneWith(below));
    int fires = 0;
    below->schedule("t", [&](float) { ++fires; });
    h.step(3);
    Director::instance().pushScene(sceneWith(Layer::create()));
    h.step(1);  // the push takes effect at the end of this frame
    // Read after the frame of the push, because the layer below may still fire during that frame.
    const int beforePush = fires;
    h.step(20);
    EXPECT_EQ(fires, beforePush);
    EXPECT_TRUE(Director::instance().scheduler().isTargetPaused(below));
    Director::instance().popScene();
    // The pop also takes effect at the end of its frame. The layer below therefore stays silent
    // here, and the next four frames account for the +4.
    h.step(1);
    h.step(4);
    EXPECT_EQ(fires, beforePush + 4);
}

class Counter : public Layer {
public:
    static Counter* create() {
        auto* c = new Counter();
        c->init();
        c->autorelease();
        return c;
    }
    void update(float dt) override {
        ++updates;
        total += dt;
    }
    int updates = 0;
    float total = 0;
};

TEST(Scheduler, ScheduleUpdateCallsUpdateEveryFrame) {
    Harness h;
    Counter* counter = Counter::create();
    counter->scheduleUpdate();  // before entering: starts with the scene
    h.run(sceneWith(counter));
    h.step(12);
    EXPECT_EQ(counter->updates, 12);
    // Twelve steps of 1/60 s add up to 0.2 s, with a small tolerance for the float sum.
    EXPECT_NEAR(counter->total, 0.2f, 1e-5);
    counter->unscheduleUpdate();
    h.step(3);
    EXPECT_EQ(counter->updates, 12);
}

// Both handlers belong to one node and share an interval, so the member function is all that tells
// their timers apart. Removing tick after two frames must leave tock to reach four.
TEST(Scheduler, MemberHandlersAreKeyedByTheirFunction) {
    struct Timed : Layer {
        static Timed* create() {
            auto* t = new Timed();
            t->init();
            t->autorelease();
            return t;
        }
        void tick(float) { ++ticks; }
        void tock(float) { ++tocks; }
        int ticks = 0, tocks = 0;
    };
    Harness h;
    Timed* t = Timed::create();
    h.run(sceneWith(t));
    t->schedule(&Timed::tick, 0.0f);
    t->schedule(&Timed::tock, 0.0f);
    h.step(2);
    t->unschedule(&Timed::tick);
    h.step(2);
    EXPECT_EQ(t->ticks, 2);
    EXPECT_EQ(t->tocks, 4);
    EXPECT_FALSE(t->isScheduled(&Timed::tick));
    EXPECT_TRUE(t->isScheduled(&Timed::tock));
}

// Removal from the parent discards a node's timers rather than pausing them, so adding the node
// back doesn't revive them and the count stays at 1.
TEST(Scheduler, CleanupOnRemovalStopsTimers) {
    Harness h;
    Layer* layer = Layer::create();
    Node* child = Node::create();
    layer->addChild(child);
    h.run(sceneWith(layer));
    int fires = 0;
    child->schedule("t", [&](float) { ++fires; });
    h.step(1);
    // Without this reference the removal could free the child, which is still used below.
    child->retain();
    child->removeFromParent();
    EXPECT_FALSE(child->isScheduled("t"));
    layer->addChild(child);
    child->release();
    h.step(3);
    EXPECT_EQ(fires, 1);
}

}  // namespace
