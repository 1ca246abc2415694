#pragma once
// Plays a runner script (tests/play) through the harness: wait, tap, down, move, up, drag and
// tilt lines, each taking the frames the runner gives it (down, move, up and tilt one each, as
// the harness's own calls do; tap two; drag one per move). Comments and blank lines are skipped.

#include "engine/testing/Harness.h"

#include <string>

class PlayScript {
public:
    // `framesAlreadyRun` frames of the script's first wait have passed before it starts.
    explicit PlayScript(eng::Harness& harness, int framesAlreadyRun = 0)
        : h_(harness), framesToSkip_(framesAlreadyRun) {}

    // False (with the file and line) when the file is missing or a line is not understood.
    bool play(const std::string& path, std::string& error);

    // tests/play/<name>.txt in the source tree.
    static std::string pathOf(const std::string& name);

private:
    bool playLine(const std::string& line);

    eng::Harness& h_;
    int framesToSkip_;
};
