#include "frame/ZoomCallback.h"

#include "frame/GameGlobals.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

#include <atomic>
#include <cctype>
#include <climits>
#include <mutex>
#include <vector>

namespace {

// Reports handed over from other threads. `queued` lets the frame hook skip the lock when
// nothing came in (the usual case).
struct Pending {
    std::mutex lock;
    std::vector<int> reports;
    std::atomic<bool> queued{false};
};

Pending& pending() {
    static Pending instance;
    return instance;
}

}  // namespace

void ZoomCallback::ScaleMyView(const std::string& text) {
    const int percent = parsePercent(text);
    Pending& p = pending();
    std::lock_guard<std::mutex> guard(p.lock);
    p.reports.push_back(percent);
    p.queued.store(true, std::memory_order_release);
}

int ZoomCallback::parsePercent(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulate in 64 bits and stop growing once past the int range, so any length of digits
    // ends clamped rather than overflowing.
    long long value = 0;
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kCap) value = kCap;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void ZoomCallback::applyPending() {
    Pending& p = pending();
    if (!p.queued.load(std::memory_order_acquire)) return;
    std::vector<int> reports;
    {
        std::lock_guard<std::mutex> guard(p.lock);
        reports.swap(p.reports);
        p.queued.store(false, std::memory_order_relaxed);
    }
    for (int percent : reports) apply(percent);
}

void ZoomCallback::apply(int percent) {
    if (percent == 100) {
        iplus = extraIplus;
        isscaleInit = 0;
    }
    // p + 3 in 64 bits: a clamped INT_MAX must not overflow.
    const double asked = percent;
    const double withMargin = static_cast<double>(static_cast<long long>(percent) + 3);
    const double previous = Prev_ScalePixels;
    if ((previous != asked && previous != withMargin) || isViewScale == 1) {
        eng::log("View Scale Done");
        ScalePixels = static_cast<float>(withMargin);
        IsScaleWithAnimation = true;
        isscaleInit = 1;
        eng::log("%d scale", percent);
    }
}

void ZoomCallback::installFrameHook() {
    eng::Director::instance().addFrameStartHook(&ZoomCallback::applyPending);
}
