// Decoding helpers for the asset tests: SDL with the dummy audio driver,
// sound clips as mono samples, pictures and gzip+base64 blobs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets_test {

// Opens SDL audio (dummy driver, mono 16-bit at `rate`, 44.1 kHz unless
// asked) and SDL_image for the lifetime of the object. The game's sounds are
// made at 32 kHz: decoded at that rate they come back sample for sample.
class MediaSession {
public:
    explicit MediaSession(int rate = 44100);
    ~MediaSession();
    MediaSession(const MediaSession&) = delete;
    MediaSession& operator=(const MediaSession&) = delete;
    bool ok() const { return ok_; }
    int rate() const { return rate_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    int rate_ = 0;
    std::string error_;
};

// Decodes a sound file through SDL_mixer into mono samples; false on failure.
bool decodeSound(const std::string& path, std::vector<int16_t>& samples, std::string& error);

// Loads a picture file (or PNG bytes) through SDL_image; returns its size.
bool decodePicture(const std::string& path, int& width, int& height, std::string& error);
bool decodePictureBytes(const std::string& bytes, int& width, int& height, std::string& error);

// Base64 text to bytes; false on a character outside the alphabet.
bool base64Decode(const std::string& text, std::string& out);

// gzip (or zlib) stream to bytes.
bool inflateBytes(const std::string& packed, std::string& out);

}  // namespace assets_test
