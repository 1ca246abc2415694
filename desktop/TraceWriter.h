#pragma once
// Where the run's trace lines go: a file, or standard output for "-". While open it is the
// engine's trace sink, so every part that reports through eng::Trace lands here, one line each,
// in the order things happened.

#include <cstdio>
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

private:
    FILE* file_ = nullptr;
    bool ownsFile_ = false;
};
