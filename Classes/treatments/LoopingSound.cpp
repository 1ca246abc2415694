/*
 * Calls the shared audio player through the held id, where 0 means no effect is held. stop()
 * clears both id_ and heard_, so a later resume() does nothing.
 */
#include "treatments/LoopingSound.h"

#include "engine/audio/AudioPlayer.h"

void LoopingSound::start(bool paused) {
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    if (id_ != 0) audio.stopEffect(id_);
    id_ = audio.playEffect(file_, true);
    heard_ = true;
    // heard_ must already be true here, or pause() would skip the player.
    if (paused) pause();
}

void LoopingSound::startIfSilent() {
    if (!heard_) start();
}

void LoopingSound::pause() {
    if (heard_ && id_ != 0) eng::AudioPlayer::instance().pauseEffect(id_);
    heard_ = false;
}

void LoopingSound::resume() {
    if (heard_ || id_ == 0) return;
    eng::AudioPlayer::instance().resumeEffect(id_);
    heard_ = true;
}

void LoopingSound::stop() {
    if (id_ != 0) eng::AudioPlayer::instance().stopEffect(id_);
    id_ = 0;
    heard_ = false;
}

void LoopingSound::adopt(unsigned id) {
    id_ = id;
    heard_ = id != 0;
}
