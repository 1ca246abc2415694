// Input through the director: the back key's order, the accelerometer, touch routing and the
// harness's input paths.
#include "../core/CoreTestSupport.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace eng;
using coretest::RecordingLayer;
using coretest::sceneWith;

namespace {

using Lines = std::vector<std::string>;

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
    // The loop order a, b, c is the enabling order the test expects, against a tree order of c, b,
    // a. The casts give the braced list a single element type.
    for (Layer* layer : {static_cast<Layer*>(a), static_cast<Layer*>(b), static_cast<Layer*>(c)}) {
        layer->setKeypadEnabled(true);
    }
    h.back();
    EXPECT_EQ(got, (Lines{"a back", "b back", "c back"}));

    got.clear();
    // The hook runs inside a's own back call, before b has had its turn. The dispatch must then
    // pass over b and still reach c exactly once.
    a->onBack = [&] { b->removeFromParent(); };  // b leaves during the dispatch
    h.back();
    EXPECT_EQ(got, (Lines{"a back", "c back"}));

    got.clear();
    // Switching a off also keeps its hook, which still points at the removed b, from running
    // again.
    a->setKeypadEnabled(false);
    h.back();
    EXPECT_EQ(got, (Lines{"c back"}));
}

// Enabling order and entering order are set against each other. The pop makes the layers enter
// again, popup first, and that must not move popup ahead of screen.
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
    // A pushed scene takes over at the end of a frame, so one step is needed before the back key
    // can be tested against it. The pop below needs the same.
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
    // The recorder writes the x reading in tenths, so 0.5 appears as 5.
    h.tilt(0.5, 0, -1);
    EXPECT_EQ(got, (Lines{"on accel 5"}));
}

// Readings are limited to 16 either way, so 16.5 is recorded as 160, which is 16.0 in tenths,
// while -2.5 lies within the range and stays -25.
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
    // NaN in x or infinity in y discards the whole reading; the sound axes beside it aren't
    // delivered on their own.
    h.tilt(nan, 0, -1);
    h.tilt(0, std::numeric_limits<double>::infinity(), -1);
    EXPECT_TRUE(got.empty());
}

// Each axis is held between minus one screen size and twice the screen size. With a width of 768,
// x stays within -768 to 1536, so 1e9 comes out as 1536, while y stays within -1024 to 2048. A
// point slightly outside, such as y = -5, is left as it is.
TEST(Director, TouchesFarOffTheScreenArePulledInAndOnesThatAreNoNumbersDropped) {
    Harness h;  // 768 x 1024 design points
    Lines got;
    RecordingLayer* on = RecordingLayer::create(&got, "on");
    on->setTouchEnabled(true);
    h.run(sceneWith(on));
    // The expected limits are worked out from the director's own size, so they follow the design
    // size if that changes.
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
    // One bad coordinate is enough to drop the touch, and its end is dropped along with its
    // beginning.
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
    // At 60 frames a second 0.05 s is three frames, so the moves land at thirds of the way: 10,20
    // then 20,40 then 30,60. The last move and the end share a point.
    h.drag(0, 0, 30, 60, 0.05);  // three frames of moves
    EXPECT_EQ(got, (Lines{"on began 0,0", "on moved 10,20", "on moved 20,40", "on moved 30,60", "on ended 30,60"}));
    got.clear();
    on->setTouchEnabled(false);
    h.tap(5, 5);
    EXPECT_TRUE(got.empty());
}

// The layer leaves between the down and the move. It hears neither the move nor the end, and no
// other event is sent in their place.
TEST(Director, ATouchLayerRemovedMidTouchGetsNothingMore) {
    Harness h;
    Lines got;
    Layer* root = Layer::create();
    RecordingLayer* layer = RecordingLayer::create(&got, "l");
    layer->setTouchEnabled(true);
    root->addChild(layer);
    h.run(sceneWith(root));
    h.down(1, 1);
    // This may drop the last reference to the layer, so the lines after it go through the harness
    // and don't touch the pointer.
    layer->removeFromParent();
    h.move(2, 2);
    h.up(2, 2);
    EXPECT_EQ(got, (Lines{"l began 1,1"}));
}

// Keeps the first touch it is given, to watch who else holds it.
class TouchKeeper : public Layer {
public:
    static TouchKeeper* create() { return createAutoreleased<TouchKeeper>(); }
    // Expects at least one touch, since front() on an empty list is undefined. The RefPtr adds a
    // reference that lasts as long as the layer does.
    void touchesBegan(const TouchList& touches) override { kept = touches.front(); }
    RefPtr<Touch> kept;
};

TEST(Director, AFingerStillDownIsLetGoWhenTheDirectorResets) {
    // Declared outside the block so that it outlives the harness, whose end resets the director
    // while the finger is still down.
    RefPtr<Touch> touch;
    {
        Harness h;
        TouchKeeper* keeper = TouchKeeper::create();
        keeper->setTouchEnabled(true);
        h.run(sceneWith(keeper));
        h.down(3, 4);
        ASSERT_TRUE(keeper->kept);
        // Takes a second reference beside the keeper's. The count can fall to 1 only if both the
        // keeper and the dispatcher have let go by the end of the block.
        touch = keeper->kept;
    }
    EXPECT_EQ(touch->referenceCount(), 1u);  // ours alone: the dispatcher let it go
}

}  // namespace
