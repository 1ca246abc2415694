/*
 * Turns base64 text into a bitmap in stages: text to bytes, bytes through inflate when they start
 * like gzip or zlib data, then the PNG decoder. A stage that fails ends the work with a log line
 * naming `what` and an empty bitmap. No state is kept between calls, and both helpers clear their
 * output vector first, so nothing from an earlier use is mixed in.
 */
#include "engine/render/EmbeddedImage.h"

#include "engine/platform/Platform.h"
#include "engine/render/PngDecoder.h"

#include <zlib.h>

namespace eng {

namespace {

// Takes both the standard and the URL-safe alphabet, so '+' and '-' both give 62; -1 marks a
// character outside them.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

}  // namespace

bool decodeBase64(const std::string& text, std::vector<uint8_t>* out) {
    out->clear();
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (c == '=') {
            break;
        }
        const int v = base64Value(c);
        if (v < 0) {
            return false;
        }
        // Six bits come in per character and a byte leaves once eight are waiting: "TW" gives 19
        // and 22, so 1238 in 12 bits; 1238 >> 4 is 77 ('M'), and 4 bits wait for the next
        // character.
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out->push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // Text that yields no bytes counts as a failure too; leftover bits short of a byte are
    // dropped.
    return !out->empty();
}

bool inflateData(const std::vector<uint8_t>& compressed, std::vector<uint8_t>* out) {
    out->clear();
    z_stream stream{};
    // 32 + 15: accept both gzip and zlib headers, full window.
    if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        out->insert(out->end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
        if (out->size() > (64u << 20)) {
            status = Z_MEM_ERROR;  // no particle picture is that large: treat as broken
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end mark counts: input cut short makes inflate report an
    // error, which leaves the loop with a partial `out`.
    return status == Z_STREAM_END;
}

Bitmap decodeEmbeddedImage(const std::string& base64, const std::string& what) {
    std::vector<uint8_t> raw;
    if (!decodeBase64(base64, &raw)) {
        log("Particles: bad picture data in \"%s\"", what.c_str());
        return Bitmap();
    }
    std::vector<uint8_t> inflated;
    // A bare PNG starts with 0x89, so it matches neither test and is decoded as it is.
    const bool compressed = raw.size() > 2 && ((raw[0] == 0x1F && raw[1] == 0x8B) || (raw[0] == 0x78));
    if (compressed && !inflateData(raw, &inflated)) {
        log("Particles: cannot inflate the picture in \"%s\"", what.c_str());
        return Bitmap();
    }
    const std::vector<uint8_t>& png = compressed ? inflated : raw;
    std::string error;
    Bitmap picture = PngDecoder::decode(png.data(), png.size(), error);
    if (picture.empty()) {
        log("Particles: cannot decode the picture in \"%s\": %s", what.c_str(), error.c_str());
    }
    return picture;
}

}  // namespace eng
