#pragma once
// Boots the game the way a host does (surface size, recording Java side, then GameApp start)
// on the engine's headless harness, as a fresh process would see it.

#include "frame/RecordingJavaBridge.h"

#include "engine/testing/Harness.h"

#include <memory>
#include <string>
#include <vector>

struct BootOptions {
    eng::Size surface{1080, 1920};
    std::string now = "2026-03-10 10:00:00";
    std::string language = "en";
    std::string storePath;  // empty: a fresh store
    // Settings written before the start (the Java side's keys, an earlier run's coins).
    std::vector<std::pair<std::string, int>> intsBefore;
    std::vector<std::pair<std::string, bool>> boolsBefore;
};

class BootedGame {
public:
    explicit BootedGame(const BootOptions& options = {}, bool start = true);
    ~BootedGame();

    void start();
    eng::Harness& harness() { return *harness_; }
    RecordingJavaBridge& java() { return *java_; }
    // Whether some log line equals / contains the text.
    bool logged(const std::string& line) const;
    bool loggedContaining(const std::string& part) const;

private:
    std::unique_ptr<eng::Harness> harness_;
    RecordingJavaBridge* java_ = nullptr;
};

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
