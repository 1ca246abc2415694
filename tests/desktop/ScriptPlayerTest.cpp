/*
 * Plays parsed scripts against a real scene and compares what arrives there, frame by frame, with
 * what the script asked for. The fixture parses the text, runs a scene holding a logging layer,
 * and then alternates between asking the player for the next frame and stepping the director until
 * the player is done. Touches and tilts end up in the layer's log, while zoom, background,
 * foreground, shot and dump end up in the recording host. The last test stands apart and checks
 * the window size arithmetic.
 */
#include "ScriptHost.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "WindowSession.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes each host call as text, in order. Entering the background only writes a line and leaves
// the hidden flag alone, so a test that wants a hidden host has to set the flag itself.
class RecordingHost : public ScriptHost {
public:
    void zoom(const std::string& text) override { calls.push_back("zoom " + text); }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
    void shot(const std::string& name) override { calls.push_back("shot " + name); }
    void dump() override { calls.push_back("dump"); }
    bool inBackground() const override { return hidden; }
    std::vector<std::string> calls;
    bool hidden = false;
};

// Writes down every finger event it gets, with the frame it came in.
class FingerLog : public eng::Layer {
public:
    // The layer is autoreleased, so it must be added to a scene before the pool is drained.
    static FingerLog* make() {
        auto* layer = new FingerLog();
        layer->init();
        layer->setTouchEnabled(true);
        layer->setAccelerometerEnabled(true);
        layer->autorelease();
        return layer;
    }
    void touchesBegan(const eng::TouchList& t) override { note("down", t); }
    void touchesMoved(const eng::TouchList& t) override { note("move", t); }
    void touchesEnded(const eng::TouchList& t) override { note("up", t); }
    void didAccelerate(const eng::Acceleration& a) override {
        // std::to_string prints six decimals, and the cut keeps two of them: 0.5 becomes "0.50"
        // from four characters, and -0.8 needs five for "-0.80" because of the sign. The y value
        // is not logged.
        events.push_back("tilt " + std::to_string(a.x).substr(0, 4) + " " + std::to_string(a.z).substr(0, 5));
    }
    std::vector<std::string> events;

private:
    // Logs only the first touch of the list and cuts its coordinates to whole numbers. Finger 0 is
    // left unnamed, giving "down 9,9 @5", while finger 1 gives "down finger1 5,5 @5".
    void note(const char* what, const eng::TouchList& touches) {
        const eng::Vec2& p = touches.front()->getLocation();
        const int id = touches.front()->getId();
        events.push_back(std::string(what) + (id ? " finger" + std::to_string(id) : std::string()) + " " +
                         std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + " @" +
                         std::to_string(eng::Director::instance().frameCount()));
    }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    // Plays the script to its end; the number of frames it asked for.
    int play(const std::string& text) {
        Script script;
        std::string error;
        EXPECT_TRUE(ScriptParser::parse(text, script, error)) << error;
        eng::Scene* scene = eng::Scene::create();
        fingers_ = FingerLog::make();
        scene->addChild(fingers_);
        harness_.run(scene);
        // Taken after the scene is running, so that expected frames can be written relative to the
        // script: its first event belongs to start_ + 1, whatever the director had counted before.
        start_ = eng::Director::instance().frameCount();
        ScriptPlayer player(script, host_, 1.0 / 60.0);
        int frames = 0;
        // The player is asked before each step, and only steps it asks for are counted. Its frame
        // length of 1/60 s must match the step below, or waits and drags would last a different
        // time than the scene sees.
        while (player.nextFrame() == ScriptPlayer::Next::Frame) {
            eng::Director::instance().stepFrame(1.0f / 60.0f);
            ++frames;
        }
        return frames;
    }

    eng::Harness harness_;
    RecordingHost host_;
    // Not owned here: the scene keeps the layer alive, so the log can be read only while that
    // scene exists.
    FingerLog* fingers_ = nullptr;
    unsigned long start_ = 0;
};

