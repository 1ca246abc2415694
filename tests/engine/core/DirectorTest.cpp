// Scenes and input: push/pop pausing and drawing, fades blocking input, the back key's order,
// accelerometer, touch routing and the harness's input paths.
#include "CoreTestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace eng;
using coretest::NamedNode;
using coretest::RecordingLayer;
using coretest::sceneWith;

namespace {

using Lines = std::vector<std::string>;

TEST(Director, PushPausesAndHidesTheSceneBelowPopResumes) {
    Harness h;
    coretest::NullRenderer renderer;
    Director::instance().setRenderer(&renderer);
    Lines drawn, ops;
    Director::instance().setSceneObserver(
        [&](const std::string& op, Scene* scene) { ops.push_back(op + " " + scene->mainLayerName()); });

    Layer* belowLayer = Layer::create();
    belowLayer->addChild(NamedNode::create("below", &drawn));
    h.run(sceneWith(belowLayer));
    Scene* below = h.runningScene();

    RecordingLayer* topLayer = RecordingLayer::create(&drawn, "top");
    topLayer->addChild(NamedNode::create("top", &drawn));
    Director::instance().pushScene(sceneWith(topLayer));
    EXPECT_EQ(h.runningScene(), below);  // takes effect at the end of the frame
    h.step();
    EXPECT_FALSE(below->isRunning());
    EXPECT_EQ(h.sceneNames(), (Lines{"Layer", "RecordingLayer"}));
    drawn.clear();
    h.step();
    EXPECT_EQ(drawn, (Lines{"top"}));

    Director::instance().popScene();
    h.step();
    EXPECT_TRUE(below->isRunning());
    EXPECT_EQ(h.sceneNames(), (Lines{"Layer"}));
    drawn.clear();
    h.step();
    EXPECT_EQ(drawn, (Lines{"below"}));
    EXPECT_EQ(ops, (Lines{"run Layer", "push RecordingLayer", "pop Layer"}));

    Director::instance().popScene();  // nothing below: ignored
    h.step();
    EXPECT_EQ(h.runningScene(), below);
}

TEST(Director, FadeReplaceBlocksInputUntilItEnds) {
    Harness h;
    coretest::NullRenderer renderer;
    Director::instance().setRenderer(&renderer);
    Lines input, ops;
    Director::instance().setSceneObserver([&](const std::string& op, Scene*) { ops.push_back(op); });
    RecordingLayer* oldLayer = RecordingLayer::create(&input, "old");
    oldLayer->setTouchEnabled(true);
    oldLayer->setKeypadEnabled(true);
    h.run(sceneWith(oldLayer));
    Scene* oldScene = h.runningScene();
    oldScene->retain();

    RecordingLayer* newLayer = RecordingLayer::create(&input, "new");
    newLayer->setTouchEnabled(true);
    newLayer->setKeypadEnabled(true);
    Director::instance().replaceScene(sceneWith(newLayer), 1.0f);
    h.step();
    EXPECT_TRUE(Director::instance().isFading());
    EXPECT_EQ(ops, (Lines{"run", "replace"}));
    EXPECT_TRUE(newLayer->isRunning());
    h.tap(10, 10);
    h.back();
    EXPECT_TRUE(input.empty());
    // Shown under the black for the first half, but ended: nothing of it runs any more.
    EXPECT_FALSE(oldScene->isRunning());

    h.advance(1.0);
    EXPECT_FALSE(Director::instance().isFading());
    EXPECT_FALSE(oldScene->isRunning());
    oldScene->release();
    h.tap(10, 10);
    h.back();
    EXPECT_EQ(input, (Lines{"new began 10,10", "new ended 10,10", "new back"}));

    // The overlay darkens to black and clears again.
    ASSERT_GE(renderer.rectAlphas.size(), 50u);
    const auto peak = *std::max_element(renderer.rectAlphas.begin(), renderer.rectAlphas.end());
    EXPECT_GE(peak, 250);
    EXPECT_LT(renderer.rectAlphas.front(), 20);
    EXPECT_LT(renderer.rectAlphas.back(), 20);
}

// From the moment a scene is replaced its timers and actions, and those of its children, stop:
// a due timer does not fire in the frame of the replace, nor under the fade's black, and its
// pictures stand still while it is still drawn for the first half of a fade.
class ReplacedSceneTable : public ::testing::TestWithParam<float> {};

TEST_P(ReplacedSceneTable, StopsItsTimersAndActionsAtOnce) {
    const float fade = GetParam();
    Harness h;
    coretest::NullRenderer renderer;
    Director::instance().setRenderer(&renderer);
    Lines input, drawn;
    RecordingLayer* oldLayer = RecordingLayer::create(&input, "old");
    oldLayer->setKeypadEnabled(true);
    NamedNode* child = NamedNode::create("old child", &drawn);
    child->retain();  // looked at after its scene is gone
    oldLayer->addChild(child);
    h.run(sceneWith(oldLayer));
    int fired = 0;
    // Due in the very frame of the back key below, and again during a fade.
    child->scheduleOnce("due", [&fired](float) { ++fired; }, 0.5f);
    oldLayer->scheduleOnce("later", [&fired](float) { ++fired; }, 0.9f);
    child->runAction(MoveBy::create(2.0f, Vec2(200, 0)));
    oldLayer->onBack = [fade, &input] {
        RecordingLayer* next = RecordingLayer::create(&input, "new");
        Director::instance().replaceScene(sceneWith(next), fade);
    };
    h.advance(0.5 - 1.0 / 60);
    EXPECT_EQ(fired, 0);
    const float xAtBack = child->getPositionX();
    h.back();
    EXPECT_EQ(input, (Lines{"old back"}));
    drawn.clear();
    h.advance(1.2);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(child->getPositionX(), xAtBack);
    // Under a fade the old picture still shows until the black is deepest.
    EXPECT_EQ(!drawn.empty(), fade > 0.0f);
    child->release();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutFade, ReplacedSceneTable, ::testing::Values(0.0f, 1.0f));

TEST(Director, ReplaceAllEndsTheScenesBeneathAndLeavesOne) {
    for (float fade : {0.0f, 1.0f}) {
        Harness h;
        int destroyed = 0;
        Layer* bottom = Layer::create();
        bottom->addChild(NamedNode::create("bottom", nullptr, &destroyed));
        h.run(sceneWith(bottom));
        Director::instance().pushScene(sceneWith(Layer::create()));
        h.step();
        Director::instance().pushScene(sceneWith(Layer::create()));
        h.step();
        ASSERT_EQ(Director::instance().sceneStack().size(), 3u);
        Director::instance().replaceAllScenes(sceneWith(Layer::create()), fade);
        h.advance(1.2);
        EXPECT_EQ(Director::instance().sceneStack().size(), 1u) << fade;
        EXPECT_EQ(destroyed, 1) << fade;
        EXPECT_TRUE(Director::instance().getRunningScene()->isRunning());
    }
}

TEST(Director, ReplaceWithoutFadeEndsTheOldScene) {
    Harness h;
    int destroyed = 0;
    Layer* first = Layer::create();
    first->addChild(NamedNode::create("gone", nullptr, &destroyed));
    h.run(sceneWith(first));
    Director::instance().replaceScene(sceneWith(Layer::create()));
    h.step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Director::instance().sceneStack().size(), 1u);
}

