/*
 * Hands out zeroed memory from one of two sources: an aligned anonymous mapping for requests of 2
 * MB or more on Linux, and calloc for smaller ones or when the mapping fails. mapped_ records the
 * source, because each must be released its own way.
 */
#include "engine/render/sdl/LargePixelBuffer.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}

std::unique_ptr<LargePixelBuffer> LargePixelBuffer::allocate(size_t bytes) {
    if (bytes == 0) {
        return nullptr;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePage) {
        // Room to start on a 2 MB boundary; anonymous mappings come zeroed.
        const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        // The extra page leaves room to align. A 1080 x 1920 surface of 4-byte pixels takes
        // 8,294,400 bytes: rounded is 4 pages (8,388,608), the mapping 5 (10,485,760).
        const size_t mappingBytes = rounded + kHugePage;
        void* mapping = mmap(nullptr, mappingBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping != MAP_FAILED) {
            // Rounds up to a 2 MB boundary, which skips less than one page, so the rounded bytes
            // still fit.
            const uintptr_t start = (reinterpret_cast<uintptr_t>(mapping) + kHugePage - 1) & ~(kHugePage - 1);
            void* data = reinterpret_cast<void*>(start);
            madvise(data, rounded, MADV_HUGEPAGE);  // only a hint: ignored where not offered
            return std::unique_ptr<LargePixelBuffer>(new LargePixelBuffer(mapping, mappingBytes, data, bytes, true));
        }
    }
#endif
    void* data = std::calloc(1, bytes);
    if (!data) {
        return nullptr;
    }
    return std::unique_ptr<LargePixelBuffer>(new LargePixelBuffer(data, bytes, data, bytes, false));
}

LargePixelBuffer::LargePixelBuffer(void* mapping, size_t mappingBytes, void* data, size_t bytes, bool mapped)
    : mapping_(mapping), mappingBytes_(mappingBytes), data_(data), size_(bytes), mapped_(mapped) {}

LargePixelBuffer::~LargePixelBuffer() {
#if defined(__linux__)
    if (mapped_) {
        // munmap needs the address and length mmap was given, not the aligned data_.
        munmap(mapping_, mappingBytes_);
        return;
    }
#endif
    std::free(mapping_);
}

}  // namespace eng
