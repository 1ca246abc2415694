#pragma once
// The Java side as the desktop runner plays it: every call goes to the log and to the trace
// ({"ev":"java","call":"showMore"}, with "arg" where the call has one). The full-screen
// advertisement request is only logged, never opened as an address. `getInstance` (the back
// key on the title with no popup open: the Java side would leave the app) asks the runner to
// quit: the runner checks quitRequested() after each frame, or sets a quit handler.

#include "frame/JavaBridge.h"

#include <functional>
#include <string>

class DesktopJavaBridge : public JavaBridge {
public:
    bool quitRequested() const { return quitRequested_; }
    // Called once when getInstance asks to leave (besides setting the flag).
    void setQuitHandler(std::function<void()> handler) { onQuit_ = std::move(handler); }

protected:
    void callStatic(const std::string& method) override;
    void callStaticWithText(const std::string& method, const std::string& text) override;
    void openAddress(const std::string& address) override;

private:
    void report(const std::string& call, const std::string* arg);

    bool quitRequested_ = false;
    std::function<void()> onQuit_;
};
