// The looping sound a cleaning scene keeps by id: never two loops of it at once.

#include "treatments/LoopingSound.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using State = eng::RecordingAudioPlayer::State;

// Counts the plays of `file` whose own id is still playing. Plays that were stopped or paused
// since remain in the call list but are not counted, so this gives the loops heard now.
size_t loopsPlaying(eng::RecordingAudioPlayer& audio, const std::string& file) {
    size_t n = 0;
    for (const auto& call : audio.calls()) {
        if (call.op == "play" && call.file == file && audio.effectState(call.id) == State::Playing) ++n;
    }
    return n;
}

TEST(LoopingSound, StartingAgainStopsTheLoopItHeldFirst) {
    eng::Harness harness;
    LoopingSound cotton("redinjury_cotton left.mp3");
    // With true the loop starts paused, so it has an id but is not heard until it is resumed.
    cotton.start(true);
    const unsigned first = cotton.id();
    EXPECT_EQ(harness.audio().effectState(first), State::Paused);
    EXPECT_FALSE(cotton.isHeard());
    cotton.resume();
    // The first loop is running at this point. It must be stopped before its id is replaced, since
    // nobody could stop it afterwards.
    cotton.start(true);
    EXPECT_NE(cotton.id(), first);
    EXPECT_EQ(harness.audio().effectState(first), State::Stopped);
    for (int pick = 0; pick < 20; ++pick) {
        cotton.start(true);
        cotton.resume();
    }
    // 22 starts in all, and one loop left running.
    EXPECT_EQ(loopsPlaying(harness.audio(), "redinjury_cotton left.mp3"), 1u);
}

TEST(LoopingSound, PausesAndResumesOnlyWhenTheFlagChanges) {
    eng::Harness harness;
    LoopingSound press("injection press.mp3");
    press.start(true);
    // Drops the calls made by the start, so that the list holds only what the pauses and resumes
    // send: four requests, two of which change anything.
    harness.audio().clearCalls();
    press.pause();  // already silent: nothing to tell the player
    press.resume();
    press.resume();
    EXPECT_TRUE(press.isHeard());
    press.pause();
    ASSERT_EQ(harness.audio().calls().size(), 2u);
    EXPECT_EQ(harness.audio().calls()[0].op, "resume");
    EXPECT_EQ(harness.audio().calls()[1].op, "pause");
}

TEST(LoopingSound, StartIfSilentKeepsARunningLoopAndStopForgetsIt) {
    eng::Harness harness;
    LoopingSound cotton("noseview_cotton.mp3");
    cotton.startIfSilent();
    const unsigned id = cotton.id();
    // Asks again on each of 30 frames, as a scene does while its tool rests on a wound; the id
    // must not change.
    for (int frame = 0; frame < 30; ++frame) cotton.startIfSilent();
    EXPECT_EQ(cotton.id(), id);
    EXPECT_EQ(harness.audio().countPlays("noseview_cotton.mp3"), 1u);
    cotton.stop();
    EXPECT_EQ(harness.audio().effectState(id), State::Stopped);
    EXPECT_EQ(cotton.id(), 0u);
    harness.audio().clearCalls();
    cotton.stop();  // nothing held: nothing to stop
    EXPECT_TRUE(harness.audio().calls().empty());
    cotton.startIfSilent();
    // One play, counted since the calls were cleared: after a stop the same object starts a new
    // loop.
    EXPECT_EQ(harness.audio().countPlays("noseview_cotton.mp3"), 1u);
}

}  // namespace
