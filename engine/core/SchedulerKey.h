#pragma once
// Identity of a scheduled handler on a node: a member-function pointer's bytes or a name.

#include <cstring>
#include <string>

namespace eng {

class SchedulerKey {
public:
    SchedulerKey() = default;
    SchedulerKey(const char* name) : bytes_(name) {}            // NOLINT: names read naturally
    SchedulerKey(std::string name) : bytes_(std::move(name)) {}  // NOLINT

    template <class M>
    static SchedulerKey of(M memberPointer) {
        SchedulerKey key;
        key.bytes_.assign(sizeof(M) + 1, '\0');
        key.bytes_[0] = '\x01';  // never equal to a plain name
        std::memcpy(&key.bytes_[1], &memberPointer, sizeof(M));
        return key;
    }

    bool operator==(const SchedulerKey& o) const { return bytes_ == o.bytes_; }
    bool operator!=(const SchedulerKey& o) const { return bytes_ != o.bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace eng
