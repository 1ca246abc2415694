#pragma once
// The sound players of the platform the game runs on (on Android, the app's Java side), as
// PlatformAudioPlayer drives them: one music track and effects by id. Paths are files the
// engine found (or the game's bare name when none was); volumes are 0..1.

#include <string>

namespace eng {

class PlatformSound {
public:
    virtual ~PlatformSound() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    // False when the call could not be made (no such method on the platform side).
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // The effect's id, 1 .. 2^30 - 1; 0 when it cannot play.
    virtual int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace eng
