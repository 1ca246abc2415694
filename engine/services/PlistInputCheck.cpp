#include "engine/services/PlistInputCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr size_t kHeaderSize = 8;    // "bplist00"
constexpr size_t kTrailerSize = 32;  // sizes, object count, top object, table offset
const char* const kMalformed = "malformed property list";
const char* const kTooDeep = "property list nested too deeply";

bool startsWith(const std::string& text, size_t at, const char* word) {
    return text.compare(at, std::strlen(word), word) == 0;
}

uint64_t readBigEndian(const uint8_t* bytes, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) value = (value << 8) | bytes[i];
    return value;
}

// The object table of a binary list, read as far as the checks need: where each object
// starts, the characters of strings and the references of arrays, sets and dicts.
class BinaryObjects {
public:
    BinaryObjects(const uint8_t* bytes, size_t length) : bytes_(bytes) {
        if (length < kHeaderSize + kTrailerSize) return;
        const uint8_t* trailer = bytes + length - kTrailerSize;
        offsetSize_ = trailer[6];
        refSize_ = trailer[7];
        count_ = readBigEndian(trailer + 8, 8);
        top_ = readBigEndian(trailer + 16, 8);
        table_ = readBigEndian(trailer + 24, 8);
        size_t tableEnd = length - kTrailerSize;
        valid_ = offsetSize_ >= 1 && offsetSize_ <= 8 && refSize_ >= 1 && refSize_ <= 8 &&
                 table_ >= kHeaderSize && table_ <= tableEnd &&
                 count_ <= (tableEnd - table_) / offsetSize_ && top_ < count_;
    }

    bool valid() const { return valid_; }
    uint64_t count() const { return count_; }
    uint64_t top() const { return top_; }

    // False when the object cannot be read or is a string holding a NUL character.
    bool clean(uint64_t object) const {
        uint64_t at = 0, items = 0;
        if (!locate(object, at, items)) return false;
        unsigned kind = bytes_[offsetOf(object)] >> 4;
        if (kind != 0x5 && kind != 0x6) return true;
        uint64_t width = kind == 0x5 ? 1 : 2;
        if (items > (table_ - at) / width) return false;
        for (uint64_t i = 0; i < items; ++i) {
            const uint8_t* unit = bytes_ + at + i * width;
            if (unit[0] == 0 && (width == 1 || unit[1] == 0)) return false;
        }
        return true;
    }

    // The objects an array, set or dict refers to (keys and values); none for the rest.
    bool references(uint64_t object, std::vector<uint64_t>& out) const {
        out.clear();
        uint64_t at = 0, items = 0;
        if (!locate(object, at, items)) return false;
        unsigned kind = bytes_[offsetOf(object)] >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return true;
        uint64_t refs = kind == 0xD ? items * 2 : items;
        if (kind == 0xD && refs / 2 != items) return false;
        if (refs > (table_ - at) / refSize_) return false;
        for (uint64_t i = 0; i < refs; ++i) {
            uint64_t ref = readBigEndian(bytes_ + at + i * refSize_, refSize_);
            if (ref >= count_) return false;
            out.push_back(ref);
        }
        return true;
    }

private:
    uint64_t offsetOf(uint64_t object) const {
        return readBigEndian(bytes_ + table_ + object * offsetSize_, offsetSize_);
    }

    // Where the object's items start and how many there are (the marker's low nibble, or
    // the integer object after it when that nibble is 0xF).
    bool locate(uint64_t object, uint64_t& at, uint64_t& items) const {
        uint64_t offset = offsetOf(object);
        if (offset < kHeaderSize || offset >= table_) return false;
        uint8_t marker = bytes_[offset];
        items = marker & 0x0F;
        at = offset + 1;
        unsigned kind = marker >> 4;
        bool sized = kind == 0x4 || kind == 0x5 || kind == 0x6 || kind >= 0xA;
        if (sized && items == 0x0F) {
            if (at >= table_ || (bytes_[at] & 0xF0) != 0x10) return false;
            size_t intSize = size_t{1} << (bytes_[at] & 0x0F);
            if (intSize > 8 || at + 1 + intSize > table_) return false;
            items = readBigEndian(bytes_ + at + 1, intSize);
            at += 1 + intSize;
        }
        return true;
    }

    const uint8_t* bytes_;
    size_t offsetSize_ = 0;
    size_t refSize_ = 0;
    uint64_t count_ = 0;
    uint64_t top_ = 0;
    uint64_t table_ = 0;
    bool valid_ = false;
};

// Checks that no chain of containers below the top object is longer than `maxDepth`, walking
// without recursion. An object reached again after its walk ended costs nothing more (its
// depth is kept); reaching an object whose walk is still going on means a cycle.
std::string nestingProblem(const BinaryObjects& objects, int maxDepth) {
    enum : uint8_t { Unseen, Walking, Done };
    std::vector<uint8_t> state(objects.count(), Unseen);
    std::vector<int> depth(objects.count(), 0);  // containers from the object down, itself included
    struct Step {
        uint64_t object;
        std::vector<uint64_t> refs;
        size_t next = 0;
        int deepestChild = 0;
    };
    std::vector<Step> path(1);
    path[0].object = objects.top();
    if (!objects.references(objects.top(), path[0].refs)) return kMalformed;
    state[objects.top()] = Walking;
    while (!path.empty()) {
        Step& step = path.back();
        if (step.next == step.refs.size()) {
            int own = step.refs.empty() ? 0 : step.deepestChild + 1;
            state[step.object] = Done;
            depth[step.object] = own;
            path.pop_back();
            if (!path.empty()) path.back().deepestChild = std::max(path.back().deepestChild, own);
            continue;
        }
        uint64_t child = step.refs[step.next++];
        if (state[child] == Walking) return kMalformed;
        if (state[child] == Done) {
            step.deepestChild = std::max(step.deepestChild, depth[child]);
            continue;
        }
        Step inner;
        inner.object = child;
        if (!objects.references(child, inner.refs)) return kMalformed;
        if (inner.refs.empty()) {  // a scalar or an empty container
            state[child] = Done;
            continue;
        }
        if (static_cast<int>(path.size()) >= maxDepth) return kTooDeep;
        state[child] = Walking;
        path.push_back(std::move(inner));
    }
    return {};
}

}  // namespace

std::string PlistInputCheck::problem(const uint8_t* bytes, size_t length, int maxDepth) {
    bool binary = length >= kHeaderSize && std::memcmp(bytes, "bplist00", kHeaderSize) == 0;
    if (binary) return binaryProblem(bytes, length, maxDepth);
    if (std::memchr(bytes, 0, length)) return kMalformed;
    std::string text(reinterpret_cast<const char*>(bytes), length);
    if (xmlNestingDepth(text) > maxDepth) return kTooDeep;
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

std::string PlistInputCheck::binaryProblem(const uint8_t* bytes, size_t length, int maxDepth) {
    BinaryObjects objects(bytes, length);
    if (!objects.valid()) return kMalformed;
    for (uint64_t i = 0; i < objects.count(); ++i) {
        if (!objects.clean(i)) return kMalformed;
    }
    return nestingProblem(objects, maxDepth);
}

}  // namespace eng
