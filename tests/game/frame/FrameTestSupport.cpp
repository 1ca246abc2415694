/*
 * Routes the engine's trace lines into a capture object from its construction until its
 * destruction, and picks out those containing a given text.
 */
#include "FrameTestSupport.h"

#include "engine/core/Trace.h"

TraceCapture::TraceCapture() {
    eng::Trace::setSink([this](const std::string& line) { lines_.push_back(line); });
}

TraceCapture::~TraceCapture() { eng::Trace::setSink(nullptr); }

std::vector<std::string> TraceCapture::linesContaining(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& line : lines_)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}
