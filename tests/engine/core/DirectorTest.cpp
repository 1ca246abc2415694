// Scenes: push/pop pausing and drawing, fades blocking input, replacing scenes, surface
// mapping and the frame loop.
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

// Drives the director through a harness that steps whole frames, and checks which scene runs, is
// drawn and gets input. Scene changes are requested first and show after a step, so the tests step
// before they look. Layers and nodes write to string lists local to the test, so what was drawn,
// pressed or reported can be compared in order. Where a replaced scene is inspected after the
// change, the test retains it or one of its nodes, as the director's own reference may be gone by
// then.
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
    // Cleared because earlier frames drew the lower scene; the next frame alone then shows who is
    // drawn while the top scene covers it.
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
    // Keeps the pointer valid for the isRunning checks during and after the fade; the release
    // further down balances it.
    oldScene->retain();

    RecordingLayer* newLayer = RecordingLayer::create(&input, "new");
    newLayer->setTouchEnabled(true);
    newLayer->setKeypadEnabled(true);
    Director::instance().replaceScene(sceneWith(newLayer), 1.0f);
    h.step();
    EXPECT_TRUE(Director::instance().isFading());
    EXPECT_EQ(ops, (Lines{"run", "replace"}));
    EXPECT_TRUE(newLayer->isRunning());
    // Both layers have touch and keypad enabled, so the empty list shows that the fade holds back
    // input from the new scene as well as the old one.
    h.tap(10, 10);
    h.back();
    EXPECT_TRUE(input.empty());
    // Shown under the black for the first half, but ended: nothing of it runs any more.
    EXPECT_FALSE(oldScene->isRunning());

    // A full second on top of the frames already stepped, so the one-second fade is over whatever
    // share of it those frames used.
    h.advance(1.0);
    EXPECT_FALSE(Director::instance().isFading());
    EXPECT_FALSE(oldScene->isRunning());
    oldScene->release();
    h.tap(10, 10);
    h.back();
    EXPECT_EQ(input, (Lines{"new began 10,10", "new ended 10,10", "new back"}));

    // The overlay darkens to black and clears again.
    ASSERT_GE(renderer.rectAlphas.size(), 50u);
    // The size assertion above also guards this dereference and front() and back(), which need a
    // non-empty list. The limits are loose because the fade is sampled once a frame: at sixty
    // frames a second half a fade is 30 frames, so a straight ramp to 255 moves about 8.5 a frame.
    const auto peak = *std::max_element(renderer.rectAlphas.begin(), renderer.rectAlphas.end());
    EXPECT_GE(peak, 250);
    EXPECT_LT(renderer.rectAlphas.front(), 20);
    EXPECT_LT(renderer.rectAlphas.back(), 20);
}

// From the moment a scene is replaced its timers and actions, and those of its children, stop:
// a due timer does not fire in the frame of the replace, nor under the fade's black, and its
// pictures stand still while it is still drawn for the first half of a fade.
class ReplacedSceneTable : public ::testing::TestWithParam<float> {};

// Runs once with no fade and once with a one-second fade. The replace is made from the old layer's
// own back key handler, so the old scene is stopped while one of its handlers is still on the
// stack.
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
    // With the back key at about 0.5 s, 0.9 s falls 0.4 s into the fade, while the old picture is
    // still shown.
    oldLayer->scheduleOnce("later", [&fired](float) { ++fired; }, 0.9f);
    // Moves 100 points a second, so the child is near x = 48 at the back key and would be far past
    // it after another 1.2 s if the action went on.
    child->runAction(MoveBy::create(2.0f, Vec2(200, 0)));
    // The next layer is made inside the handler, since an autoreleased one made up front would be
    // gone before the key is pressed.
    oldLayer->onBack = [fade, &input] {
        RecordingLayer* next = RecordingLayer::create(&input, "new");
        Director::instance().replaceScene(sceneWith(next), fade);
    };
    // Stops one sixtieth of a second short of 0.5 s, which leaves the first timer to fall due in
    // the frame that back() runs.
    h.advance(0.5 - 1.0 / 60);
    EXPECT_EQ(fired, 0);
    // Read before the back key, so the later comparison also proves that the action does not move
    // the child in the frame of the replace.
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

// The counted node sits in the bottom scene, two below the one being replaced, so its destruction
// shows that the whole stack was ended and not just the top. Each fade value gets its own harness,
// and 1.2 s outlasts the longer fade.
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

// Leaves out the fade argument, and a single step is enough for the old scene, its layer and the
// counted node to be destroyed.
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

// Pixels count y down from the top of the surface, design points count y up from the bottom of a
// 768 by 1024 area.
struct SurfaceCase {
    Size frame;
    Vec2 pixels;
    Vec2 design;
};

// Exact fit scales the two axes separately. On a 1536 by 1024 surface, pixel (1536, 256) gives x =
// 1536 * 768 / 1536 = 768 and y = 1024 - 256 = 768.
TEST(Director, SurfacePixelsMapToDesignPointsWithExactFit) {
    for (const SurfaceCase& c : {SurfaceCase{{768, 1024}, {0, 0}, {0, 1024}},
                                 SurfaceCase{{768, 1024}, {768, 1024}, {768, 0}},
                                 SurfaceCase{{1080, 1920}, {540, 960}, {384, 512}},
                                 SurfaceCase{{1536, 1024}, {1536, 256}, {768, 768}}}) {
        HarnessOptions options;
        // Has to be set before the harness is built from these options.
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

// Ten steps are asked for, but the five made while stopped add neither timer calls nor frames to
// the count.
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
    // Sends the key and runs the frame that delivers it; a single "hook" entry shows that just one
    // frame passed.
    h.back();
    EXPECT_EQ(order, (Lines{"hook", "l back"}));
}

}  // namespace
