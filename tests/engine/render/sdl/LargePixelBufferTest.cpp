// Memory for big drawing surfaces comes zeroed and whole, small or large.

#include "engine/render/sdl/LargePixelBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using eng::LargePixelBuffer;

namespace {

TEST(LargePixelBuffer, ComesZeroedAndWritableAtEverySize) {
    const size_t sizes[] = {1, 4096, (size_t{2} << 20) - 4, size_t{1080} * 1920 * 4, size_t{5} << 20};
    for (size_t bytes : sizes) {
        auto buffer = LargePixelBuffer::allocate(bytes);
        ASSERT_NE(buffer, nullptr) << bytes;
        ASSERT_EQ(buffer->size(), bytes);
        auto* p = static_cast<uint8_t*>(buffer->data());
        size_t nonZero = 0;
        for (size_t i = 0; i < bytes; i += 997) nonZero += p[i] != 0;
        EXPECT_EQ(p[bytes - 1], 0) << bytes;
        EXPECT_EQ(nonZero, 0u) << bytes;
        std::memset(p, 0xab, bytes);  // the sanitizers object if any byte is not ours
        EXPECT_EQ(p[bytes / 2], 0xab);
    }
}

TEST(LargePixelBuffer, NothingForNoBytes) { EXPECT_EQ(LargePixelBuffer::allocate(0), nullptr); }

}  // namespace
