#include "frame/ZoomCallback.h"

#include "frame/GameGlobals.h"
#include "frame/ZoomLimits.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

#include <atomic>
#include <cctype>
#include <climits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reports handed over from other threads. `queued` lets the frame hook skip the lock when
// nothing came in (the usual case).
struct Report {
    std::optional<int> percent;  // none: the text held no number
    std::string text;            // kept only for the log line of a text without a number
};

struct Pending {
    std::mutex lock;
    std::vector<Report> reports;
    std::atomic<bool> queued{false};
};

// At most a few dozen printable characters of a report, for one readable log line.
std::string printable(const std::string& text) {
    constexpr size_t kShown = 32;
    std::string shown;
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') ? static_cast<char>(c) : '?';
    }
    if (text.size() > kShown) shown += "...";
    return shown;
}

Pending& pending() {
    static Pending instance;
    return instance;
}

}  // namespace

void ZoomCallback::ScaleMyView(const std::string& text) {
    Report report{readPercent(text), {}};
    if (!report.percent) report.text = text;
    Pending& p = pending();
    std::lock_guard<std::mutex> guard(p.lock);
    p.reports.push_back(std::move(report));
    p.queued.store(true, std::memory_order_release);
}

int ZoomCallback::parsePercent(const std::string& text) { return readPercent(text).value_or(0); }

std::optional<int> ZoomCallback::readPercent(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulate in 64 bits and stop growing once past the int range, so any length of digits
    // ends clamped rather than overflowing.
    long long value = 0;
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    const size_t firstDigit = i;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kCap) value = kCap;
    }
    if (i == firstDigit) return std::nullopt;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void ZoomCallback::applyPending() {
    Pending& p = pending();
    if (!p.queued.load(std::memory_order_acquire)) return;
    std::vector<Report> reports;
    {
        std::lock_guard<std::mutex> guard(p.lock);
        reports.swap(p.reports);
        p.queued.store(false, std::memory_order_relaxed);
    }
    for (const Report& report : reports) {
        if (report.percent) {
            apply(*report.percent);
        } else {
            eng::log("zoom report \"%s\" ignored: it is not a number", printable(report.text).c_str());
        }
    }
}

void ZoomCallback::apply(int percent) {
    // A report that would squash the screen to a strip, flip it or blow it up changes nothing.
    std::string why;
    if (!ZoomLimits::acceptable(percent, ScaleingRatio, FixScale, why)) {
        eng::log("zoom report %d ignored: %s", percent, why.c_str());
        return;
    }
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
