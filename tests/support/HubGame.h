#pragma once
// The booted game on a phone, one frame past the start, driven like a child would: taps on
// what is on screen, the back key, time, and the way from the title into the clinic hub.
// Node positions are turned into the window point where the finger lands.

#include "support/BootedGame.h"

namespace eng {
class Node;
}
class HelloWorld;
class LevelScreen;

// Boot options with today's daily bonus already seen.
struct HubBoot : BootOptions {
    HubBoot() { bonusSeen = true; }
};

class HubGame : public BootedGame {
public:
    explicit HubGame(const HubBoot& boot = {});

    // The running screen's main layer as that class (nullptr when another screen runs).
    HelloWorld* title() const;
    LevelScreen* hub() const;
    std::vector<std::string> scenes() const { return harness().sceneNames(); }

    // Taps the centre of the node as it shows on the window.
    void tapNode(const eng::Node* node);
    static eng::Vec2 onWindow(const eng::Node* node);
    void wait(double seconds) { harness().advance(seconds); }
    void back() { harness().back(); }

    // Title -> play -> hub, waiting until the hub's curtains have opened.
    void playToHub();
    // Taps the doctor and waits out his walk and the touch lock.
    void walkDoctor();

    size_t plays(const std::string& file) const;
};
