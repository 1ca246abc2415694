#pragma once
// The player in use until a backend is installed (and the headless runner's): plays nothing,
// but hands out ids and keeps the volumes and music state, so game code behaves as with sound.

#include "engine/audio/AudioPlayer.h"

namespace eng {

class SilentAudioPlayer : public AudioPlayer {
public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(unsigned) override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

private:
    unsigned nextId_ = 1;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

// Volumes above 1.0 count as full, below 0 as silent.
float clampVolume(float volume);

}  // namespace eng
