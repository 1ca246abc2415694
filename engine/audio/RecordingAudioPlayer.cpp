/*
 * Plays no sound: each audio call is appended to a log, and a small model of the music and effects
 * is updated beside it. The log answers what was asked for and in which order, while the model
 * answers what state things would be in now. Calls are logged before the model decides whether
 * they have an effect, so requests with unknown ids are still visible. Nothing here ends an effect
 * by itself; it stays playing until a call changes it.
 */
#include "engine/audio/RecordingAudioPlayer.h"

#include <algorithm>

namespace eng {

namespace {
// An id of 0 is left on calls that do not concern one effect; callers fill in file, loop or volume
// where these apply.
RecordingAudioPlayer::Call makeCall(const std::string& op, unsigned id = 0) {
    RecordingAudioPlayer::Call call;
    call.op = op;
    call.id = id;
    return call;
}
}  // namespace

void RecordingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    Call call = makeCall("music.play");
    call.file = file;
    call.loop = loop;
    calls_.push_back(call);
    musicFile_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void RecordingAudioPlayer::stopBackgroundMusic() {
    calls_.push_back(makeCall("music.stop"));
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingAudioPlayer::pauseBackgroundMusic() {
    calls_.push_back(makeCall("music.pause"));
    // With no music started the call is logged but sets no flag.
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudioPlayer::resumeBackgroundMusic() {
    calls_.push_back(makeCall("music.resume"));
    musicPaused_ = false;
}

bool RecordingAudioPlayer::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

// Volumes are kept as the game gave them, so tests see exactly what was asked for.
void RecordingAudioPlayer::setBackgroundMusicVolume(float volume) {
    Call call = makeCall("music.volume");
    call.volume = volume;
    calls_.push_back(call);
    musicVolume_ = volume;
}

void RecordingAudioPlayer::setEffectsVolume(float volume) {
    Call call = makeCall("effects.volume");
    call.volume = volume;
    calls_.push_back(call);
    effectsVolume_ = volume;
}

unsigned RecordingAudioPlayer::playEffect(const std::string& file, bool loop) {
    unsigned id = nextId_++;
    Call call = makeCall("play", id);
    call.file = file;
    call.loop = loop;
    calls_.push_back(call);
    effects_[id] = Effect{file, loop, State::Playing};
    return id;
}

void RecordingAudioPlayer::stopEffect(unsigned id) {
    calls_.push_back(makeCall("stop", id));
    auto it = effects_.find(id);
    // The entry is kept and only marked.
    if (it != effects_.end()) it->second.state = State::Stopped;
}

void RecordingAudioPlayer::pauseEffect(unsigned id) {
    calls_.push_back(makeCall("pause", id));
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    // A stopped effect stays stopped, and one already paused by pauseAllEffects keeps its state
    // while the pause changes hands below.
    if (it->second.state == State::Playing) it->second.state = State::Paused;
    // Paused by the game now: a resume-all leaves it paused.
    it->second.pausedByAll = false;
}

void RecordingAudioPlayer::resumeEffect(unsigned id) {
    calls_.push_back(makeCall("resume", id));
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    // Only a paused effect goes back to playing, so a stopped one cannot be revived.
    if (it->second.state == State::Paused) it->second.state = State::Playing;
    it->second.pausedByAll = false;
}

void RecordingAudioPlayer::stopAllEffects() {
    calls_.push_back(makeCall("stopAll"));
    for (auto& entry : effects_) entry.second.state = State::Stopped;
}

void RecordingAudioPlayer::pauseAllEffects() {
    calls_.push_back(makeCall("pauseAll"));
    for (auto& entry : effects_) {
        // Skipping effects that are already paused keeps the two kinds of pause apart: if the game
        // paused effect 1 and effect 2 is playing, only 2 gets the mark that resumeAllEffects
        // looks for.
        if (entry.second.state != State::Playing) continue;
        entry.second.state = State::Paused;
        entry.second.pausedByAll = true;
    }
}

// Only what pauseAllEffects paused: an effect the game paused itself stays paused.
void RecordingAudioPlayer::resumeAllEffects() {
    calls_.push_back(makeCall("resumeAll"));
    for (auto& entry : effects_) {
        if (entry.second.state != State::Paused || !entry.second.pausedByAll) continue;
        entry.second.state = State::Playing;
        entry.second.pausedByAll = false;
    }
}

// Built from the log, so files come in call order, with repeats, and include effects stopped
// since; music is logged under another op and left out.
std::vector<std::string> RecordingAudioPlayer::effectsPlayed() const {
    std::vector<std::string> files;
    for (const Call& call : calls_) {
        if (call.op == "play") files.push_back(call.file);
    }
    return files;
}

size_t RecordingAudioPlayer::countPlays(const std::string& file) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) {
        // Compares the name exactly as the game passed it: plays of a, b, a count 2 for a.
        return call.op == "play" && call.file == file;
    }));
}

RecordingAudioPlayer::State RecordingAudioPlayer::effectState(unsigned id) const {
    auto it = effects_.find(id);
    // An id that was never handed out reads the same as a stopped effect.
    return it == effects_.end() ? State::Stopped : it->second.state;
}

}  // namespace eng
