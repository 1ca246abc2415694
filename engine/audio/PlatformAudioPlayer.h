#pragma once
// The engine's audio player over the platform's own players (PlatformSound): the game's file
// names become the files found in the asset folders, volumes are brought into 0..1, and what
// the game asks back (volumes, whether music plays) is kept here. An effect the platform
// cannot play still gets an id that every later call accepts, and nothing goes out for it.

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/PlatformSound.h"

#include <memory>
#include <set>
#include <string>

namespace eng {

class PlatformAudioPlayer : public AudioPlayer {
public:
    explicit PlatformAudioPlayer(std::unique_ptr<PlatformSound> sound);

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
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
    void preloadEffect(const std::string& file) override;

    // Ids from here up belong to effects the platform could not play (its own ids are small,
    // like Android's stream ids).
    static constexpr unsigned kFirstSilentId = 0x40000000u;
    // The file handed to the platform: the asset found for the name, else the name itself.
    static std::string pathFor(const std::string& file);
    // 0..1: above 1 is full volume, below 0 and not-a-number are silence.
    static float platformVolume(float volume);

private:
    bool isPlatformId(unsigned id) const { return id != 0 && id < kFirstSilentId; }

    std::unique_ptr<PlatformSound> sound_;
    // Effects the game paused itself (and has not resumed or stopped since): the platform's
    // resume-all may resume every stream, so these are paused again right after it, and a
    // resume-all gives back exactly what the pause-all paused.
    std::set<unsigned> pausedByGame_;
    unsigned nextSilentId_ = kFirstSilentId;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
