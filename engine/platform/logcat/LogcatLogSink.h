#pragma once
// The phone's log: each line goes to logcat under the tag "Wellbo" with the priority of its
// level (`adb logcat -s Wellbo` shows them). Built wherever liblog is: on Android, and on
// Linux with Debian's android-liblog, whose default logger writes to stderr.

#include "engine/platform/LogSink.h"

namespace eng {

class LogcatLogSink : public LogSink {
public:
    static constexpr const char* kTag = "Wellbo";
    // The android_LogPriority a level is written with.
    static int priorityOf(LogLevel level);

    void write(LogLevel level, const std::string& text) override;
};

}  // namespace eng
