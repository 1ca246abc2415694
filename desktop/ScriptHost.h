#pragma once
// What a running script asks of the runner besides touches, keys and tilts (which go straight
// to the director's input queue).

#include <string>

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void zoom(const std::string& text) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void shot(const std::string& name) = 0;
    virtual void dump() = 0;
    // While the game is in the background it gets no touch, key or tilt, as a hidden app.
    virtual bool inBackground() const { return false; }
};
