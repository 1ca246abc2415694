/*
 * Decodes sounds, pictures and packed text into plain values that tests can measure. A
 * MediaSession has to be open before decodeSound, because SDL_mixer converts each clip to the
 * format of the opened device. Both picture functions end in measure, while the base64 and inflate
 * helpers need no session and can be chained to unpack a blob.
 */
#include "TestMedia.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace assets_test {

MediaSession::MediaSession(int rate) {
    // The final 0 leaves a driver already set in the environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // headless: no sound card needed
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, 1024) != 0) {
        error_ = Mix_GetError();
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another rate than asked, so rate_ takes the real one, which
    // durations must be computed from.
    Mix_QuerySpec(&rate_, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 1) {
        error_ = "the mixer did not give 16-bit mono";
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    ok_ = true;
}

// Runs after a failed opening too, since the constructor returns early instead of throwing.
MediaSession::~MediaSession() {
    IMG_Quit();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

bool decodeSound(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    // alen counts bytes: 88200 bytes become 44100 samples. The copy must come before the chunk is
    // freed.
    samples.resize(chunk->alen / sizeof(int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return true;
}

namespace {

// Takes over the surface and frees it; a null one becomes the error text.
bool measure(SDL_Surface* surface, int& width, int& height, std::string& error) {
    if (!surface) {
        error = IMG_GetError();
        return false;
    }
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace

bool decodePicture(const std::string& path, int& width, int& height, std::string& error) {
    return measure(IMG_Load(path.c_str()), width, height, error);
}

bool decodePictureBytes(const std::string& bytes, int& width, int& height, std::string& error) {
    // The stream reads straight from bytes without copying, and the 1 below makes IMG_Load_RW
    // close it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return measure(rw ? IMG_Load_RW(rw, 1) : nullptr, width, height, error);
}

bool base64Decode(const std::string& text, std::string& out) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.clear();
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=' || c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        const size_t v = alphabet.find(c);
        if (v == std::string::npos) return false;
        // Each character adds six bits and a byte leaves once eight are waiting. "TQ==" gives 19
        // and 16, so 1232 >> 4 = 77, which is "M"; the four bits left over are dropped.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return true;
}

bool inflateBytes(const std::string& packed, std::string& out) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return false;  // +32: gzip or zlib header
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    out.clear();
    char buffer[16384];
    int rc = Z_OK;
    // Ends at the stream's end or on any error. Input cut short stops with Z_BUF_ERROR, so the
    // result is false while out keeps what was unpacked.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}

}  // namespace assets_test
