#include "TraceWriter.h"

#include "engine/core/Trace.h"

#include <cerrno>
#include <cstring>

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& target, std::string& error) {
    close();
    target_ = target;
    failed_ = false;
    if (target == "-") {
        file_ = stdout;
        ownsFile_ = false;
    } else {
        file_ = std::fopen(target.c_str(), "w");
        if (!file_) {
            error = "cannot write the trace to \"" + target + "\": " + std::strerror(errno);
            return false;
        }
        ownsFile_ = true;
    }
    eng::Trace::setSink([this](const std::string& line) { write(line); });
    return true;
}

void TraceWriter::write(const std::string& line) {
    if (!file_) return;
    // One write per line, so lines from different threads never interleave, and each line
    // handed on at once, so a run that is killed leaves its trace whole up to its last event.
    std::string text = line + "\n";
    const bool whole = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    if (std::fflush(file_) != 0 || !whole) fail(errno);
}

void TraceWriter::close() {
    if (!file_) return;
    eng::Trace::setSink(nullptr);
    if (std::fflush(file_) != 0) fail(errno);
    if (ownsFile_ && std::fclose(file_) != 0) fail(errno);
    file_ = nullptr;
    ownsFile_ = false;
}

std::string TraceWriter::failure() const {
    std::lock_guard<std::mutex> guard(failureLock_);
    return failure_;
}

// Straight to standard error: the log itself goes into the trace that is failing.
void TraceWriter::fail(int error) {
    if (failed_.exchange(true)) return;
    std::lock_guard<std::mutex> guard(failureLock_);
    failure_ = "cannot write the trace to \"" + target_ + "\": " + std::strerror(error);
    std::fprintf(stderr, "wellbo: %s\n", failure_.c_str());
}
