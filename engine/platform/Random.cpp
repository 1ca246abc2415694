/*
 * Hands out 32-bit values from one process-wide generator, which seeds itself from the system's
 * random device on first use unless a seed was set before.
 */
#include "engine/platform/Platform.h"

#include <random>

namespace eng {

namespace {

// PCG32 (XSH RR): small, fast, and the same sequence for a seed on every machine.
struct Pcg32 {
    uint64_t state = 0;
    uint64_t increment = 1442695040888963407ull;
    bool seeded = false;

    void seed(uint64_t value) {
        // The order of these steps fixes the sequence a seed gives; changing it breaks repeatable
        // runs.
        state = 0;
        next();
        state += value;
        next();
        seeded = true;
    }

    uint32_t next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ull + increment;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        // Rotates right by rot. The mask matters for rot 0, where shifting by 32 would be
        // undefined.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& generator() {
    static Pcg32 g;
    return g;
}

}  // namespace

uint32_t Random::next() {
    Pcg32& g = generator();
    if (!g.seeded) {
        std::random_device device;
        g.seed((static_cast<uint64_t>(device()) << 32) | device());
    }
    return g.next();
}

void Random::seed(uint64_t seed) { generator().seed(seed); }

}  // namespace eng