TEST(Director, BackKeyGoesToListenersInEnablingOrderAndSkipsRemovedOnes) {
    Harness h;
    Lines got;
    Layer* root = Layer::create();
    h.run(sceneWith(root));
    RecordingLayer* a = RecordingLayer::create(&got, "a");
    RecordingLayer* b = RecordingLayer::create(&got, "b");
    RecordingLayer* c = RecordingLayer::create(&got, "c");
    root->addChild(c, 10);  // tree order differs from enabling order
    root->addChild(a, 30);
    root->addChild(b, 20);
    for (Layer* layer : {static_cast<Layer*>(a), static_cast<Layer*>(b), static_cast<Layer*>(c)}) {
        layer->setKeypadEnabled(true);
    }
    h.back();
    EXPECT_EQ(got, (Lines{"a back", "b back", "c back"}));

    got.clear();
    a->onBack = [&] { b->removeFromParent(); };  // b leaves during the dispatch
    h.back();
    EXPECT_EQ(got, (Lines{"a back", "c back"}));

    got.clear();
    a->setKeypadEnabled(false);
    h.back();
    EXPECT_EQ(got, (Lines{"c back"}));
}

TEST(Director, BackKeyOrderIsTheEnablingOrderEvenAfterAPushAndPop) {
    Harness h;
    Lines got;
    Layer* root = Layer::create();
    RecordingLayer* popup = RecordingLayer::create(&got, "popup");
    RecordingLayer* screen = RecordingLayer::create(&got, "screen");
    screen->setKeypadEnabled(true);  // enabled first, though it enters after the popup
    popup->setKeypadEnabled(true);
    root->addChild(popup, -1);  // enters the scene first
    root->addChild(screen, 0);
    h.run(sceneWith(root));
    h.back();
    EXPECT_EQ(got, (Lines{"screen back", "popup back"}));

    Director::instance().pushScene(sceneWith(Layer::create()));
    h.step();
    got.clear();
    h.back();
    EXPECT_TRUE(got.empty());  // the scene below hears nothing while covered
    Director::instance().popScene();
    h.step();
    h.back();
    EXPECT_EQ(got, (Lines{"screen back", "popup back"}));
}

