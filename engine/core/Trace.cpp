/*
 * Builds one JSON line per event and hands it to a replaceable sink. The time stamp and the on/off
 * flag are atomics that are read without the lock, while the mutex guards the sink itself. A line
 * is put together before the lock is taken, so threads wait for each other only while one is being
 * written.
 */
#include "engine/core/Trace.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {

struct TraceState {
    std::mutex mutex;  // the HTTP worker logs too; lines must not interleave
    std::function<void(const std::string&)> sink;
    std::atomic<bool> enabled{false};
    std::atomic<double> time{0.0};
};

TraceState& state() {
    static TraceState* s = new TraceState();  // outlives every static that might still log
    return *s;
}

}  // namespace

bool Trace::enabled() { return state().enabled.load(std::memory_order_relaxed); }

void Trace::setSink(std::function<void(const std::string& line)> sink) {
    TraceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
    // The flag follows the sink: setting an empty function switches tracing off.
    s.enabled = static_cast<bool>(s.sink);
}

void Trace::setTime(double seconds) { state().time.store(seconds, std::memory_order_relaxed); }

double Trace::time() { return state().time.load(std::memory_order_relaxed); }

void Trace::emit(const std::string& fields) {
    TraceState& s = state();
    if (!s.enabled.load(std::memory_order_relaxed)) {
        return;
    }
    // Frame times are sums of float deltas; microseconds keep the lines short and stable.
    const double t = std::round(time() * 1e6) / 1e6;
    std::string line;
    line.reserve(fields.size() + 24);
    line += "{\"t\":";
    line += number(t);
    if (!fields.empty()) {
        line += ',';
        line += fields;
    }
    line += '}';
    std::lock_guard<std::mutex> lock(s.mutex);
    // The sink may have been cleared after the flag was read, so it is checked again under the
    // lock. It runs with the mutex held and must not call emit() or setSink() itself.
    if (s.sink) {
        s.sink(line);
    }
}

std::string Trace::quote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters in the range check below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;  // UTF-8 passes through as it is
            }
        }
    }
    out += '"';
    return out;
}

std::string Trace::number(double value) {
    if (!std::isfinite(value)) {
        return "null";  // JSON has no NaN or infinity
    }
    if (value == 0.0) {
        return "0";  // also for -0
    }
    char buf[32];
    // Without a precision argument this gives the shortest text that reads back as the same
    // double, which fits the buffer.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace eng
