#pragma once
// Where the run's trace lines go: a file, or standard output for "-". While open it is the
// engine's trace sink, so every part that reports through eng::Trace lands here, one line each,
// in the order things happened. A line that cannot be written (a full disk, /dev/full) is
// reported once on standard error and the writer remembers it: the run must not look whole.

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // False (with a message) when the file cannot be written.
    bool open(const std::string& target, std::string& error);
    void close();
    bool isOpen() const { return file_ != nullptr; }
    void write(const std::string& line);
    // Whether some line (or the closing) could not be written since open(), and why.
    bool failed() const { return failed_; }
    std::string failure() const;

private:
    void fail(int error);

    FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::string target_;
    std::atomic<bool> failed_{false};
    mutable std::mutex failureLock_;
    std::string failure_;
};
