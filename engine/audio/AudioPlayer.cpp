/*
 * Keeps the process-wide player in a function-local static, built on first use; replacing it
 * destroys the old one, so don't hold a reference from instance() across setInstance().
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/SilentAudioPlayer.h"

namespace eng {

namespace {
std::unique_ptr<AudioPlayer>& current() {
    static std::unique_ptr<AudioPlayer> player;
    return player;
}
}  // namespace

AudioPlayer& AudioPlayer::instance() {
    auto& player = current();
    if (!player) player = std::make_unique<SilentAudioPlayer>();
    return *player;
}

void AudioPlayer::setInstance(std::unique_ptr<AudioPlayer> player) {
    // Null puts the silent player back.
    current() = std::move(player);
}

}  // namespace eng
