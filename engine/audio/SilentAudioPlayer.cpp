/*
 * Makes no sound but follows the same state rules as a real player: music counts as playing from
 * play to stop unless paused, volumes are clamped when stored, and effect ids count upwards.
 */
#include "engine/audio/SilentAudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace eng {

float clampVolume(float volume) {
    // std::clamp would hand not-a-number back unchanged, since its comparisons are all false for
    // it.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioPlayer::playBackgroundMusic(const std::string&, bool) {
    musicPlaying_ = true;
    musicPaused_ = false;
}

void SilentAudioPlayer::stopBackgroundMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
}

void SilentAudioPlayer::pauseBackgroundMusic() {
    // A pause with no music started changes nothing.
    if (musicPlaying_) musicPaused_ = true;
}

void SilentAudioPlayer::resumeBackgroundMusic() { musicPaused_ = false; }

bool SilentAudioPlayer::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void SilentAudioPlayer::setBackgroundMusicVolume(float volume) { musicVolume_ = clampVolume(volume); }

unsigned SilentAudioPlayer::playEffect(const std::string&, bool) {
    unsigned id = nextId_++;
    // The id after 0xFFFFFFFF would be 0, so counting resumes at 1.
    if (nextId_ == 0) nextId_ = 1;  // ids stay non-zero even after wrapping
    return id;
}

void SilentAudioPlayer::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

}  // namespace eng
