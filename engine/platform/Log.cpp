/*
 * Formats printf-style calls and hands each resulting line to its receivers. The public log
 * functions differ only in level: the text goes to the trace when that is enabled, then under one
 * mutex to the output and last to the listener. The setters take the same mutex, so a swap falls
 * between two lines.
 */
#include "engine/core/Trace.h"
#include "engine/platform/LogSink.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StderrLogSink.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace eng {

namespace {

// Until a host chooses another output (the Android library chooses logcat), stderr.
std::unique_ptr<LogSink> makeDefaultOutput() { return std::make_unique<StderrLogSink>(); }

struct LogState {
    std::mutex mutex;  // the HTTP worker and the input threads log from their own threads
    std::unique_ptr<LogSink> output = makeDefaultOutput();
    std::function<void(const std::string&)> listener;
};

// Allocated once and not deleted, so code that logs while static objects are being destroyed still
// finds the mutex and output.
LogState& state() {
    static LogState* s = new LogState();
    return *s;
}

std::string format(const char* fmt, va_list args) {
    char small[256];
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it gets the copy and args stays fresh
    // for a second pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (needed < 0) {
        return fmt;
    }
    // 255 characters fit beside the terminator; from 256 on the text was cut and is formatted
    // again at full size.
    if (static_cast<size_t>(needed) < sizeof small) {
        return std::string(small, static_cast<size_t>(needed));
    }
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), fmt, args);
    text.resize(static_cast<size_t>(needed));
    return text;
}

void write(LogLevel level, const char* fmt, va_list args) {
    const std::string text = format(fmt, args);
    if (Trace::enabled()) {
        Trace::emit("\"ev\":\"log\",\"text\":" + Trace::quote(text));
    }
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.output) {
        s.output->write(level, text);
    }
    if (s.listener) {
        // Runs with the mutex held, so a listener must not log or call the setters.
        s.listener(text);
    }
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(LogLevel::Info, fmt, args);
    va_end(args);
}

void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(LogLevel::Warning, fmt, args);
    va_end(args);
}

void logError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(LogLevel::Error, fmt, args);
    va_end(args);
}

void setLogSink(std::function<void(const std::string&)> sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.listener = std::move(sink);
}

std::unique_ptr<LogSink> setLogOutput(std::unique_ptr<LogSink> output) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::unique_ptr<LogSink> previous = std::move(s.output);
    s.output = output ? std::move(output) : makeDefaultOutput();
    return previous;
}

}  // namespace eng
