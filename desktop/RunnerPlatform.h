#pragma once
// Installs the platform pieces a run needs and takes them down again: asset folders, device
// language, clock, random seed, the settings store in the data folder, the audio player (behind
// the trace) and the desktop Java side. Headless runs get no audio device and defaults that
// repeat exactly (clock, seed, language).

#include "RunnerOptions.h"

#include <cstdint>
#include <string>

class DesktopJavaBridge;

class RunnerPlatform {
public:
    RunnerPlatform() = default;
    ~RunnerPlatform();
    RunnerPlatform(const RunnerPlatform&) = delete;
    RunnerPlatform& operator=(const RunnerPlatform&) = delete;

    bool install(const RunnerOptions& options, std::string& error);
    // Flushes and closes the store, puts the silent audio player and the logging Java side
    // back, removes a temporary data folder. Idempotent.
    void uninstall();

    const std::string& dataDir() const { return dataDir_; }
    // The seed the random source started from.
    uint64_t seed() const { return seed_; }
    DesktopJavaBridge* bridge() const { return bridge_; }

    static constexpr const char* kStoreFile = "wellbo.db";

private:
    bool installFiles(const RunnerOptions& options, std::string& error);
    bool installDevice(const RunnerOptions& options, std::string& error);
    bool installStore(const RunnerOptions& options, std::string& error);
    void installAudio(const RunnerOptions& options);
    void installJavaSide();

    bool installed_ = false;
    uint64_t seed_ = 1;
    std::string dataDir_;
    std::string tempDir_;                  // removed at uninstall
    DesktopJavaBridge* bridge_ = nullptr;  // owned by JavaBridge::instance
};
