#pragma once
// An audio player for tests: plays nothing, remembers everything (what was played, stopped,
// paused, resumed, with ids, files and loop flags) and the state of each effect.

#include "engine/audio/AudioPlayer.h"

#include <map>
#include <string>
#include <vector>

namespace eng {

class RecordingAudioPlayer : public AudioPlayer {
public:
    struct Call {
        std::string op;     // "play", "stop", "pause", "resume", "stopAll", "pauseAll", "resumeAll",
                            // "music.play", "music.stop", "music.pause", "music.resume",
                            // "music.volume", "effects.volume"
        std::string file;   // for plays
        unsigned id = 0;    // for effect calls
        bool loop = false;
        float volume = 0;
    };
    enum class State { Playing, Paused, Stopped };

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Files played as effects, in order.
    std::vector<std::string> effectsPlayed() const;
    size_t countPlays(const std::string& file) const;
    State effectState(unsigned id) const;  // Stopped for unknown ids
    const std::string& musicFile() const { return musicFile_; }
    bool musicPaused() const { return musicPaused_; }

private:
    // pausedByAll: paused by pauseAllEffects (resumeAllEffects resumes only those).
    struct Effect { std::string file; bool loop; State state; bool pausedByAll = false; };
    std::vector<Call> calls_;
    std::map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
    std::string musicFile_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
