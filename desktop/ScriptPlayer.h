#pragma once
// Plays a parsed script against the director, one frame at a time. Before each frame the
// runner calls nextFrame(): the player runs the commands that take no time (shot, dump,
// background, foreground), queues the input of the coming frame and says whether a frame
// should run. Input commands take frames as a finger would: tap = down, a frame, up, a frame;
// down/move/up/back/tilt/zoom = one frame each; drag = down, one move per frame for S seconds,
// up; wait S = S seconds of frames. Timings use the nominal frame interval, so a headless run
// (fixed 1/60 s) always takes the same frames. While the host is in the background, input
// commands take their frames but deliver nothing.

#include "ScriptCommand.h"

#include <cstddef>

namespace eng {
enum class TouchPhase;
}

class ScriptHost;

class ScriptPlayer {
public:
    enum class Next { Frame, Finished, Quit };

    ScriptPlayer(Script script, ScriptHost& host, double frameInterval);

    Next nextFrame();
    bool finished() const { return index_ >= script_.size(); }
    // The line of the command now running (0 when none), for messages.
    int currentLine() const;

private:
    // Queues this step of the current command; false once the command is complete.
    bool stepCommand(const ScriptCommand& command);
    long framesFor(double seconds) const;
    bool stepFrames(const ScriptCommand& command) const;
    static bool isInput(const ScriptCommand& command);
    void touch(eng::TouchPhase phase, double x, double y) const;
    void finishCommand();

    Script script_;
    ScriptHost& host_;
    double interval_;
    size_t index_ = 0;
    long step_ = 0;  // frames already given to the current command
    int finger_ = 0; // the finger touch lines use (`finger N`)
};
