// The zoom report: parsing, its effect on the globals, and the hand-over from another thread.

#include "FrameTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/ZoomCallback.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>

namespace {

// One row of the parsing table: the text as it is reported and the number parsePercent must make
// of it.
struct ParseCase {
    const char* text;
    int percent;
};

class ZoomParse : public ::testing::TestWithParam<ParseCase> {};

// The text is streamed into the message because a failing row is otherwise shown only by its index
// and numbers.
TEST_P(ZoomParse, LeadingDecimalInteger) {
    EXPECT_EQ(ZoomCallback::parsePercent(GetParam().text), GetParam().percent) << GetParam().text;
}

// Leading spaces and one sign are accepted, and reading stops at the first character that is not a
// digit, so "88%" gives 88 and "9 2" gives 9. Leading zeros do not switch to octal. Text with no
// leading number gives 0, which apply cannot tell from a real report of 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ZoomParse,
    ::testing::Values(ParseCase{"92", 92}, ParseCase{"100", 100}, ParseCase{"-10", -10}, ParseCase{"+7", 7},
                      ParseCase{"  42", 42}, ParseCase{"88%", 88}, ParseCase{"9 2", 9}, ParseCase{"0092", 92},
                      // no digits
                      ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0}, ParseCase{"x92", 0},
                      // beyond the int range: clamped
                      ParseCase{"2147483647", INT_MAX}, ParseCase{"2147483648", INT_MAX},
                      ParseCase{"99999999999999999999999999", INT_MAX}, ParseCase{"-2147483648", INT_MIN},
                      ParseCase{"-99999999999999999999999999", INT_MIN}));

// The first three fields are the state and the report going in; the last three are what the
// globals must hold afterwards.
struct ApplyCase {
    float prevScalePixels;
    int isViewScale;
    int percent;
    bool requested;  // a new request waits (ScalePixels = p + 3)
    int isscaleInit;
    // True when iplus must take over the value of extraIplus.
    bool iplusRestored;
};

class ZoomApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ZoomApply, SetsTheRequestGlobals) {
    const ApplyCase c = GetParam();
    resetGameGlobals();
    Prev_ScalePixels = c.prevScalePixels;
    isViewScale = c.isViewScale;
    // The two values differ, so a copy from extraIplus into iplus shows up as 131 and no copy as
    // 0.
    extraIplus = 131;
    iplus = 0;
    ZoomCallback::apply(c.percent);
    EXPECT_EQ(IsScaleWithAnimation, c.requested);
    // Without a request ScalePixels must keep the 100 it has after the reset.
    EXPECT_FLOAT_EQ(ScalePixels, c.requested ? static_cast<float>(c.percent + 3) : 100.0f);
    EXPECT_EQ(isscaleInit, c.isscaleInit);
    EXPECT_EQ(iplus, c.iplusRestored ? 131 : 0);
    resetGameGlobals();
}

// A report p asks for p + 3 unless Prev_ScalePixels is already p or p + 3: 92 asks for 95, while
// 97 after 100 asks for nothing because 97 + 3 is 100. A report of 100 with zoomed screens still
// makes a request, for 103, and restores iplus as well.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZoomApply,
    ::testing::Values(ApplyCase{100, 0, 92, true, 1, false},
                      // the zoom already applied (p or p + 3): nothing new
                      ApplyCase{95, 0, 92, false, 0, false}, ApplyCase{92, 0, 92, false, 0, false},
                      // ... unless the screens are zoomed
                      ApplyCase{95, 1, 92, true, 1, false},
                      // exactly 100: iplus back, isscaleInit 0, no request at full size
                      ApplyCase{100, 0, 100, false, 0, true}, ApplyCase{95, 1, 100, true, 1, true},
                      ApplyCase{100, 0, -10, true, 1, false}, ApplyCase{100, 0, 0, true, 1, false},
                      ApplyCase{100, 0, 97, false, 0, false}));

