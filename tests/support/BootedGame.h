#pragma once
// Boots the whole game the way a host does (surface size, recording Java side, the settings an
// earlier run left, then GameApp start) on the engine's headless harness, as a fresh process
// would see it, and puts everything back when it goes away. Shared by the game's test areas.

#include "testing/RecordingJavaBridge.h"

#include "engine/testing/Harness.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct BootOptions {
    eng::Size surface{1080, 1920};  // iplus 131, ScaleingRatio 0.8
    std::string now = "2026-03-10 10:00:00";
    std::string language = "en";
    uint64_t seed = 1;      // the harness's random source
    std::string storePath;  // empty: a fresh store
    // Settings written before the start (the Java side's keys, an earlier run's coins).
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, bool>> bools;
    // Marks today's daily bonus as already shown, so its popup does not cover the title.
    bool bonusSeen = false;
};

class BootedGame {
public:
    explicit BootedGame(const BootOptions& options = {}, bool start = true);
    ~BootedGame();
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    void start();
    // The test's handle on the game, also from const helpers.
    eng::Harness& harness() const { return *harness_; }
    RecordingJavaBridge& java() { return *java_; }
    // Whether some log line equals / contains the text.
    bool logged(const std::string& line) const;
    bool loggedContaining(const std::string& part) const;

private:
    std::unique_ptr<eng::Harness> harness_;
    RecordingJavaBridge* java_ = nullptr;  // owned by JavaBridge
};
