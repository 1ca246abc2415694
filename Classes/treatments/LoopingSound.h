#pragma once
// One looping sound effect a scene keeps by its id: the cotton rubbing, the syringe press.
//
// start() stops the effect it holds before it starts the new one, so a scene that starts its
// loop again (every pick of the cotton, every touch on the plunger) never piles up loops on a
// mixer with few channels. The flag says whether the loop is heard right now (started or
// resumed, and not paused or stopped since); pause and resume act only when it changes.

#include <string>

class LoopingSound {
public:
    explicit LoopingSound(std::string file) : file_(std::move(file)) {}

    // Stops the held effect and starts the file looping; `paused` pauses it at once (the
    // scene resumes it when the rubbing starts).
    void start(bool paused = false);
    // Starts the loop unless it is already heard.
    void startIfSilent();
    void pause();
    void resume();
    void stop();
    // Replaces the held effect by an id started elsewhere (stopped by the next stop()).
    void adopt(unsigned id);

    unsigned id() const { return id_; }
    bool isHeard() const { return heard_; }
    const std::string& file() const { return file_; }

private:
    std::string file_;
    unsigned id_ = 0;
    bool heard_ = false;
};
