#pragma once
// Where the engine's log lines go: stderr on a desktop, logcat on a phone (Android drops a
// process's stderr). One sink at a time; Log.cpp hands it each finished line with its level.

#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    // Called under the log's lock, so lines from several threads never interleave.
    virtual void write(LogLevel level, const std::string& text) = 0;
};

}  // namespace eng
