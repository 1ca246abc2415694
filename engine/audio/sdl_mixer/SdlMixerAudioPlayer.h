#pragma once
// The desktop's audio through SDL_mixer: effects on mixer channels (each play gets a fresh id),
// one Mix_Music track for the background music. Decoded effects are cached by file name for the
// life of the player. A missing or unreadable file is silent: one log line, and the id it
// returns is accepted by every call. If the audio device cannot be opened the player stays
// silent too (isOpen() is false). SDL_mixer tells formats apart by content, not by name.

#include "engine/audio/AudioPlayer.h"

#include <map>
#include <vector>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlMixerAudioPlayer : public AudioPlayer {
public:
    SdlMixerAudioPlayer();
    ~SdlMixerAudioPlayer() override;
    SdlMixerAudioPlayer(const SdlMixerAudioPlayer&) = delete;
    SdlMixerAudioPlayer& operator=(const SdlMixerAudioPlayer&) = delete;

    bool isOpen() const { return open_; }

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
    void preloadEffect(const std::string& file) override;

    // What the mixer is doing with an effect (false for unknown, finished or silent ids).
    bool isEffectActive(unsigned id) const;  // playing or paused
    bool isEffectPaused(unsigned id) const;
    size_t cachedEffectCount() const { return chunks_.size(); }

private:
    Mix_Chunk* chunkFor(const std::string& file);
    int channelOf(unsigned id) const;  // -1 when the id has no live channel
    int freeChannel();
    void forgetPausedByAll(unsigned id);
    unsigned takeId();
    void freeMusic();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr remembers a missing file
    std::vector<unsigned> channelOwner_;        // id last started on each channel
    std::vector<unsigned> pausedByAll_;         // effects pauseAllEffects paused, to resume
    unsigned nextId_ = 1;
    Mix_Music* music_ = nullptr;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng
