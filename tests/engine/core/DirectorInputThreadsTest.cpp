// Input from other threads: a phone's UI thread sends touches, the back key and the
// accelerometer while the frame loop runs on the GL thread.
#include "CoreTestSupport.h"

#include "engine/core/Director.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <sstream>
#include <thread>

using namespace eng;
using coretest::RecordingLayer;
using coretest::sceneWith;

namespace {

using Lines = std::vector<std::string>;

constexpr int kSenders = 4;
constexpr int kMovesEach = 400;

// Sender s keeps finger s down and moves it to x = 1, 2, 3 ... at height 100 s + 100, in
// surface pixels of a 768 x 1024 surface (y counted from the top).
void sendStrokes(int sender, bool inPixels) {
    Director& director = Director::instance();
    const float designY = 100.0f * static_cast<float>(sender) + 100.0f;
    auto send = [&](int phase, int x) {
        if (inPixels) {
            director.queueSurfaceTouch(phase, sender, Vec2(static_cast<float>(x), 1024.0f - designY));
        } else {
            director.queueTouch(phase, sender, Vec2(static_cast<float>(x), designY));
        }
    };
    send(0, 0);
    for (int x = 1; x <= kMovesEach; ++x) {
        send(1, x);
        if (x % 100 == 0) director.queueBackKey();
        if (x % 50 == 0) director.queueAcceleration(Acceleration{0.1 * sender, 0, 0, 0});
    }
    send(2, kMovesEach + 1);
}

// Splits the layer's lines ("l moved 17,300") by the finger's height.
std::map<int, std::vector<std::pair<std::string, int>>> bySender(const Lines& lines) {
    std::map<int, std::vector<std::pair<std::string, int>>> strokes;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string layer, what, point;
        in >> layer >> what >> point;
        const size_t comma = point.find(',');
        if (comma == std::string::npos) continue;
        const int x = std::stoi(point.substr(0, comma));
        const int y = std::stoi(point.substr(comma + 1));
        strokes[(y - 100) / 100].push_back({what, x});
    }
    return strokes;
}

class InputFromThreads : public ::testing::TestWithParam<bool> {};

TEST_P(InputFromThreads, EveryEventArrivesInOrderPerSender) {
    Harness h;
    Lines lines;
    RecordingLayer* layer = RecordingLayer::create(&lines, "l");
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->setAccelerometerEnabled(true);
    h.run(sceneWith(layer));

    std::atomic<int> running{kSenders};
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s) {
        senders.emplace_back([s, &running] {
            sendStrokes(s, GetParam());
            --running;
        });
    }
    // Frames go on while the senders send.
    while (running.load() > 0) h.step(1);
    for (std::thread& t : senders) t.join();
    h.step(1);

    Lines touches, others;
    for (const std::string& line : lines) {
        (line.find("back") != std::string::npos || line.find("accel") != std::string::npos ? others : touches)
            .push_back(line);
    }
    EXPECT_EQ(others.size(), static_cast<size_t>(kSenders * (kMovesEach / 100 + kMovesEach / 50)));
    const auto strokes = bySender(touches);
    ASSERT_EQ(strokes.size(), static_cast<size_t>(kSenders)) << ::testing::PrintToString(touches);
    for (const auto& [sender, events] : strokes) {
        ASSERT_EQ(events.size(), static_cast<size_t>(kMovesEach + 2)) << "sender " << sender;
        EXPECT_EQ(events.front().first, "began") << "sender " << sender;
        EXPECT_EQ(events.back().first, "ended") << "sender " << sender;
        for (size_t i = 0; i < events.size(); ++i) {
            ASSERT_EQ(events[i].second, static_cast<int>(i)) << "sender " << sender << ": out of order at " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesignPointsAndSurfacePixels, InputFromThreads, ::testing::Values(false, true));

// A size change on the frame loop's thread while another thread maps its touches: every
// touch is mapped with one whole size, the old or the new (768 x 1024 or 1536 x 2048).
TEST(InputFromThreads, SurfaceTouchesMapWithTheSizeOfTheirMoment) {
    Harness h;
    Lines lines;
    RecordingLayer* layer = RecordingLayer::create(&lines, "l");
    layer->setTouchEnabled(true);
    h.run(sceneWith(layer));
    std::atomic<bool> done{false};
    std::thread sender([&] {
        for (int i = 0; i < 500; ++i) {
            Director::instance().queueSurfaceTouch(i == 0 ? 0 : 1, 0, Vec2(768, 1024 - 512));
        }
        Director::instance().queueSurfaceTouch(2, 0, Vec2(768, 1024 - 512));
        done = true;
    });
    bool large = false;
    while (!done.load()) {
        large = !large;
        Director::instance().setFrameSize(large ? Size(1536, 2048) : Size(768, 1024));
        h.step(1);
    }
    sender.join();
    h.step(1);
    ASSERT_EQ(lines.size(), 501u);
    for (const std::string& line : lines) {
        const std::string point = line.substr(line.rfind(' ') + 1);
        EXPECT_TRUE(point == "768,512" || point == "384,768") << line;
    }
}

}  // namespace
