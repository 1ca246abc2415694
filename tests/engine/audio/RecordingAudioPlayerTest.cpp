/*
 * Checks the audio player that keeps a log of calls along with the state of each effect and of the
 * music, and then the shared AudioPlayer instance with its silent default. The recording tests
 * drive a local player and read back both the log and the resulting states, since a call can be
 * logged without changing anything. The last two tests go through AudioPlayer::setInstance, which
 * is state shared by the whole program, so they put the silent player in place by passing null.
 */
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/audio/SilentAudioPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace eng {
namespace {

using State = RecordingAudioPlayer::State;

TEST(RecordingAudioPlayer, EffectsGetDistinctNonZeroIdsAndAreRecordedInOrder) {
    RecordingAudioPlayer audio;
    unsigned a = audio.playEffect("a.mp3");
    unsigned b = audio.playEffect("b.mp3", true);
    unsigned c = audio.playEffect("a.mp3");
    EXPECT_NE(a, 0u);
    // A set drops duplicates, so a size of 3 proves that the ids differ even though a.mp3 was
    // played twice.
    EXPECT_EQ((std::set<unsigned>{a, b, c}).size(), 3u);
    EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"a.mp3", "b.mp3", "a.mp3"}));
    EXPECT_EQ(audio.countPlays("a.mp3"), 2u);
    EXPECT_EQ(audio.countPlays("c.mp3"), 0u);
    ASSERT_EQ(audio.calls().size(), 3u);
    EXPECT_EQ(audio.calls()[1].op, "play");
    EXPECT_EQ(audio.calls()[1].id, b);
    EXPECT_TRUE(audio.calls()[1].loop);
    EXPECT_FALSE(audio.calls()[0].loop);
}

// Each row: an operation on the first effect (or all), and the states of both effects after it,
// starting from the first paused and the second playing.
struct EffectStep {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Those
    // acting on all effects ignore the id.
    void (*apply)(RecordingAudioPlayer&, unsigned first);
    State first;
    State second;
};

TEST(RecordingAudioPlayer, EffectStatesFollowEachCall) {
    const EffectStep steps[] = {
        {"resume", [](RecordingAudioPlayer& a, unsigned id) { a.resumeEffect(id); }, State::Playing, State::Playing},
        {"stop", [](RecordingAudioPlayer& a, unsigned id) { a.stopEffect(id); }, State::Stopped, State::Playing},
        {"pause again", [](RecordingAudioPlayer& a, unsigned id) { a.pauseEffect(id); }, State::Paused, State::Playing},
        {"pauseAll", [](RecordingAudioPlayer& a, unsigned) { a.pauseAllEffects(); }, State::Paused, State::Paused},
        // The game paused the first itself: resume-all leaves it paused.
        {"resumeAll", [](RecordingAudioPlayer& a, unsigned) { a.resumeAllEffects(); }, State::Paused, State::Playing},
        {"stopAll", [](RecordingAudioPlayer& a, unsigned) { a.stopAllEffects(); }, State::Stopped, State::Stopped},
    };
    // Each row gets a new player, so rows are independent and can be reordered or added freely.
    for (const EffectStep& step : steps) {
        RecordingAudioPlayer audio;
        unsigned first = audio.playEffect("one.mp3");
        unsigned second = audio.playEffect("two.mp3", true);
        audio.pauseEffect(first);
        step.apply(audio, first);
        EXPECT_EQ(audio.effectState(first), step.first) << step.name;
        EXPECT_EQ(audio.effectState(second), step.second) << step.name;
    }
}

// Resume-all gives back exactly what pause-all paused, however the game paused and resumed
// effects around it.
TEST(RecordingAudioPlayer, ResumeAllResumesExactlyWhatPauseAllPaused) {
    RecordingAudioPlayer audio;
    const unsigned rubbing = audio.playEffect("rub.mp3", true);
    const unsigned music = audio.playEffect("tune.mp3", true);
    const unsigned later = audio.playEffect("later.mp3", true);
    audio.pauseEffect(rubbing);  // the scene's own pause
    audio.pauseAllEffects();
    audio.pauseEffect(later);    // paused by the game while all were paused
    // Only the tune resumes here. The rubbing sound was already paused before pause-all, and
    // pausing the later one individually turned its pause into the game's own.
    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(rubbing), State::Paused);
    EXPECT_EQ(audio.effectState(music), State::Playing);
    EXPECT_EQ(audio.effectState(later), State::Paused);
    // A second round still knows nothing of the first.
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(rubbing), State::Paused);
    EXPECT_EQ(audio.effectState(music), State::Playing);
    // The game's own pause ends only with a resume of that very effect; two rounds of resume-all
    // did not lift it.
    audio.resumeEffect(rubbing);
    EXPECT_EQ(audio.effectState(rubbing), State::Playing);
}

