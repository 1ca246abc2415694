#pragma once
// Reads runner scripts: one command per line, '#' starts a comment, blank lines are skipped.
//
//   wait S · tap X Y · down X Y · move X Y · up X Y · drag X1 Y1 X2 Y2 S · back · tilt X Y Z
//   zoom TEXT · background · foreground · shot NAME · dump · quit · finger N
//
// `finger N` (0-9) picks the finger the touch lines after it use (0 until then), so scripts
// can hold two fingers down at once.
//
// The whole script is checked before anything runs; the first bad line gives
// "script:LINE: what is wrong".

#include "ScriptCommand.h"

#include <string>

class ScriptParser {
public:
    static bool parse(const std::string& text, Script& script, std::string& error);
    static bool parseFile(const std::string& path, Script& script, std::string& error);
    // The exit code of a run stopped by a bad script.
    static constexpr int kBadScriptExitCode = 2;
    // The longest a wait or a drag may last: a day. Longer would overflow the frame count.
    static constexpr double kMaxSeconds = 86400;
    static constexpr int kMaxFinger = 9;

private:
    static bool parseLine(const std::string& line, int number, Script& script, std::string& error);
};
