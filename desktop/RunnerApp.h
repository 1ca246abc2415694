#pragma once
// One run of `wellbo`: installs the platform, starts the game (or the engine demo), drives
// frames (real time in a window, a fixed 1/60 s headless) with the script's input, and at
// the end prints the state dump when asked. Exit codes: 0 done, 1 could not start,
// 2 bad options or a bad script (nothing ran), 3 ran but could not write the trace or a
// screenshot it was asked for (each failure named on standard error or in the log).

#include "RunnerOptions.h"
#include "RunnerPlatform.h"
#include "ScriptCommand.h"
#include "ScriptHost.h"
#include "TraceWriter.h"

#include <cstdio>
#include <memory>
#include <string>

namespace eng {
class HeadlessRenderer;
}
class ScriptPlayer;
class WindowSession;

class RunnerApp : public ScriptHost {
public:
    RunnerApp(RunnerOptions options, Script script);
    ~RunnerApp() override;

    // Runs to the end and returns the exit code.
    int run();
    // Where --dump-state writes (standard output unless set).
    void setStateOutput(FILE* out) { stateOut_ = out; }

    // Reads the options and the script, runs, returns the exit code.
    static int main(int argc, char** argv);
    // Whether --open names a screen the game can open; if not, says why and lists the names.
    static bool checkOpenName(const RunnerOptions& options, std::string& error);

    // ScriptHost
    void zoom(const std::string& text) override;
    void enterBackground() override;
    void enterForeground() override;
    void shot(const std::string& name) override;
    void dump() override;
    bool inBackground() const override { return background_; }

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kCouldNotWriteExitCode = 3;

private:
    bool setUp(std::string& error);
    void startGame();
    void runHeadless();
    void runWindow();
    bool frameBudgetLeft() const;
    bool quitRequested() const;
    void tearDown();
    std::string shotPath(const std::string& name) const;
    // Draws the running scene into a PNG at `path`; false when it could not be written.
    bool drawShot(const std::string& path);

    RunnerOptions options_;
    Script script_;
    TraceWriter trace_;
    RunnerPlatform platform_;
    std::unique_ptr<ScriptPlayer> player_;
    std::unique_ptr<eng::HeadlessRenderer> headless_;
    std::unique_ptr<WindowSession> window_;
    long framesRun_ = 0;
    long frameLimit_ = -1;  // -1: none
    bool usingGame_ = false;
    bool quit_ = false;
    bool background_ = false;
    int shots_ = 0;
    int shotsNotWritten_ = 0;
    FILE* stateOut_ = stdout;
};
