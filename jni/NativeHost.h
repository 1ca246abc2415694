#pragma once
// What the Java renderer's native methods do, apart from JNI itself.
//
//   configure(assets, data, language)  before the first init: asset folder, writable folder for
//                                      the settings store, device language (two letters)
//   init(w, h)      first call: surface size, Java side, store, then GameApp start;
//                   later calls (drawing context re-created): reload textures and post
//                   "event_come_to_foreground"; no game code runs
//   render()        one frame of the measured time since the last one
//   pause/resume    GameApp background / foreground
//   backKey, touch, accelerate   input queued for the next frame
//
// All on the renderer's thread, except that configure() may come from the activity before
// the renderer starts.

#include <string>

class NativeHost {
public:
    static NativeHost& instance();

    void configure(const std::string& assetDir, const std::string& dataDir,
                   const std::string& language);
    void init(int width, int height);
    void render();
    void pause();
    void resume();
    void backKey();
    void touch(int phase, int id, float xPixels, float yPixels);
    void accelerate(float x, float y, float z);
    // {"globals":{...},"store":{...}} for checks and bug reports.
    std::string stateJson() const;

    bool started() const { return started_; }
    static constexpr const char* kForegroundEvent = "event_come_to_foreground";

private:
    NativeHost() = default;
    void openStore();
    void reloadDrawingState();

    std::string assetDir_;
    std::string dataDir_;
    bool started_ = false;
    double lastFrameSeconds_ = -1;
};
