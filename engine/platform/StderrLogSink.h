#pragma once
// The desktop's log: each line on stderr as it stands, whatever its level.

#include "engine/platform/LogSink.h"

namespace eng {

class StderrLogSink : public LogSink {
public:
    void write(LogLevel level, const std::string& text) override;
};

}  // namespace eng
