// The audio player over the platform's own players: what reaches the platform (paths, volumes
// in 0..1, ids) and what the game reads back.

#include "engine/audio/PlatformAudioPlayer.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Records each call as text; playEffect answers with the ids it is given, in turn.
class RecordingSound : public PlatformSound {
public:
    // The log that the tests compare against. Entries keep call order, and tests clear it to look
    // at just the calls that follow.
    std::vector<std::string> calls;
    // Empty by default, so a test that sets no ids gets 0 for each effect, which the player treats
    // as not played.
    std::vector<int> ids;
    // Returned by playMusic. Setting it to false imitates a platform that cannot start music; the
    // call is recorded either way.
    bool musicMethodThere = true;

    void preloadEffect(const std::string& path) override { calls.push_back("preload " + path); }
    bool playMusic(const std::string& path, bool loop) override {
        calls.push_back("music " + path + (loop ? " loop" : ""));
        return musicMethodThere;
    }
    void stopMusic() override { calls.push_back("stopMusic"); }
    void pauseMusic() override { calls.push_back("pauseMusic"); }
    void resumeMusic() override { calls.push_back("resumeMusic"); }
    void setMusicVolume(float v) override { calls.push_back("musicVolume " + std::to_string(v)); }
    int playEffect(const std::string& path, bool loop) override {
        calls.push_back("effect " + path + (loop ? " loop" : ""));
        // Once the list is used up the answer is 0: with ids {3, 4}, the third effect gets 0.
        const int id = next < ids.size() ? ids[next] : 0;
        ++next;
        return id;
    }
    void stopEffect(int id) override { calls.push_back("stop " + std::to_string(id)); }
    void pauseEffect(int id) override { calls.push_back("pause " + std::to_string(id)); }
    void resumeEffect(int id) override { calls.push_back("resume " + std::to_string(id)); }
    void stopAllEffects() override { calls.push_back("stopAll"); }
    void pauseAllEffects() override { calls.push_back("pauseAll"); }
    void resumeAllEffects() override { calls.push_back("resumeAll"); }
    void setEffectsVolume(float v) override { calls.push_back("effectsVolume " + std::to_string(v)); }

private:
    // Position in ids. Clearing calls does not rewind it, so a test can empty the log midway
    // without ids being handed out twice.
    size_t next = 0;
};

class PlatformAudio : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingSound>();
        // The raw pointer has to be taken before the move, which leaves owned empty. From then on
        // the player holds the recorder, so sound_ is usable only while player_ exists.
        sound_ = owned.get();
        player_ = std::make_unique<PlatformAudioPlayer>(std::move(owned));
    }
    RecordingSound* sound_ = nullptr;
    std::unique_ptr<PlatformAudioPlayer> player_;
};

