/*
 * Replays a parsed script on the harness, command by command. Parsing finishes before the first
 * command is played, so a script with a syntax error moves nothing. A command that cannot be
 * played stops the run, with the path and line in the error, after the earlier ones have taken
 * effect.
 */
#include "support/PlayScript.h"

#include "ScriptParser.h"

#include <algorithm>
#include <cmath>

std::string PlayScript::pathOf(const std::string& name) { return std::string(WELLBO_PLAY_DIR) + "/" + name + ".txt"; }

bool PlayScript::play(const std::string& path, std::string& error) {
    Script script;
    if (!ScriptParser::parseFile(path, script, error)) {
        error = path + ": " + error;
        return false;
    }
    for (const ScriptCommand& command : script) {
        if (!playCommand(command)) {
            error = path + ":" + std::to_string(command.line) + ": not a command the harness can play";
            return false;
        }
    }
    return true;
}

// Rounds to the nearest frame at 60 per second: 0.25 s is 15 frames, and a product just below a
// whole number does not lose one.
int PlayScript::frames(double seconds) const { return static_cast<int>(std::lround(seconds * 60.0)); }

bool PlayScript::playCommand(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    const auto at = [&](size_t i) { return static_cast<float>(c.numbers[i]); };
    switch (c.kind) {
        case Kind::Wait:
            // Frames to skip come off the next wait only: 1 s with 2 to skip steps 58. A wait
            // shorter than the skip steps none, and the remainder is dropped.
            h_.step(std::max(0, frames(c.numbers[0]) - framesToSkip_));
            framesToSkip_ = 0;
            return true;
        case Kind::Tap:  // down, a frame, up, a frame
            h_.down(at(0), at(1), finger_);
            h_.up(at(0), at(1), finger_);
            return true;
        case Kind::Down:
            h_.down(at(0), at(1), finger_);
            return true;
        case Kind::Move:
            h_.move(at(0), at(1), finger_);
            return true;
        case Kind::Up:
            h_.up(at(0), at(1), finger_);
            return true;
        case Kind::Drag: {
            // At least one move, so a drag of 0 s still reaches its end point before the finger
            // lifts.
            const int moves = std::max(1, frames(c.numbers[4]));
            h_.down(at(0), at(1), finger_);
            for (int k = 1; k <= moves; ++k) {
                const double f = static_cast<double>(k) / moves;
                h_.move(static_cast<float>(c.numbers[0] + (c.numbers[2] - c.numbers[0]) * f),
                        static_cast<float>(c.numbers[1] + (c.numbers[3] - c.numbers[1]) * f), finger_);
            }
            h_.up(at(2), at(3), finger_);
            return true;
        }
        case Kind::Back:
            h_.back();
            return true;
        case Kind::Tilt:
            h_.tilt(c.numbers[0], c.numbers[1], c.numbers[2]);
            return true;
        case Kind::Finger:
            // Stays in force for all later touches until the next Finger command.
            finger_ = static_cast<int>(c.numbers[0]);
            return true;
        case Kind::Shot:
        case Kind::Dump:
            return true;  // pictures and dumps are the runner's; they take no frame
        case Kind::Zoom:
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit:
            return false;
    }
    return false;
}
