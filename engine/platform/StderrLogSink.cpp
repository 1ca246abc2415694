/*
 * Prints each log line to stderr, adding the newline itself.
 */
#include "engine/platform/StderrLogSink.h"

#include <cstdio>

namespace eng {

void StderrLogSink::write(LogLevel /*level*/, const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace eng
