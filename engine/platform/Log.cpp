/*
 * Formats a message once and passes the text to stderr, to the trace when that is enabled, and to
 * the sink if one is set.
 */
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {

struct LogState {
    std::mutex mutex;  // the HTTP worker logs its completions from its own thread
    std::function<void(const std::string&)> sink;
};

LogState& state() {
    static LogState* s = new LogState();
    return *s;
}

std::string format(const char* fmt, va_list args) {
    char small[256];
    va_list copy;
    // vsnprintf uses up the list it is given, so the first try gets a copy and args is still fresh
    // for the second.
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (needed < 0) {
        return fmt;
    }
    // needed leaves out the closing zero: 255 characters fit into small, 256 take the second pass.
    if (static_cast<size_t>(needed) < sizeof small) {
        return std::string(small, static_cast<size_t>(needed));
    }
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), fmt, args);
    text.resize(static_cast<size_t>(needed));
    return text;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);

    std::fprintf(stderr, "%s\n", text.c_str());
    if (Trace::enabled()) {
        Trace::emit("\"ev\":\"log\",\"text\":" + Trace::quote(text));
    }
    LogState& s = state();
    // The sink runs with the mutex held, so it must not call log or setLogSink itself.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.sink) {
        s.sink(text);
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace eng
