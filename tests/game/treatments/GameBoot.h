#pragma once
// The whole game booted as a host does it (phone surface, recording Java side, GameApp start),
// played from the title into the clinic hub with taps on what is on screen.

#include "frame/RecordingJavaBridge.h"

#include "engine/testing/Harness.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class LevelScreen;

class GameBoot {
public:
    // Keys written into the store before the game starts.
    explicit GameBoot(const std::vector<std::pair<std::string, bool>>& bools = {}, eng::Size surface = {1080, 1920});
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    eng::Harness& harness() { return *harness_; }
    LevelScreen* hub() const;

    // Title -> play -> hub, until the curtains have opened.
    void playToHub();
    // Taps the doctor and waits out his walk to the next area.
    void walkDoctor();
    // Taps the centre of a node as it shows in the window.
    void tapNode(const eng::Node* node);
    // Taps the circle of the current area that stands for treatment `number`.
    bool tapSpot(int number);

private:
    std::unique_ptr<eng::Harness> harness_;
    RecordingJavaBridge* java_ = nullptr;  // owned by JavaBridge
};