TEST(Director, AccelerometerReachesEnabledLayersOnly) {
    Harness h;
    Lines got;
    Layer* root = Layer::create();
    RecordingLayer* on = RecordingLayer::create(&got, "on");
    on->setAccelerometerEnabled(true);
    root->addChild(on);
    root->addChild(RecordingLayer::create(&got, "off"));
    h.run(sceneWith(root));
    h.tilt(0.5, 0, -1);
    EXPECT_EQ(got, (Lines{"on accel 5"}));
}

TEST(Director, TiltsAreHeldToASensorsRangeAndReadingsThatAreNoNumbersDropped) {
    Harness h;
    Lines got;
    RecordingLayer* on = RecordingLayer::create(&got, "on");
    on->setAccelerometerEnabled(true);
    h.run(sceneWith(on));
    const double nan = std::nan("");
    const std::pair<double, const char*> cases[] = {
        {1e30, "on accel 160"}, {-1e300, "on accel -160"}, {16.5, "on accel 160"}, {-2.5, "on accel -25"}};
    for (const auto& c : cases) {
        got.clear();
        h.tilt(c.first, 0, -1);
        EXPECT_EQ(got, Lines{c.second}) << c.first;
    }
    got.clear();
    h.tilt(nan, 0, -1);
    h.tilt(0, std::numeric_limits<double>::infinity(), -1);
    EXPECT_TRUE(got.empty());
}

