#pragma once
// Boots scenes on the engine without a window and drives them like a player would: frames of
// 1/60 s, touches in design points, the back key, tilts, time. Installs recording stand-ins for
// audio, a temporary settings store, a fixed clock and a seeded random source, and restores a
// clean engine when it goes away. One harness at a time.

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;
class RecordingAudioPlayer;
class Scene;

struct HarnessOptions {
    Size surface{768, 1024};              // the surface size in pixels
    std::string now = "2026-03-10 10:00:00";
    uint64_t seed = 1;
    std::string language = "en";
    std::string storePath;                // empty: a fresh temporary file
    bool designSize = true;               // fix 768 x 1024 exact fit
};

class Harness {
public:
    explicit Harness(const HarnessOptions& options = {});
    ~Harness();

    void run(Scene* scene);                // runWithScene
    void step(int frames = 1);             // frames of 1/60 s
    void advance(double seconds);          // as many frames as that takes
    void tap(float x, float y);            // down, a frame, up, a frame
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    // Down at the start, one move per frame along the line for `seconds`, up at the end.
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void back();
    void tilt(double x, double y, double z);

    Scene* runningScene() const;
    // Class names of the scenes' main layers, bottom to top.
    std::vector<std::string> sceneNames() const;
    // Depth-first search of the running scene (or `root`) by tag.
    Node* findByTag(int tag, Node* root = nullptr) const;
    std::vector<Node*> findAllByTag(int tag, Node* root = nullptr) const;
    RecordingAudioPlayer& audio();
    const std::string& storePath() const;
    std::vector<std::string>& logLines();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
