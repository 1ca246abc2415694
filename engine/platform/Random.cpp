#include "engine/platform/Platform.h"

#include <random>

namespace eng {

namespace {

// PCG32 (XSH RR): small, fast, and the same sequence for a seed on every machine.
struct Pcg32 {
    explicit Pcg32(uint64_t stream) : increment(stream) {}

    uint64_t state = 0;
    uint64_t increment;  // odd: selects one of PCG's independent streams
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
    static Pcg32 g(1442695040888963407ull);
    return g;
}

// The particles' own stream: the same seed, another sequence.
Pcg32& particleGenerator() {
    static Pcg32 g(0x5851f42d4c957f2dull | 1u);
    return g;
}

uint32_t draw(Pcg32& g) {
    if (!g.seeded) {
        std::random_device device;
        g.seed((static_cast<uint64_t>(device()) << 32) | device());
    }
    return g.next();
}

}  // namespace

uint32_t Random::next() { return draw(generator()); }

uint32_t Random::nextForParticles() { return draw(particleGenerator()); }

void Random::seed(uint64_t seed) {
    generator().seed(seed);
    particleGenerator().seed(seed);
}

}  // namespace eng
