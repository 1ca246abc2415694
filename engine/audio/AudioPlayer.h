#pragma once
// The game's audio: one looping music track and sound effects with ids.
// Volumes are 0..1; anything above 1.0 counts as full. Unknown ids and missing files are silent
// no-ops; a missing file still returns an id that every call accepts.

#include <memory>
#include <string>

namespace eng {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // The process-wide player (a silent one until a backend is installed).
    static AudioPlayer& instance();
    static void setInstance(std::unique_ptr<AudioPlayer> player);

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Returns a non-zero id.
    virtual unsigned playEffect(const std::string& file, bool loop = false) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void preloadEffect(const std::string& file) { (void)file; }
};

}  // namespace eng
