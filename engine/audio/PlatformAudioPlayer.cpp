/*
 * Turns the game's audio calls into calls on the owned platform sound object, with file names
 * resolved and volumes clamped on the way out. Music flags, volumes as the game gave them and the
 * set of effects it paused are kept here, because the platform is not asked for them. Effect ids
 * split into two ranges, and calls for an id outside the platform's range stop here.
 */
#include "engine/audio/PlatformAudioPlayer.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace eng {

PlatformAudioPlayer::PlatformAudioPlayer(std::unique_ptr<PlatformSound> sound) : sound_(std::move(sound)) {}

std::string PlatformAudioPlayer::pathFor(const std::string& file) {
    const std::string found = FileUtils::instance().fullPathFor(file);
    return found.empty() ? file : found;
}

float PlatformAudioPlayer::platformVolume(float volume) {
    // Written as a negated test so that not-a-number, which fails every comparison, also gives 0.
    if (!(volume > 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

void PlatformAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    musicPlaying_ = sound_->playMusic(pathFor(file), loop);
    musicPaused_ = false;
}

void PlatformAudioPlayer::stopBackgroundMusic() {
    sound_->stopMusic();
    musicPlaying_ = false;
    musicPaused_ = false;
}

void PlatformAudioPlayer::pauseBackgroundMusic() {
    sound_->pauseMusic();
    // Pausing with no music started leaves the flag false.
    musicPaused_ = musicPlaying_;
}

void PlatformAudioPlayer::resumeBackgroundMusic() {
    sound_->resumeMusic();
    musicPaused_ = false;
}

void PlatformAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    sound_->setMusicVolume(platformVolume(volume));
}

unsigned PlatformAudioPlayer::playEffect(const std::string& file, bool loop) {
    const int id = sound_->playEffect(pathFor(file), loop);
    // The sign is tested before the cast, since a negative id would become a huge unsigned one.
    if (id > 0 && isPlatformId(static_cast<unsigned>(id))) {
        return static_cast<unsigned>(id);
    }
    // After the highest unsigned value the counter wraps to 0, which would run into the platform's
    // ids.
    if (nextSilentId_ < kFirstSilentId) nextSilentId_ = kFirstSilentId;  // wrapped round
    return nextSilentId_++;
}

void PlatformAudioPlayer::stopEffect(unsigned id) {
    if (!isPlatformId(id)) return;
    pausedByGame_.erase(id);
    sound_->stopEffect(static_cast<int>(id));
}

void PlatformAudioPlayer::pauseEffect(unsigned id) {
    if (!isPlatformId(id)) return;
    pausedByGame_.insert(id);
    sound_->pauseEffect(static_cast<int>(id));
}

void PlatformAudioPlayer::resumeEffect(unsigned id) {
    if (!isPlatformId(id)) return;
    pausedByGame_.erase(id);
    sound_->resumeEffect(static_cast<int>(id));
}

void PlatformAudioPlayer::stopAllEffects() {
    // Otherwise a later resume-all would send pauses for stopped effects.
    pausedByGame_.clear();
    sound_->stopAllEffects();
}

void PlatformAudioPlayer::pauseAllEffects() { sound_->pauseAllEffects(); }

void PlatformAudioPlayer::resumeAllEffects() {
    sound_->resumeAllEffects();
    // Must follow the platform's resume-all, or it would undo these pauses.
    for (unsigned id : pausedByGame_) sound_->pauseEffect(static_cast<int>(id));
}

void PlatformAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    sound_->setEffectsVolume(platformVolume(volume));
}

void PlatformAudioPlayer::preloadEffect(const std::string& file) { sound_->preloadEffect(pathFor(file)); }

}  // namespace eng
