#pragma once
// The search both throughput programs share: the largest sprite count whose frames stay
// within 1/60 s (95th percentile over two seconds of frames), found by doubling then halving.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace throughput {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Runs `frames` frames of `frame()` and gives the 95th percentile frame time in ms.
inline double percentile95(const std::function<void()>& frame, int frames) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < 20; ++i) {
        frame();  // warm up: uploads, caches
    }
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[static_cast<size_t>(static_cast<double>(times.size()) * 0.95)];
}

// `measure(n)` sets up n sprites and returns the 95th percentile frame time in ms.
inline int maxSpritesAt60(const char* who, const std::function<double(int)>& measure) {
    // THROUGHPUT_FIXED=n measures one count only (for comparing settings quickly).
    if (const char* fixed = std::getenv("THROUGHPUT_FIXED")) {
        const int n = std::atoi(fixed);
        for (int i = 0; i < 3; ++i) {
            std::printf("%s: %7d sprites  %6.2f ms\n", who, n, measure(n));
        }
        return n;
    }
    int good = 0;
    int bad = 0;
    for (int n = 250; n <= 1 << 20; n *= 2) {
        const double ms = measure(n);
        std::printf("%s: %7d sprites  %6.2f ms\n", who, n, ms);
        if (ms > kFrameBudgetMs) {
            bad = n;
            break;
        }
        good = n;
    }
    while (bad > 0 && bad - good > std::max(50, good / 20)) {
        const int n = (good + bad) / 2;
        const double ms = measure(n);
        std::printf("%s: %7d sprites  %6.2f ms\n", who, n, ms);
        (ms > kFrameBudgetMs ? bad : good) = n;
    }
    std::printf("%s: %d sprites at 60 fps\n", who, good);
    return good;
}

// Same motion in both programs: a deterministic start and bounces off the window's edges.
struct Mover {
    float x, y, vx, vy;
    void step(float dt, float w, float h) {
        x += vx * dt;
        y += vy * dt;
        if (x < 0 || x > w) { vx = -vx; x = std::clamp(x, 0.0f, w); }
        if (y < 0 || y > h) { vy = -vy; y = std::clamp(y, 0.0f, h); }
    }
};

inline std::vector<Mover> makeMovers(int n, float w, float h) {
    std::vector<Mover> movers;
    movers.reserve(static_cast<size_t>(n));
    unsigned seed = 12345;
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f; };
    for (int i = 0; i < n; ++i) {
        movers.push_back(Mover{next() * w, next() * h, (next() - 0.5f) * 400.0f, (next() - 0.5f) * 400.0f});
    }
    return movers;
}

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kSpriteSize = 32;
constexpr int kFramesMeasured = 120;

}  // namespace throughput
