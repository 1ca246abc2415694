#pragma once
// The frame tests' helpers: the booted game (shared with the other game areas) and a capture
// of the trace lines.

#include "support/BootedGame.h"

#include <string>
#include <vector>

// Collects the trace lines while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> linesContaining(const std::string& part) const;

private:
    std::vector<std::string> lines_;
};
