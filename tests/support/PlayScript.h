#pragma once
// Plays a runner script (tests/play) through the harness. The script is read by the runner's own
// parser; each command takes the frames the runner gives it (down, move, up, back and tilt one
// each, as the harness's own calls do; tap two; drag one per move; shot and dump none).
// Commands that need the runner itself (zoom, background, foreground, quit) are refused.

#include "engine/testing/Harness.h"

#include <string>

struct ScriptCommand;

class PlayScript {
public:
    // `framesAlreadyRun` frames of the script's first wait have passed before it starts.
    explicit PlayScript(eng::Harness& harness, int framesAlreadyRun = 0)
        : h_(harness), framesToSkip_(framesAlreadyRun) {}

    // False (with the file and the reason) when the script cannot be read or played here.
    bool play(const std::string& path, std::string& error);

    // tests/play/<name>.txt in the source tree.
    static std::string pathOf(const std::string& name);

private:
    bool playCommand(const ScriptCommand& command);
    int frames(double seconds) const;

    eng::Harness& h_;
    int framesToSkip_;
    int finger_ = 0;
};
