#pragma once
// One line of a runner script, parsed. Coordinates are window design points (where the finger
// lands), times seconds, tilts g.

#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Drag, Back, Tilt, Zoom, Background, Foreground, Shot, Dump, Quit, Finger };
    Kind kind = Kind::Wait;
    std::vector<double> numbers;  // in the order written
    std::string text;             // zoom text, shot name
    int line = 0;                 // 1-based line in the script
};

using Script = std::vector<ScriptCommand>;