// Adding 3 to INT_MAX in int arithmetic would overflow, so the sum has to be formed in a wider or
// floating type. The float nearest to 2147483650 is 2147483648, and the comparison allows for that
// rounding.
TEST(ZoomApply, ClampedPercentDoesNotOverflow) {
    resetGameGlobals();
    ZoomCallback::apply(INT_MAX);
    EXPECT_FLOAT_EQ(ScalePixels, 2147483650.0f);
    resetGameGlobals();
}

TEST(ZoomApply, LogsTheRequest) {
    BootedGame game({}, false);
    ZoomCallback::apply(92);
    EXPECT_TRUE(game.logged("View Scale Done"));
    EXPECT_TRUE(game.logged("92 scale"));
}

// Reads the request globals in its per-frame update, as the screens' zoom step does.
class ZoomWatcher : public eng::Layer {
public:
    static ZoomWatcher* create() { return eng::createAutoreleased<ZoomWatcher>(); }
    bool init() override {
        if (!eng::Layer::init()) return false;
        scheduleUpdate();
        return true;
    }
    // One entry is added per frame; -1 marks a frame that saw no request, which the 95 expected
    // below cannot be confused with.
    void update(float) override { seen.push_back(IsScaleWithAnimation ? ScalePixels : -1.0f); }
    std::vector<float> seen;

protected:
    ZoomWatcher() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);
};

// A scene with no zoom step of its own, so only the hand-over changes the globals.
ZoomWatcher* runWatcher(BootedGame& game) {
    // The hook goes in before the first frame, since it is what carries waiting reports over to
    // the globals. The returned watcher belongs to the running scene and is valid only as long as
    // that scene lives.
    ZoomCallback::installFrameHook();
    eng::Scene* scene = eng::Scene::create();
    ZoomWatcher* watcher = ZoomWatcher::create();
    scene->addChild(watcher);
    game.harness().run(scene);
    game.harness().step(2);
    return watcher;
}

TEST(ZoomHandOver, ReachesTheNextFramesZoomStep) {
    BootedGame game({}, false);
    ZoomWatcher* watcher = runWatcher(game);
    ZoomCallback::ScaleMyView("92");
    EXPECT_FALSE(IsScaleWithAnimation) << "nothing changes until the frame starts";
    // This single frame must apply the report first and run the watcher's update after it; in the
    // other order the last entry would be -1 instead of 95.
    game.harness().step();
    ASSERT_FALSE(watcher->seen.empty());
    EXPECT_FLOAT_EQ(watcher->seen.back(), 95.0f);
}

TEST(ZoomThreads, ReportsFromAnotherThreadArriveInOrderWithoutRaces) {
    BootedGame game({}, false);
    runWatcher(game);
    constexpr int kGarbage = 500;
    std::atomic<bool> done{false};
    std::thread javaThread([&] {
        ZoomCallback::ScaleMyView("92");
        // Both texts parse to 0, so each of these reports logs "0 scale" and asks for 3.
        for (int i = 0; i < kGarbage; ++i) ZoomCallback::ScaleMyView(i % 2 ? "garbage" : "");
        ZoomCallback::ScaleMyView("50");
        done = true;
    });
    // The rendering thread keeps running frames while the reports come in.
    while (!done) game.harness().step();
    javaThread.join();
    // The loop above may end before a frame has picked up the last reports, so one more frame is
    // run after the join to apply whatever still waits.
    game.harness().step();

    EXPECT_FLOAT_EQ(ScalePixels, 53.0f) << "the last report wins";
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_EQ(isscaleInit, 1);
    const auto& lines = game.harness().logLines();
    // 500 garbage reports plus the 92 and the 50 make 502: each report is applied in its turn, and
    // none is merged with or replaced by a later one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "View Scale Done"), kGarbage + 2);
    // Whole lines are compared, so "50 scale" is not counted here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "0 scale"), kGarbage);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "92 scale"), 1);
}

}  // namespace
