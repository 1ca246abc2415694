#pragma once
// Boots the whole game the way a host does (surface size, recording Java side, GameApp start)
// on the headless harness, and drives it like a child would: taps on what is on screen, the
// back key, time. Node positions are turned into the design point where the finger lands.

#include "frame/RecordingJavaBridge.h"

#include "engine/testing/Harness.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Node;
}
class HelloWorld;
class LevelScreen;

struct HubBoot {
    eng::Size surface{1080, 1920};  // iplus 131, ScaleingRatio 0.8
    std::string now = "2026-03-10 10:00:00";
    std::string language = "en";
    std::string storePath;  // empty: a fresh store
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, bool>> bools;
    // Marks today's daily bonus as already shown, so the popup does not cover the title.
    bool bonusSeen = true;
};

class HubGame {
public:
    explicit HubGame(const HubBoot& boot = {});
    ~HubGame();

    eng::Harness& harness() { return *harness_; }
    RecordingJavaBridge& java() { return *java_; }

    // The running screen's main layer as that class (nullptr when another screen runs).
    HelloWorld* title() const;
    LevelScreen* hub() const;
    std::vector<std::string> scenes() const { return harness_->sceneNames(); }

    // Taps the centre of the node as it shows on the window.
    void tapNode(const eng::Node* node);
    static eng::Vec2 onWindow(const eng::Node* node);
    void wait(double seconds) { harness_->advance(seconds); }
    void back() { harness_->back(); }

    // Title -> play -> hub, waiting until the hub's curtains have opened.
    void playToHub();
    // Taps the doctor and waits out his walk and the touch lock.
    void walkDoctor();

    size_t plays(const std::string& file) const;
    bool logged(const std::string& part) const;

private:
    std::unique_ptr<eng::Harness> harness_;
    RecordingJavaBridge* java_ = nullptr;
};

// A settings file that outlives one boot (a restart of the game), removed at the end.
class KeptStore {
public:
    KeptStore();
    ~KeptStore();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Where the screenshots of these tests go (under the test's working folder).
std::string screenshotPath(const std::string& name);
