/*
 * Plays a parsed script frame by frame. Each nextFrame() call works through commands until one
 * needs a frame, the script quits or nothing is left. index_ is the current command and step_ the
 * number of frames it has already taken; stepCommand() uses step_ to choose what to deliver, and
 * returns false once the command needs no further frame. Touches, keys and tilts go to the
 * director's queue, everything else to the host.
 */
#include "ScriptPlayer.h"

#include "ScriptHost.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = ScriptCommand::Kind;

}  // namespace

// An interval that is zero, negative or NaN becomes 1/60, so framesFor() never divides by zero.
ScriptPlayer::ScriptPlayer(Script script, ScriptHost& host, double frameInterval)
    : script_(std::move(script)), host_(host), interval_(frameInterval > 0 ? frameInterval : 1.0 / 60.0) {}

int ScriptPlayer::currentLine() const { return finished() ? 0 : script_[index_].line; }

// Rounds to the nearest frame: at 1/60 s, 0.5 s is 30 frames and 0.008 s is none.
long ScriptPlayer::framesFor(double seconds) const { return std::lround(seconds / interval_); }

// The frames an input command takes, without its input.
bool ScriptPlayer::stepFrames(const ScriptCommand& c) const {
    // These counts must stay equal to those in stepCommand(), or a script's timing would shift
    // when its input is withheld: two frames for a tap, the moves plus two for a drag, one for the
    // rest.
    switch (c.kind) {
    case Kind::Tap: return step_ <= 1;
    case Kind::Drag: return step_ <= std::max(1L, framesFor(c.numbers[4])) + 1;
    default: return step_ == 0;
    }
}

void ScriptPlayer::finishCommand() {
    ++index_;
    step_ = 0;
}

ScriptPlayer::Next ScriptPlayer::nextFrame() {
    while (!finished()) {
        const ScriptCommand& command = script_[index_];
        if (command.kind == Kind::Quit) {
            // Jumping to the end makes later calls return Finished.
            index_ = script_.size();
            return Next::Quit;
        }
        if (stepCommand(command)) {
            ++step_;
            return Next::Frame;
        }
        // The loop goes straight on to the next command, so commands that take no frame run in the
        // same call as the one after them.
        finishCommand();
    }
    return Next::Finished;
}

bool ScriptPlayer::isInput(const ScriptCommand& c) {
    switch (c.kind) {
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Drag:
    case Kind::Back:
    case Kind::Tilt:
        return true;
    default:
        return false;
    }
}

void ScriptPlayer::touch(eng::TouchPhase phase, double x, double y) const {
    eng::Director::instance().queueTouch(static_cast<int>(phase), finger_,
                                         eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

bool ScriptPlayer::stepCommand(const ScriptCommand& c) {
    // Input meant for a hidden game is not queued for its return: the command takes its frames
    // and delivers nothing.
    if (isInput(c) && host_.inBackground()) {
        if (step_ == 0) eng::log("script:%d: the game is in the background; the input is not delivered", c.line);
        return stepFrames(c);
    }
    eng::Director& director = eng::Director::instance();
    const auto& n = c.numbers;
    switch (c.kind) {
    case Kind::Wait:
        // True for steps 0 to 29 of a half-second wait at 1/60 s; a wait of 0 takes no frame.
        return step_ < framesFor(n[0]);
    case Kind::Tap:
        if (step_ > 1) return false;
        // Press and release fall on separate frames.
        touch(step_ == 0 ? eng::TouchPhase::Began : eng::TouchPhase::Ended, n[0], n[1]);
        return true;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        if (step_ > 0) return false;
        touch(c.kind == Kind::Down ? eng::TouchPhase::Began
                                   : c.kind == Kind::Move ? eng::TouchPhase::Moved : eng::TouchPhase::Ended,
              n[0], n[1]);
        return true;
    case Kind::Drag: {
        // At least one move, even for 0 seconds, which also keeps the division below valid. A drag
        // of 0.05 s from x 0 to 100 at 1/60 s has 3 moves, to about 33.3, 66.7 and 100, and takes
        // 5 frames with its press and release.
        const long moves = std::max(1L, framesFor(n[4]));
        if (step_ > moves + 1) return false;
        if (step_ == 0) {
            touch(eng::TouchPhase::Began, n[0], n[1]);
        } else if (step_ <= moves) {
            const double f = static_cast<double>(step_) / static_cast<double>(moves);
            touch(eng::TouchPhase::Moved, n[0] + (n[2] - n[0]) * f, n[1] + (n[3] - n[1]) * f);
        } else {
            touch(eng::TouchPhase::Ended, n[2], n[3]);
        }
        return true;
    }
    case Kind::Back:
        if (step_ > 0) return false;
        director.queueBackKey();
        return true;
    case Kind::Tilt:
        if (step_ > 0) return false;
        director.queueAcceleration(eng::Acceleration{n[0], n[1], n[2], director.elapsedTime()});
        return true;
    case Kind::Zoom:
        if (step_ > 0) return false;
        host_.zoom(c.text);
        return true;
    case Kind::Background:
        host_.enterBackground();
        return false;
    case Kind::Foreground:
        host_.enterForeground();
        return false;
    case Kind::Shot:
        // Called between frames: after "wait 1" at 1/60 s, this runs in the call that follows the
        // 60th frame.
        host_.shot(c.text);
        return false;
    case Kind::Dump:
        host_.dump();
        return false;
    case Kind::Quit:
        return false;
    case Kind::Finger:
        // Stays in force for later touches until another finger command; the parser admits only
        // whole numbers, so the cast loses nothing.
        finger_ = static_cast<int>(n[0]);
        return false;
    }
    return false;
}
