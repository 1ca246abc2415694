/*
 * Plays effects on a pool of mixer channels and music on the mixer's single music track. An
 * effect's name leads to a cached chunk and then to a free channel, and channelOwner_ notes the id
 * each channel was last started for; calls that take an id find their channel again through
 * channelOf. Ids are given out even when nothing sounds, so to the caller a failed play looks like
 * an effect that has ended. The mixer is used only while open_ is true.
 */
#include "engine/audio/sdl_mixer/SdlMixerAudioPlayer.h"

#include "engine/audio/SilentAudioPlayer.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace eng {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Rounds to the nearest mixer step after clamping: with MIX_MAX_VOLUME at 128, 0.3 gives 38.9 and
// so 38, while 5.0 is clamped to 1.0 and gives 128.
int mixerVolume(float volume) { return static_cast<int>(clampVolume(volume) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlMixerAudioPlayer::SdlMixerAudioPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sounds are off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // A failure here undoes the two inits at once, because the destructor returns early while
    // open_ is false.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the mixer (%s); sounds are off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kFirstChannels);
    channelOwner_.assign(kFirstChannels, 0);
}

SdlMixerAudioPlayer::~SdlMixerAudioPlayer() {
    if (!open_) return;
    // Channels and music go quiet before their data is freed, and all of it is freed before the
    // mixer closes. Failed files sit in chunks_ as nullptr, hence the check.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& entry : chunks_) {
        if (entry.second) Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Counts up from 1 and skips 0 when the counter wraps, because channelOwner_ uses 0 for a channel
// nothing was started on.
unsigned SdlMixerAudioPlayer::takeId() {
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    return id;
}

// --- effects ----------------------------------------------------------------------------------

Mix_Chunk* SdlMixerAudioPlayer::chunkFor(const std::string& file) {
    // Kept by the file the name leads to, so a voice line asked for by the same name in another
    // language is loaded from that language's copy.
    std::string key = FileUtils::instance().fullPathFor(file);
    if (key.empty()) key = file;
    auto cached = chunks_.find(key);
    if (cached != chunks_.end()) return cached->second;
    bool ok = false;
    std::vector<uint8_t> bytes = FileUtils::instance().readData(key, &ok);
    Mix_Chunk* chunk = nullptr;
    if (!ok || bytes.empty()) {
        log("audio: missing sound \"%s\"", file.c_str());
    } else {
        // The mixer decodes the whole sound into its own memory here, so bytes need not outlive
        // this function; the 1 makes it close the stream.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) log("audio: cannot decode \"%s\" (%s)", file.c_str(), Mix_GetError());
    }
    chunks_[key] = chunk;  // a failure is remembered too: one log line per file
    return chunk;
}

void SdlMixerAudioPlayer::preloadEffect(const std::string& file) {
    if (open_) chunkFor(file);
}

// Mix_Playing is true for a paused channel too, so a paused effect keeps its place. When all are
// busy the pool doubles and the old count is the index of the first new channel: with 16 busy it
// grows to 32 and 16 is returned. Gives -1 once 256 are in use.
int SdlMixerAudioPlayer::freeChannel() {
    int count = static_cast<int>(channelOwner_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (count >= kMaxChannels) return -1;
    int grown = std::min(count * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    channelOwner_.resize(static_cast<size_t>(grown), 0);
    return count;
}

unsigned SdlMixerAudioPlayer::playEffect(const std::string& file, bool loop) {
    unsigned id = takeId();
    if (!open_) return id;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return id;
    int channel = freeChannel();
    if (channel < 0) {
        log("audio: every channel is busy; \"%s\" is dropped", file.c_str());
        return id;
    }
    // Set for each play, since a channel just added by freeChannel has not been given the effects
    // volume yet.
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log("audio: cannot play \"%s\" (%s)", file.c_str(), Mix_GetError());
        return id;
    }
    // Only an effect that really started takes over the channel; from here on the id that held it
    // before finds no channel, and calls with it do nothing.
    channelOwner_[static_cast<size_t>(channel)] = id;
    return id;
}

// Turns 0 away first, since it would match the unused channels. An ended effect is still listed as
// owner of its channel, so Mix_Playing decides whether the id is live.
int SdlMixerAudioPlayer::channelOf(unsigned id) const {
    if (!open_ || id == 0) return -1;
    for (size_t channel = 0; channel < channelOwner_.size(); ++channel) {
        // A channel reused by a later effect no longer answers to the old id.
        if (channelOwner_[channel] == id) return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
    }
    return -1;
}

void SdlMixerAudioPlayer::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioPlayer::pauseEffect(unsigned id) {
    forgetPausedByAll(id);  // the game's own pause now: a resume-all leaves it
    int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioPlayer::resumeEffect(unsigned id) {
    forgetPausedByAll(id);
    int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioPlayer::forgetPausedByAll(unsigned id) {
    pausedByAll_.erase(std::remove(pausedByAll_.begin(), pausedByAll_.end(), id), pausedByAll_.end());
}

void SdlMixerAudioPlayer::stopAllEffects() {
    pausedByAll_.clear();
    if (open_) Mix_HaltChannel(-1);
}

// Channel by channel, so that resuming gives back exactly what this paused: an effect the game
// had paused itself (Mix_Resume(-1) would start it too) stays paused.
void SdlMixerAudioPlayer::pauseAllEffects() {
    if (!open_) return;
    for (unsigned id : channelOwner_) {
        const int channel = channelOf(id);
        // Skipping paused channels also keeps a second pause-all from listing an id twice.
        if (channel < 0 || Mix_Paused(channel)) continue;
        Mix_Pause(channel);
        pausedByAll_.push_back(id);
    }
}

void SdlMixerAudioPlayer::resumeAllEffects() {
    if (!open_) return;
    for (unsigned id : pausedByAll_) {
        const int channel = channelOf(id);
        if (channel >= 0) Mix_Resume(channel);
    }
    pausedByAll_.clear();
}

void SdlMixerAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

bool SdlMixerAudioPlayer::isEffectActive(unsigned id) const { return channelOf(id) >= 0; }

bool SdlMixerAudioPlayer::isEffectPaused(unsigned id) const {
    int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel);
}

// --- music ------------------------------------------------------------------------------------

void SdlMixerAudioPlayer::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlMixerAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // The old track ends before the new file is looked up, so a missing file leaves silence, not
    // the previous music.
    freeMusic();
    std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty()) path = file;  // a full path works too
    // Through a stream, so the decoder is chosen by the content (Mix_LoadMUS would go by the
    // name); the mixer reads the file as it plays and closes it with the music.
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    music_ = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (!music_) {
        log("audio: missing music \"%s\" (%s)", file.c_str(), stream ? Mix_GetError() : "no such file");
        return;
    }
    // For music the number says how often to play, so 1 is once; for effects it counts repeats, so
    // there 0 is once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log("audio: cannot play music \"%s\" (%s)", file.c_str(), Mix_GetError());
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlMixerAudioPlayer::stopBackgroundMusic() {
    if (open_) freeMusic();
}

void SdlMixerAudioPlayer::pauseBackgroundMusic() {
    if (open_ && music_) Mix_PauseMusic();
}

void SdlMixerAudioPlayer::resumeBackgroundMusic() {
    if (open_ && music_) Mix_ResumeMusic();
}

// Paused music counts as not playing, although Mix_PlayingMusic alone would still report it.
bool SdlMixerAudioPlayer::isBackgroundMusicPlaying() const {
    return open_ && music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

}  // namespace eng
