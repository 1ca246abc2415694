#pragma once
// Zeroed memory for a big drawing surface. A phone-sized surface is 8 MB: taken in 2 MB pages
// where the system offers them, its first clear costs a handful of page faults instead of two
// thousand (most of the headless renderer's start-up). Falls back to plain zeroed memory.

#include <cstddef>
#include <memory>

namespace eng {

class LargePixelBuffer {
public:
    // nullptr when no memory is left.
    static std::unique_ptr<LargePixelBuffer> allocate(size_t bytes);
    ~LargePixelBuffer();
    LargePixelBuffer(const LargePixelBuffer&) = delete;
    LargePixelBuffer& operator=(const LargePixelBuffer&) = delete;

    void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    LargePixelBuffer(void* mapping, size_t mappingBytes, void* data, size_t bytes, bool mapped);
    void* mapping_;
    size_t mappingBytes_;
    void* data_;
    size_t size_;
    bool mapped_;  // from mmap (else calloc)
};

}  // namespace eng
