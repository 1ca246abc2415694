#include "engine/services/PlistInputCheck.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

constexpr size_t kHeaderSize = 8;    // "bplist00"
constexpr size_t kTrailerSize = 32;  // sizes, object count, top object, table offset

bool startsWith(const std::string& text, size_t at, const char* word) {
    return text.compare(at, std::strlen(word), word) == 0;
}

uint64_t readBigEndian(const uint8_t* bytes, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) value = (value << 8) | bytes[i];
    return value;
}

// One string object at `offset`: its length (and the extended length integer when the
// marker's low nibble is 0xF) and its characters, one byte (ASCII) or two (UTF-16) each.
bool stringObjectClean(const uint8_t* bytes, size_t end, uint64_t offset) {
    uint8_t marker = bytes[offset];
    unsigned kind = marker >> 4;
    if (kind != 0x5 && kind != 0x6) return true;
    uint64_t count = marker & 0x0F;
    uint64_t at = offset + 1;
    if (count == 0x0F) {
        if (at >= end || (bytes[at] & 0xF0) != 0x10) return false;
        size_t intSize = size_t{1} << (bytes[at] & 0x0F);
        if (intSize > 8 || at + 1 + intSize > end) return false;
        count = readBigEndian(bytes + at + 1, intSize);
        at += 1 + intSize;
    }
    uint64_t width = kind == 0x5 ? 1 : 2;
    if (count > (end - at) / width) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* unit = bytes + at + i * width;
        if (unit[0] == 0 && (width == 1 || unit[1] == 0)) return false;
    }
    return true;
}

}  // namespace

std::string PlistInputCheck::problem(const uint8_t* bytes, size_t length, int maxDepth) {
    bool binary = length >= kHeaderSize && std::memcmp(bytes, "bplist00", kHeaderSize) == 0;
    if (binary) {
        return binaryStringsClean(bytes, length) ? std::string() : "malformed property list";
    }
    if (std::memchr(bytes, 0, length)) return "malformed property list";
    std::string text(reinterpret_cast<const char*>(bytes), length);
    if (xmlNestingDepth(text) > maxDepth) return "property list nested too deeply";
    return {};
}

int PlistInputCheck::xmlNestingDepth(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (startsWith(text, at + 1, "/array") || startsWith(text, at + 1, "/dict")) {
            --depth;
        } else if (startsWith(text, at + 1, "array") || startsWith(text, at + 1, "dict")) {
            size_t close = text.find('>', at);
            if (close == std::string::npos) break;
            if (text[close - 1] != '/') deepest = std::max(deepest, ++depth);
        }
    }
    return deepest;
}

bool PlistInputCheck::binaryStringsClean(const uint8_t* bytes, size_t length) {
    if (length < kHeaderSize + kTrailerSize) return false;
    const uint8_t* trailer = bytes + length - kTrailerSize;
    size_t offsetSize = trailer[6];
    uint64_t objects = readBigEndian(trailer + 8, 8);
    uint64_t table = readBigEndian(trailer + 24, 8);
    size_t tableEnd = length - kTrailerSize;
    if (offsetSize < 1 || offsetSize > 8 || table < kHeaderSize || table > tableEnd) return false;
    if (objects > (tableEnd - table) / offsetSize) return false;
    for (uint64_t i = 0; i < objects; ++i) {
        uint64_t offset = readBigEndian(bytes + table + i * offsetSize, offsetSize);
        if (offset < kHeaderSize || offset >= table) return false;
        if (!stringObjectClean(bytes, table, offset)) return false;
    }
    return true;
}

}  // namespace eng