TEST_F(ScriptPlayerTest, EachCommandTakesItsFramesAndHostCallsComeInOrder) {
    const int frames = play(
        "wait 0.5\n"        // 30 frames
        "tap 10 20\n"       // 2
        "shot a\n"          // none
        "dump\n"            // none
        "zoom 92\n"         // 1
        "background\n"
        "foreground\n"
        "tilt 0.5 0 -0.8\n"  // 1
        "wait 0\n"          // none
        "quit\n"
        "wait 10\n");       // never runs
    // 30 + 2 + 1 + 1 = 34. The wait after quit would have added 600 frames, so the sum also shows
    // that quit ends the script.
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"shot a", "dump", "zoom 92", "background", "foreground"}));
}

TEST_F(ScriptPlayerTest, TapsAndDragsReachTheSceneFrameByFrame) {
    const int frames = play("tap 10 20\ndrag 0 0 30 60 0.05\ndown 5 5\nmove 6 7\nup 8 9\ntilt 0.5 0 -0.8\n");
    // A drag of 0.05 s is three moves at 60 frames a second, plus one frame each for down and up,
    // so 5. Each move covers a third of the way: 10,20, then 20,40, then 30,60.
    EXPECT_EQ(frames, 2 + 5 + 3 + 1);
    const auto at = [&](unsigned long frame) { return " @" + std::to_string(start_ + frame); };
    EXPECT_EQ(fingers_->events, (std::vector<std::string>{
        "down 10,20" + at(1), "up 10,20" + at(2),
        "down 0,0" + at(3), "move 10,20" + at(4), "move 20,40" + at(5), "move 30,60" + at(6), "up 30,60" + at(7),
        "down 5,5" + at(8), "move 6,7" + at(9), "up 8,9" + at(10),
        "tilt 0.50 -0.80",
    }));
}

TEST_F(ScriptPlayerTest, FingerPicksTheFingerOfTheTouchLinesAfterIt) {
    // The choice of finger holds until the next finger line and takes no frame, so only the five
    // touch lines count. Finger 0 stays down while finger 1 moves and lifts, which shows that the
    // two are tracked apart.
    const int frames = play("finger 1\ndown 5 5\nfinger 0\ndown 9 9\nfinger 1\nmove 6 6\nup 6 6\nfinger 0\nup 9 9\n");
    EXPECT_EQ(frames, 5);
    const auto at = [&](unsigned long frame) { return " @" + std::to_string(start_ + frame); };
    EXPECT_EQ(fingers_->events, (std::vector<std::string>{"down finger1 5,5" + at(1), "down 9,9" + at(2),
                                                          "move finger1 6,6" + at(3), "up finger1 6,6" + at(4),
                                                          "up 9,9" + at(5)}));
}

TEST_F(ScriptPlayerTest, InputWhileTheHostIsInTheBackgroundTakesItsFramesButIsNotDelivered) {
    host_.hidden = true;
    const int frames = play("tap 10 20\nback\ntilt 0.5 0 0\ndrag 0 0 30 60 0.05\n");
    // The count is the same as for a visible host, so the timing of later commands does not depend
    // on whether the input was delivered.
    EXPECT_EQ(frames, 2 + 1 + 1 + 5);
    EXPECT_TRUE(fingers_->events.empty());
}

// The scale is the smaller of the two side ratios and at most 1, and the result is cut to whole
// pixels. For the phone, 942 / 1920 = 0.490625, and 1080 times that is 529.875, which becomes 529.
TEST(WindowSessionFit, TheWindowKeepsTheSurfaceShapeAndFitsTheScreen) {
    struct Case { eng::Size surface, usable, window; };
    const Case cases[] = {
        {{1080, 1920}, {1216, 942}, {529, 942}},   // a tall phone on a wide screen
        {{1920, 1080}, {1280, 720}, {1280, 720}},  // same shape: the whole screen
        {{768, 1024}, {2000, 2000}, {768, 1024}},  // never larger than the surface
        {{2048, 1536}, {1000, 1000}, {1000, 750}},
    };
    for (const Case& c : cases) {
        eng::Size window = WindowSession::fitWindow(c.surface, c.usable);
        EXPECT_EQ(window.width, c.window.width) << c.surface.width << "x" << c.surface.height;
        EXPECT_EQ(window.height, c.window.height) << c.surface.width << "x" << c.surface.height;
    }
}

}  // namespace
