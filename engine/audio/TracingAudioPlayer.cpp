/*
 * Forwards calls to the wrapped player and then, when tracing is on, emits an event describing
 * them. Sound and music events share small helpers that build the JSON fields, while plays build
 * their own because they also carry file and loop. The requested volumes are kept apart from the
 * inner player's, which may have clamped them, so that a volume event can report both as the game
 * asked for them.
 */
#include "engine/audio/TracingAudioPlayer.h"

#include "engine/core/Trace.h"

#include <charconv>
#include <cmath>

namespace eng {

// The inner player must not be null, as it is read at once. Starting from its volumes makes the
// first volume event right for the side the game has not set yet.
TracingAudioPlayer::TracingAudioPlayer(std::unique_ptr<AudioPlayer> inner) : inner_(std::move(inner)) {
    requestedMusic_ = inner_->getBackgroundMusicVolume();
    requestedEffects_ = inner_->getEffectsVolume();
}

std::string TracingAudioPlayer::floatText(float value) {
    if (!std::isfinite(value)) return "0";  // JSON has no NaN or infinity
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);  // shortest round trip
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    std::string result(text, written.ptr);
    // Whole numbers keep a ".0" so a volume reads as the real number it is ("5.0").
    if (result.find_first_of(".e") == std::string::npos) result += ".0";
    // 5 is written as "5" and becomes "5.0"; "0.3" has a point already, and text with an exponent
    // is left alone.
    return result;
}

void TracingAudioPlayer::soundEvent(const std::string& op) {
    // Testing first spares building the text when tracing is off.
    if (Trace::enabled()) Trace::emit("\"ev\":\"sound\",\"op\":\"" + op + "\"");
}

void TracingAudioPlayer::soundEvent(const std::string& op, unsigned id) {
    if (!Trace::enabled()) return;
    Trace::emit("\"ev\":\"sound\",\"op\":\"" + op + "\",\"id\":" + std::to_string(id));
}

void TracingAudioPlayer::musicEvent(const std::string& op) {
    if (!Trace::enabled()) return;
    Trace::emit("\"ev\":\"music\",\"op\":\"" + op + "\"");
}

void TracingAudioPlayer::volumeEvent() {
    if (!Trace::enabled()) return;
    Trace::emit("\"ev\":\"volume\",\"music\":" + floatText(requestedMusic_) +
                ",\"effects\":" + floatText(requestedEffects_));
}

void TracingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    inner_->playBackgroundMusic(file, loop);
    if (!Trace::enabled()) return;
    // File names come from the game, so they go through Trace::quote(); operation names are
    // literals from this class and are inserted directly.
    Trace::emit("\"ev\":\"music\",\"op\":\"play\",\"file\":" + Trace::quote(file) +
                ",\"loop\":" + (loop ? "true" : "false"));
}

void TracingAudioPlayer::stopBackgroundMusic() {
    inner_->stopBackgroundMusic();
    musicEvent("stop");
}

void TracingAudioPlayer::pauseBackgroundMusic() {
    inner_->pauseBackgroundMusic();
    musicEvent("pause");
}

void TracingAudioPlayer::resumeBackgroundMusic() {
    inner_->resumeBackgroundMusic();
    musicEvent("resume");
}

void TracingAudioPlayer::setBackgroundMusicVolume(float volume) {
    inner_->setBackgroundMusicVolume(volume);
    // Must be stored before volumeEvent(), which reads it. A music volume change emits two events,
    // its own and the combined one; an effects volume change emits only the combined one.
    requestedMusic_ = volume;
    if (Trace::enabled()) Trace::emit("\"ev\":\"music\",\"op\":\"volume\",\"value\":" + floatText(volume));
    volumeEvent();
}

void TracingAudioPlayer::setEffectsVolume(float volume) {
    inner_->setEffectsVolume(volume);
    requestedEffects_ = volume;
    volumeEvent();
}

unsigned TracingAudioPlayer::playEffect(const std::string& file, bool loop) {
    // The inner player has to go first here, since its id is part of the event.
    unsigned id = inner_->playEffect(file, loop);
    if (Trace::enabled()) {
        Trace::emit("\"ev\":\"sound\",\"op\":\"play\",\"file\":" + Trace::quote(file) +
                    ",\"id\":" + std::to_string(id) + ",\"loop\":" + (loop ? "true" : "false"));
    }
    return id;
}

void TracingAudioPlayer::stopEffect(unsigned id) {
    inner_->stopEffect(id);
    soundEvent("stop", id);
}

void TracingAudioPlayer::pauseEffect(unsigned id) {
    inner_->pauseEffect(id);
    soundEvent("pause", id);
}

void TracingAudioPlayer::resumeEffect(unsigned id) {
    inner_->resumeEffect(id);
    soundEvent("resume", id);
}

void TracingAudioPlayer::stopAllEffects() {
    inner_->stopAllEffects();
    soundEvent("stopAll");
}

void TracingAudioPlayer::pauseAllEffects() {
    inner_->pauseAllEffects();
    soundEvent("pauseAll");
}

void TracingAudioPlayer::resumeAllEffects() {
    inner_->resumeAllEffects();
    soundEvent("resumeAll");
}

}  // namespace eng