TEST(Director, TouchesFarOffTheScreenArePulledInAndOnesThatAreNoNumbersDropped) {
    Harness h;  // 768 x 1024 design points
    Lines got;
    RecordingLayer* on = RecordingLayer::create(&got, "on");
    on->setTouchEnabled(true);
    h.run(sceneWith(on));
    const Size win = Director::instance().getWinSize();
    const struct {
        float x, y;
        std::string seen;
    } cases[] = {
        {100, 200, "100,200"},
        {1e9f, 5e37f, std::to_string(static_cast<int>(2 * win.width)) + "," + std::to_string(static_cast<int>(2 * win.height))},
        {-1e30f, -5, std::to_string(static_cast<int>(-win.width)) + ",-5"},
        {300, -3e38f, "300," + std::to_string(static_cast<int>(-win.height))},
    };
    for (const auto& c : cases) {
        got.clear();
        h.tap(c.x, c.y);
        EXPECT_EQ(got, (Lines{"on began " + c.seen, "on ended " + c.seen})) << c.x << "," << c.y;
    }
    got.clear();
    h.tap(std::nanf(""), 10);
    h.tap(10, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(got.empty());
}

TEST(Director, TouchesGoToTouchEnabledLayersAsSets) {
    Harness h;
    Lines got;
    Layer* root = Layer::create();
    RecordingLayer* on = RecordingLayer::create(&got, "on");
    on->setTouchEnabled(true);
    root->addChild(on);
    root->addChild(RecordingLayer::create(&got, "off"));
    h.run(sceneWith(root));
    h.drag(0, 0, 30, 60, 0.05);  // three frames of moves
    EXPECT_EQ(got, (Lines{"on began 0,0", "on moved 10,20", "on moved 20,40", "on moved 30,60", "on ended 30,60"}));
    got.clear();
    on->setTouchEnabled(false);
    h.tap(5, 5);
    EXPECT_TRUE(got.empty());
}

TEST(Director, ATouchLayerRemovedMidTouchGetsNothingMore) {
    Harness h;
    Lines got;
    Layer* root = Layer::create();
    RecordingLayer* layer = RecordingLayer::create(&got, "l");
    layer->setTouchEnabled(true);
    root->addChild(layer);
    h.run(sceneWith(root));
    h.down(1, 1);
    layer->removeFromParent();
    h.move(2, 2);
    h.up(2, 2);
    EXPECT_EQ(got, (Lines{"l began 1,1"}));
}

// Keeps the first touch it is given, to watch who else holds it.
class TouchKeeper : public Layer {
public:
    static TouchKeeper* create() { return createAutoreleased<TouchKeeper>(); }
    void touchesBegan(const TouchList& touches) override { kept = touches.front(); }
    RefPtr<Touch> kept;
};

TEST(Director, AFingerStillDownIsLetGoWhenTheDirectorResets) {
    RefPtr<Touch> touch;
    {
        Harness h;
        TouchKeeper* keeper = TouchKeeper::create();
        keeper->setTouchEnabled(true);
        h.run(sceneWith(keeper));
        h.down(3, 4);
        ASSERT_TRUE(keeper->kept);
        touch = keeper->kept;
    }
    EXPECT_EQ(touch->referenceCount(), 1u);  // ours alone: the dispatcher let it go
}

struct SurfaceCase {
    Size frame;
    Vec2 pixels;
    Vec2 design;
};

TEST(Director, SurfacePixelsMapToDesignPointsWithExactFit) {
    for (const SurfaceCase& c : {SurfaceCase{{768, 1024}, {0, 0}, {0, 1024}},
                                 SurfaceCase{{768, 1024}, {768, 1024}, {768, 0}},
                                 SurfaceCase{{1080, 1920}, {540, 960}, {384, 512}},
                                 SurfaceCase{{1536, 1024}, {1536, 256}, {768, 768}}}) {
        HarnessOptions options;
        options.surface = c.frame;
        Harness h(options);
        const Vec2 d = Director::instance().surfaceToDesign(c.pixels);
        EXPECT_NEAR(d.x, c.design.x, 1e-3);
        EXPECT_NEAR(d.y, c.design.y, 1e-3);
        const Vec2 back = Director::instance().designToSurface(d);
        EXPECT_NEAR(back.x, c.pixels.x, 1e-2);
        EXPECT_NEAR(back.y, c.pixels.y, 1e-2);
        EXPECT_EQ(Director::instance().getWinSize(), Size(768, 1024));
    }
}

TEST(Director, StoppedAnimationRunsNoFrames) {
    Harness h;
    Layer* layer = Layer::create();
    h.run(sceneWith(layer));
    int fires = 0;
    layer->schedule("t", [&](float) { ++fires; });
    Director::instance().stopAnimation();
    h.step(5);
    EXPECT_EQ(fires, 0);
    Director::instance().startAnimation();
    h.step(5);
    EXPECT_EQ(fires, 5);
    EXPECT_EQ(Director::instance().frameCount(), 5u);
}

TEST(Director, FrameStartHooksRunBeforeInput) {
    Harness h;
    Lines order;
    RecordingLayer* layer = RecordingLayer::create(&order, "l");
    layer->setKeypadEnabled(true);
    h.run(sceneWith(layer));
    Director::instance().addFrameStartHook([&] { order.push_back("hook"); });
    h.back();
    EXPECT_EQ(order, (Lines{"hook", "l back"}));
}

}  // namespace