TEST_F(PlatformAudio, VolumesReachThePlatformInZeroToOneAndReadBackAsSet) {
    struct Case {
        // What the game passes in, and what the getters must return unchanged, even outside 0..1.
        float set;
        // What the platform must receive: 5 is cut to 1, -2 is raised to 0, and NaN becomes 0.
        float sent;
    };
    const Case cases[] = {{0.3f, 0.3f}, {1.0f, 1.0f}, {5.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f, 0.0f}, {NAN, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        sound_->calls.clear();
        player_->setBackgroundMusicVolume(c.set);
        player_->setEffectsVolume(c.set);
        // Both sides go through std::to_string, so 0.3f is compared as the text "0.300000". Music
        // comes first because the setters were called in that order.
        EXPECT_EQ(sound_->calls, (std::vector<std::string>{"musicVolume " + std::to_string(c.sent),
                                                           "effectsVolume " + std::to_string(c.sent)}));
        // NaN is unequal even to itself, so the equality checks below would fail whatever the
        // getter returned.
        if (std::isnan(c.set)) continue;
        EXPECT_EQ(player_->getBackgroundMusicVolume(), c.set);
        EXPECT_EQ(player_->getEffectsVolume(), c.set);
    }
}

TEST_F(PlatformAudio, FilesFoundInTheAssetsGoOutByTheirPathOthersByTheirBareName) {
    std::string folder = (fs::temp_directory_path() / "wellbo-platform-audio-XXXXXX").string();
    // mkdtemp replaces the X's in place, so folder must be a writable string, and from here on it
    // holds the real directory name.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // The temporary stream closes at the end of this statement, so the file exists in full before
    // the player looks it up.
    std::ofstream(fs::path(folder) / "platform test tune .mp3") << "music";
    FileUtils::instance().addSearchPath(folder);
    player_->playBackgroundMusic("platform test tune .mp3", true);
    player_->playEffect("not there.mp3");
    player_->preloadEffect("platform test tune .mp3");
    // Back to the folders the other tests of this program expect.
    FileUtils::instance().clearSearchPaths();
    FileUtils::instance().addSearchPath(FileUtils::defaultSearchPath());
    // Cleaning up before the expectation means that a mismatch leaves neither the folder nor the
    // search path behind. The path built below is only text, so it does not need the file.
    fs::remove_all(folder);
    const std::string path = (fs::path(folder) / "platform test tune .mp3").string();
    EXPECT_EQ(sound_->calls,
              (std::vector<std::string>{"music " + path + " loop", "effect not there.mp3", "preload " + path}));
}

TEST_F(PlatformAudio, EffectsThePlatformCannotPlayGetIdsThatEveryCallAcceptsAndNothingGoesOut) {
    // Answers: a good id, nothing (0), a negative one, one too large to be the platform's.
    sound_->ids = {7, 0, -3, static_cast<int>(PlatformAudioPlayer::kFirstSilentId)};
    const unsigned good = player_->playEffect("a.mp3");
    // Braced initialisers run left to right, so b, c and d receive the answers 0, -3 and
    // kFirstSilentId in that order.
    const unsigned silent[3] = {player_->playEffect("b.mp3"), player_->playEffect("c.mp3", true),
                                player_->playEffect("d.mp3")};
    EXPECT_EQ(good, 7u);
    for (unsigned id : silent) {
        EXPECT_GE(id, PlatformAudioPlayer::kFirstSilentId);
    }
    // The ids must also differ from each other, so the player cannot hand out one fixed value for
    // each effect that failed.
    EXPECT_NE(silent[0], silent[1]);
    EXPECT_NE(silent[1], silent[2]);
    sound_->calls.clear();
    // 0 is tried as well: it is not an id from playEffect, yet it must be swallowed in the same
    // way.
    for (unsigned id : {silent[0], silent[1], 0u}) {
        player_->pauseEffect(id);
        player_->resumeEffect(id);
        player_->stopEffect(id);
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(sound_->calls.empty()) << sound_->calls.front();
    player_->pauseEffect(good);
    player_->resumeEffect(good);
    player_->stopEffect(good);
    player_->pauseAllEffects();
    player_->resumeAllEffects();
    player_->stopAllEffects();
    EXPECT_EQ(sound_->calls,
              (std::vector<std::string>{"pause 7", "resume 7", "stop 7", "pauseAll", "resumeAll", "stopAll"}));
}

// A platform whose resume-all resumes every paused stream (as a plain loop over its streams
// would): the player still gives back exactly what pause-all paused.
TEST_F(PlatformAudio, ResumeAllLeavesAnEffectTheGamePausedItselfPaused) {
    sound_->ids = {3, 4};
    const unsigned rubbing = player_->playEffect("rub.mp3", true);
    const unsigned other = player_->playEffect("tune.mp3", true);
    player_->pauseEffect(rubbing);
    player_->pauseAllEffects();
    player_->resumeAllEffects();
    // The log is replayed into a model instead of being compared literally, so the player may
    // restore the pause with any calls that end in the right state.
    std::map<int, bool> paused;  // the platform's streams after each call, resume-all resuming all
    for (const std::string& call : sound_->calls) {
        if (call == "pauseAll") {
            for (auto& stream : paused) stream.second = true;
        } else if (call == "resumeAll") {
            for (auto& stream : paused) stream.second = false;
        } else if (call.rfind("effect ", 0) == 0) {
            // Streams are numbered from 3 as they appear: the map's size is 0, then 1, giving 3
            // and 4, the same as the ids set above. Changing those ids means changing this sum.
            paused[static_cast<int>(paused.size()) + 3] = false;
        } else if (call.rfind("pause ", 0) == 0) {
            paused[std::stoi(call.substr(6))] = true;
        } else if (call.rfind("resume ", 0) == 0) {
            paused[std::stoi(call.substr(7))] = false;
        }
    }
    // Resume-all cleared both flags in the model, so this holds only if the player sent a "pause
    // 3" after it.
    EXPECT_TRUE(paused.at(static_cast<int>(rubbing)));
    EXPECT_FALSE(paused.at(static_cast<int>(other)));
    // Once the game resumes it (or stops it), a later resume-all no longer pauses it again.
    player_->resumeEffect(rubbing);
    sound_->calls.clear();
    player_->pauseAllEffects();
    player_->resumeAllEffects();
    EXPECT_EQ(sound_->calls, (std::vector<std::string>{"pauseAll", "resumeAll"}));
}

TEST_F(PlatformAudio, MusicPlaysUntilPausedOrStoppedAndNotWhenThePlatformHasNoPlayer) {
    struct Step {
        const char* what;
        void (PlatformAudioPlayer::*op)();
        bool playing;
    };
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    player_->playBackgroundMusic("m.mp3", true);
    // The steps build on each other: each starts in the state the previous one left, so their
    // order matters. The last two show that pausing and resuming after a stop does not bring the
    // music back.
    const Step steps[] = {
        {"pause", &PlatformAudioPlayer::pauseBackgroundMusic, false},
        {"resume", &PlatformAudioPlayer::resumeBackgroundMusic, true},
        {"stop", &PlatformAudioPlayer::stopBackgroundMusic, false},
        {"pause when stopped", &PlatformAudioPlayer::pauseBackgroundMusic, false},
        {"resume when stopped", &PlatformAudioPlayer::resumeBackgroundMusic, false},
    };
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ((*player_).*s.op)();
        EXPECT_EQ(player_->isBackgroundMusicPlaying(), s.playing);
    }
    // The platform now answers false to playMusic, and the player must not report music as playing
    // merely because it was asked for.
    sound_->musicMethodThere = false;
    player_->playBackgroundMusic("m.mp3", true);
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace eng
