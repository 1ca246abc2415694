/*
 * Makes calls on a tracing player wrapped around a recording one, then compares the JSON lines it
 * traced with the expected text. Each call should take two paths: on to the inner recorder, and as
 * a line through Trace into the fixture's lines_. The time field is cut off before comparing. The
 * trace sink is process-wide and captures the fixture, so it is installed in setup and must be
 * removed in teardown.
 */
#include "engine/audio/TracingAudioPlayer.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

class TracingAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto inner = std::make_unique<RecordingAudioPlayer>();
        // Kept so that tests can look at the inner player after the wrapper has taken ownership of
        // it.
        recording_ = inner.get();
        player_ = std::make_unique<TracingAudioPlayer>(std::move(inner));
        Trace::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    // The sink's lambda holds this fixture's address; left in place, the next traced call would
    // write into a destroyed object.
    void TearDown() override { Trace::setSink(nullptr); }

    // The lines without their frame time, which these tests do not drive.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const std::string& line : lines_) {
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test.
            EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
            // Cuts through the first comma and restores the brace: {"t":5,"ev":"music"} becomes
            // {"ev":"music"}. This depends on the time being the first field and holding no comma.
            out.push_back("{" + line.substr(line.find(',') + 1));
        }
        return out;
    }

    RecordingAudioPlayer* recording_ = nullptr;
    std::unique_ptr<TracingAudioPlayer> player_;
    std::vector<std::string> lines_;
};

TEST_F(TracingAudioPlayerTest, EffectCallsBecomeSoundEvents) {
    unsigned id = player_->playEffect("other button.mp3");
    // The quotes in the name check that file names are escaped, without which the line would not
    // be valid JSON.
    unsigned loop = player_->playEffect("Brush \"teeth\".mp3", true);
    player_->pauseEffect(id);
    player_->resumeEffect(id);
    player_->stopEffect(loop);
    player_->stopAllEffects();
    player_->pauseAllEffects();
    player_->resumeAllEffects();
    // The expected lines use the ids actually returned, so the test does not depend on how the
    // inner player numbers its effects.
    const std::string i = std::to_string(id);
    const std::string l = std::to_string(loop);
    EXPECT_EQ(events(), (std::vector<std::string>{
        "{\"ev\":\"sound\",\"op\":\"play\",\"file\":\"other button.mp3\",\"id\":" + i + ",\"loop\":false}",
        "{\"ev\":\"sound\",\"op\":\"play\",\"file\":\"Brush \\\"teeth\\\".mp3\",\"id\":" + l + ",\"loop\":true}",
        "{\"ev\":\"sound\",\"op\":\"pause\",\"id\":" + i + "}",
        "{\"ev\":\"sound\",\"op\":\"resume\",\"id\":" + i + "}",
        "{\"ev\":\"sound\",\"op\":\"stop\",\"id\":" + l + "}",
        "{\"ev\":\"sound\",\"op\":\"stopAll\"}",
        "{\"ev\":\"sound\",\"op\":\"pauseAll\"}",
        "{\"ev\":\"sound\",\"op\":\"resumeAll\"}",
    }));
    // The wrapped player still gets every call.
    EXPECT_EQ(recording_->calls().size(), 8u);
    // The game must get the inner player's own id back; a different one would make later stop and
    // pause calls miss their effect.
    EXPECT_EQ(recording_->calls()[0].id, id);
}

TEST_F(TracingAudioPlayerTest, MusicAndVolumesReportWhatTheGameAskedFor) {
    player_->playBackgroundMusic("MAIN SCREEN_Background .mp3", true);
    player_->setBackgroundMusicVolume(0.3f);
    player_->setEffectsVolume(5.0f);
    player_->pauseBackgroundMusic();
    player_->resumeBackgroundMusic();
    player_->stopBackgroundMusic();
    player_->setEffectsVolume(0.0f);
    // Seven calls give eight lines: setting the music volume writes a music event and also a
    // volume event with both levels, while setting the effects volume writes just the latter. The
    // first volume line shows effects at 1.0 because nothing had set it yet.
    EXPECT_EQ(events(), (std::vector<std::string>{
        "{\"ev\":\"music\",\"op\":\"play\",\"file\":\"MAIN SCREEN_Background .mp3\",\"loop\":true}",
        "{\"ev\":\"music\",\"op\":\"volume\",\"value\":0.3}",
        "{\"ev\":\"volume\",\"music\":0.3,\"effects\":1.0}",
        "{\"ev\":\"volume\",\"music\":0.3,\"effects\":5.0}",
        "{\"ev\":\"music\",\"op\":\"pause\"}",
        "{\"ev\":\"music\",\"op\":\"resume\"}",
        "{\"ev\":\"music\",\"op\":\"stop\"}",
        "{\"ev\":\"volume\",\"music\":0.3,\"effects\":0.0}",
    }));
    EXPECT_FLOAT_EQ(player_->getEffectsVolume(), 0.0f);
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
}

TEST_F(TracingAudioPlayerTest, NothingIsWrittenWithoutASink) {
    // Removes the sink that setup installed. Tracing must stop, but the call still has to reach
    // the inner player.
    Trace::setSink(nullptr);
    unsigned id = player_->playEffect("a.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(recording_->countPlays("a.mp3"), 1u);
}

TEST(TracingAudioPlayerFloatText, ShortestRoundTripWithAPoint) {
    // 0.3f widened to double is 0.300000012, so the text must use the fewest digits that read back
    // as the same float. Whole numbers keep a ".0".
    const std::pair<float, const char*> cases[] = {
        {0.3f, "0.3"}, {5.0f, "5.0"}, {0.85f, "0.85"}, {1.0f, "1.0"}, {0.0f, "0.0"}, {0.123456f, "0.123456"},
    };
    for (const auto& c : cases) EXPECT_EQ(TracingAudioPlayer::floatText(c.first), c.second);
}

}  // namespace
}  // namespace eng
