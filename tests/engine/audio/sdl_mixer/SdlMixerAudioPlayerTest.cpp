// Runs on SDL's dummy audio driver (set by the test registration): a real mixer, no sound card.
#include "engine/audio/sdl_mixer/SdlMixerAudioPlayer.h"

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Writes small sound files to a temporary folder, then drives the audio player through its public
// calls and checks the ids, states and log lines it reports. The suite set-up creates the files
// once and registers the folder with the shared FileUtils; a new player and log list then serve
// each fixture test. Effects are looped where a test needs them still active at a later check. The
// last test uses no fixture, so it sets the driver and search folder itself.
void put16(std::vector<uint8_t>& out, uint32_t v) { out.push_back(v & 0xff); out.push_back((v >> 8) & 0xff); }
void put32(std::vector<uint8_t>& out, uint32_t v) { put16(out, v & 0xffff); put16(out, v >> 16); }

// A mono 16-bit PCM tone of `seconds`, as a RIFF WAVE file.
std::vector<uint8_t> toneWav(double seconds) {
    // For 2.0 seconds this gives 44100 samples, so 88200 data bytes and a RIFF size of 36 + 88200
    // = 88236. That size leaves out the first 8 bytes of the file.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> out;
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    put32(out, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    // Bytes per second, then bytes per sample frame (2), then bits per sample (16). The three must
    // agree with the rate and the mono format above.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // The peak of 8000 stays well inside the int16_t range, and one 440 Hz cycle spans about
        // 50 samples.
        auto s = static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
        put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

class SdlMixerAudioPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("wellbo-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Named .mp3 like the game's files: the mixer must go by the content.
        for (const char* name : {"long tone.mp3", "Tap.mp3"}) {
            std::ofstream file(dir_ / name, std::ios::binary);
            auto bytes = toneWav(2.0);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test opens the file.
        std::ofstream(dir_ / "broken.mp3") << "not a sound at all";
        FileUtils::instance().addSearchPath(dir_.string());
    }
    static void TearDownTestSuite() {
        // FileUtils is shared by the whole process, so a folder left registered would be searched
        // by later suites after its files are gone.
        FileUtils::instance().clearSearchPaths();
        fs::remove_all(dir_);
    }
    void SetUp() override {
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        setLogSink([this](const std::string& line) { logs_.push_back(line); });
        player_ = std::make_unique<SdlMixerAudioPlayer>();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(player_->isOpen());
    }
    void TearDown() override {
        // The player goes first, while the sink and logs_ are still alive. Left to the member
        // destructors, logs_ would be destroyed before player_, as it is declared later.
        player_.reset();
        setLogSink(nullptr);
    }

    static fs::path dir_;
    std::unique_ptr<SdlMixerAudioPlayer> player_;
    std::vector<std::string> logs_;
};

fs::path SdlMixerAudioPlayerTest::dir_;

TEST_F(SdlMixerAudioPlayerTest, EffectsPlayOnTheirOwnIdsAndStopByThem) {
    unsigned a = player_->playEffect("long tone.mp3", true);
    unsigned b = player_->playEffect("long tone.mp3", true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(a, b);
    EXPECT_TRUE(player_->isEffectActive(a));
    EXPECT_TRUE(player_->isEffectActive(b));
    EXPECT_EQ(player_->cachedEffectCount(), 1u);  // decoded once, played twice
    player_->stopEffect(a);
    EXPECT_FALSE(player_->isEffectActive(a));
    EXPECT_TRUE(player_->isEffectActive(b));
    player_->stopAllEffects();
    EXPECT_FALSE(player_->isEffectActive(b));
    // Normal playing and stopping must not log anything.
    EXPECT_TRUE(logs_.empty());
}

TEST_F(SdlMixerAudioPlayerTest, PauseAndResumeOneOrAll) {
    unsigned a = player_->playEffect("long tone.mp3", true);
    unsigned b = player_->playEffect("Tap.mp3", true);
    player_->pauseEffect(a);
    EXPECT_TRUE(player_->isEffectPaused(a));
    EXPECT_FALSE(player_->isEffectPaused(b));
    player_->resumeEffect(a);
    EXPECT_FALSE(player_->isEffectPaused(a));

    player_->pauseAllEffects();
    EXPECT_TRUE(player_->isEffectPaused(a));
    EXPECT_TRUE(player_->isEffectPaused(b));
    player_->resumeAllEffects();
    EXPECT_FALSE(player_->isEffectPaused(a));
    EXPECT_FALSE(player_->isEffectPaused(b));
    EXPECT_TRUE(player_->isEffectActive(b));
}

// A pause of one effect and a pause of all are told apart: resuming all wakes just the effects
// that the game had not paused by their own id.
TEST_F(SdlMixerAudioPlayerTest, ResumeAllLeavesAnEffectTheGamePausedItselfPaused) {
    unsigned rubbing = player_->playEffect("long tone.mp3", true);
    unsigned other = player_->playEffect("Tap.mp3", true);
    player_->pauseEffect(rubbing);
    player_->pauseAllEffects();
    EXPECT_TRUE(player_->isEffectPaused(other));
    player_->resumeAllEffects();
    EXPECT_TRUE(player_->isEffectPaused(rubbing));
    EXPECT_FALSE(player_->isEffectPaused(other));
    EXPECT_TRUE(player_->isEffectActive(other));
    // Paused by all, then by the game: it stays paused too.
    player_->pauseAllEffects();
    // The effect is already silent here, yet this call must still count, turning a pause that
    // resumeAllEffects would lift into one that needs resumeEffect.
    player_->pauseEffect(other);
    player_->resumeAllEffects();
    EXPECT_TRUE(player_->isEffectPaused(other));
    player_->resumeEffect(rubbing);
    EXPECT_FALSE(player_->isEffectPaused(rubbing));
}

TEST_F(SdlMixerAudioPlayerTest, MissingAndBrokenFilesAreSilentWithOneLogLineEach) {
    for (const char* name : {"no such sound.mp3", "broken.mp3"}) {
        // Starts the count afresh for each name, so the single line expected below covers both
        // plays and the three calls after them.
        logs_.clear();
        unsigned first = player_->playEffect(name);
        unsigned second = player_->playEffect(name, true);
        EXPECT_NE(first, 0u) << name;
        EXPECT_NE(first, second) << name;
        EXPECT_FALSE(player_->isEffectActive(first)) << name;
        // Every call takes the id without complaint.
        player_->pauseEffect(first);
        player_->resumeEffect(first);
        player_->stopEffect(second);
        EXPECT_EQ(logs_.size(), 1u) << name;
        // EXPECT_EQ does not end the test, so an empty list must be kept from the index below.
        if (!logs_.empty()) {
            EXPECT_NE(logs_[0].find(name), std::string::npos) << logs_[0];
        }
    }
    player_->playBackgroundMusic("no such song.mp3", true);
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioPlayerTest, ManyEffectsAtOnceGetChannels) {
    std::vector<unsigned> ids;
    // SDL_mixer starts with 8 mixing channels, so 40 looping sounds play together only if the
    // player gets more.
    for (int i = 0; i < 40; ++i) ids.push_back(player_->playEffect("Tap.mp3", true));
    for (unsigned id : ids) EXPECT_TRUE(player_->isEffectActive(id)) << id;
}

TEST_F(SdlMixerAudioPlayerTest, MusicPlaysPausesResumesAndStops) {
    player_->playBackgroundMusic("long tone.mp3", true);
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    player_->pauseBackgroundMusic();
    // Paused music counts as not playing, unlike Mix_PlayingMusic, which ignores the pause state.
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    player_->resumeBackgroundMusic();
    EXPECT_TRUE(player_->isBackgroundMusicPlaying());
    player_->stopBackgroundMusic();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    player_->resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioPlayerTest, VolumesAboveOneCountAsFull) {
    // Pairs of the volume set and the volume read back: 5.0 is cut to 1.0 and -1.0 is raised to
    // 0.0, for effects and music alike.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {5.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        player_->setEffectsVolume(c.first);
        player_->setBackgroundMusicVolume(c.first);
        EXPECT_FLOAT_EQ(player_->getEffectsVolume(), c.second) << c.first;
        EXPECT_FLOAT_EQ(player_->getBackgroundMusicVolume(), c.second) << c.first;
    }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// The game's own files (MP3 made by lame), found by bare name in the asset folder.
TEST(SdlMixerAudioPlayerAssets, TheGamesMusicAndButtonSoundDecode) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Other tests here swap the search folders; put the game's back.
    const char* assets = std::getenv("WELLBO_ASSET_DIR");
    // The environment variable wins over the folder compiled in as a macro of the same name.
    FileUtils::instance().addSearchPath(assets ? assets : WELLBO_ASSET_DIR);
    ASSERT_TRUE(FileUtils::instance().exists("other button.mp3"));
    SdlMixerAudioPlayer player;
    ASSERT_TRUE(player.isOpen());
    unsigned id = player.playEffect("other button.mp3");
    // This effect is not looped, so it is checked straight after the start, before it can run out.
    EXPECT_TRUE(player.isEffectActive(id));
    EXPECT_EQ(player.cachedEffectCount(), 1u);
    player.playBackgroundMusic("MAIN SCREEN_Background .mp3", true);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace eng
