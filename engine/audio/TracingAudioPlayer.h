#pragma once
// Wraps another player and reports every call to the run's trace:
//   {"ev":"sound","op":"play","file":"x.mp3","id":3,"loop":false}   (stop/pause/resume with id;
//                                                                    stopAll/pauseAll/resumeAll)
//   {"ev":"music","op":"play","file":"...","loop":true}             (pause/resume/stop;
//                                                                    volume with "value")
//   {"ev":"volume","music":0.3,"effects":5.0}                          whenever a volume is set
// Volumes are reported as the game gave them (5.0 stays 5.0), not as the backend clamps them.
// Owns the wrapped player.

#include "engine/audio/AudioPlayer.h"

#include <memory>
#include <string>

namespace eng {

class TracingAudioPlayer : public AudioPlayer {
public:
    explicit TracingAudioPlayer(std::unique_ptr<AudioPlayer> inner);

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return inner_->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return inner_->getBackgroundMusicVolume(); }

    unsigned playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return inner_->getEffectsVolume(); }
    void preloadEffect(const std::string& file) override { inner_->preloadEffect(file); }

    AudioPlayer& inner() const { return *inner_; }

    // Shortest text that reads back as the same float ("0.3", "5.0", "0.85").
    static std::string floatText(float value);

private:
    void soundEvent(const std::string& op);
    void soundEvent(const std::string& op, unsigned id);
    void musicEvent(const std::string& op);
    void volumeEvent();

    std::unique_ptr<AudioPlayer> inner_;
    float requestedMusic_ = 1.0f;
    float requestedEffects_ = 1.0f;
};

}  // namespace eng
