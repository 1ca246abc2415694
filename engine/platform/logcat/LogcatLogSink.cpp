/*
 * Translates the engine's log levels to Android priorities and passes each line to logcat.
 */
#include "engine/platform/logcat/LogcatLogSink.h"

#include <android/log.h>

namespace eng {

int LogcatLogSink::priorityOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return ANDROID_LOG_DEBUG;
        case LogLevel::Info: return ANDROID_LOG_INFO;
        case LogLevel::Warning: return ANDROID_LOG_WARN;
        case LogLevel::Error: return ANDROID_LOG_ERROR;
    }
    // Reached only by a value outside the enumerators, as each of those returns above.
    return ANDROID_LOG_INFO;
}

void LogcatLogSink::write(LogLevel level, const std::string& text) {
    __android_log_write(priorityOf(level), kTag, text.c_str());
}

}  // namespace eng
