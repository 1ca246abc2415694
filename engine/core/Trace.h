#pragma once
// The run's trace: one JSON object per line, {"t":<seconds of frames>,"ev":...}.
// Engine parts report what happens (scene changes, sounds, store writes, log lines); the runner
// decides where the lines go. Nothing is formatted while no sink is set.

#include <functional>
#include <string>

namespace eng {

class Trace {
public:
    static bool enabled();
    static void setSink(std::function<void(const std::string& line)> sink);
    // `fields` is the rest of the object after "t": e.g. "\"ev\":\"flush\"".
    static void emit(const std::string& fields);
    // JSON string literal with quotes and escapes.
    static std::string quote(const std::string& text);
    // Shortest round-trip form of a number ("1.5", "800", "0.3").
    static std::string number(double value);
    // The frame time stamped on each line (the director sets it every frame; any thread reads).
    static void setTime(double seconds);
    static double time();
};

}  // namespace eng
