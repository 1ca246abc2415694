#include "TraceWriter.h"

#include "engine/core/Trace.h"

#include <cerrno>
#include <cstring>

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& target, std::string& error) {
    close();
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
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

void TraceWriter::close() {
    if (!file_) return;
    eng::Trace::setSink(nullptr);
    std::fflush(file_);
    if (ownsFile_) std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
}