TEST(RecordingAudioPlayer, StoppedEffectsDoNotComeBackAndUnknownIdsAreHarmless) {
    RecordingAudioPlayer audio;
    unsigned id = audio.playEffect("one.mp3");
    audio.stopEffect(id);
    // Stopping is final for an id: neither this resume nor the resume-all below may revive it.
    audio.resumeEffect(id);
    audio.resumeAllEffects();
    EXPECT_EQ(audio.effectState(id), State::Stopped);
    audio.pauseEffect(999);
    audio.stopEffect(999);
    // An id that was never handed out reads as Stopped, the same as a finished effect.
    EXPECT_EQ(audio.effectState(999), State::Stopped);
    // The six are play, stop, resume, resume-all, pause and stop. Calls that had no effect are
    // logged too, so index 4 is the pause of 999.
    ASSERT_EQ(audio.calls().size(), 6u);
    EXPECT_EQ(audio.calls()[4].op, "pause");
    EXPECT_EQ(audio.calls()[4].id, 999u);
}

TEST(RecordingAudioPlayer, MusicKeepsFilePauseStateAndRawVolumes) {
    RecordingAudioPlayer audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("MAIN SCREEN_Background .mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.musicFile(), "MAIN SCREEN_Background .mp3");
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.musicPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Volumes are kept as given, so 5 stays 5 here, whereas the silent player below limits it to
    // 1.
    audio.setBackgroundMusicVolume(0.3f);
    audio.setEffectsVolume(5.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 5.0f);
    const auto& calls = audio.calls();
    // Play, pause, resume, stop and the two volume changes make six; the getters called in between
    // add no entries.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "music.play");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[3].op, "music.stop");
    EXPECT_EQ(calls[4].op, "music.volume");
    EXPECT_EQ(calls[5].op, "effects.volume");
    EXPECT_FLOAT_EQ(calls[5].volume, 5.0f);
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

TEST(AudioPlayer, DefaultInstanceIsSilentButHandsOutIds) {
    // Another test may have left its own player installed, so the default is restored before it is
    // examined.
    AudioPlayer::setInstance(nullptr);
    AudioPlayer& audio = AudioPlayer::instance();
    EXPECT_NE(dynamic_cast<SilentAudioPlayer*>(&audio), nullptr);
    // No such file is needed: the silent player still gives a non-zero id, so game code can keep
    // and use it as usual.
    unsigned a = audio.playEffect("missing.mp3");
    unsigned b = audio.playEffect("missing.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    audio.stopEffect(a);
    audio.setEffectsVolume(5.0f);
    // The silent player reads back volumes limited to 0..1: 5 becomes 1, and -2 becomes 0 below.
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    audio.setBackgroundMusicVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    audio.playBackgroundMusic("song.mp3", true);
    // Nothing is heard, yet the playing state is tracked, so game code that asks about it behaves
    // as it would with sound.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(AudioPlayer, SetInstanceReplacesThePlayerAndNullRestoresSilence) {
    auto recording = std::make_unique<RecordingAudioPlayer>();
    // Taken before the move, as the unique_ptr is empty afterwards. It is used only until the
    // instance is replaced again below.
    RecordingAudioPlayer* raw = recording.get();
    AudioPlayer::setInstance(std::move(recording));
    AudioPlayer::instance().playEffect("x.mp3");
    EXPECT_EQ(&AudioPlayer::instance(), raw);
    EXPECT_EQ(raw->countPlays("x.mp3"), 1u);
    AudioPlayer::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioPlayer*>(&AudioPlayer::instance()), nullptr);
}

}  // namespace
}  // namespace eng
