#pragma once
// What the Java renderer's native methods do, apart from JNI itself.
//
//   configure(assets, data, language)  before the first init: asset folder, writable folder for
//                                      the settings store, device language (two letters)
//   init(w, h)      first call: surface size, Java side, sound through the Java side, the
//                   OpenGL ES 2 renderer in the current context, store, then GameApp start;
//                   later calls (a new context, or a new surface in the same one): the
//                   renderer deletes what it had in a context that still lives, rebuilds its
//                   shader, buffers and every texture, takes the size, then
//                   "event_come_to_foreground" is posted; no game code runs
//   surfaceChanged(w, h)  the surface's new size: drawing and the touches' mapping follow it
//                   from the next frame on, in the same context, nothing uploaded again
//   render()        one frame of the measured time since the last one, drawn into the
//                   current context
//   pause/resume    GameApp background / foreground
//   backKey, touch, accelerate   input queued for the next frame, from any thread
//
// All on the renderer's thread, except that configure() may come from the activity before
// the renderer starts and the input from any thread.

#include <memory>
#include <string>

namespace eng {
class Gles2Renderer;
}

class NativeHost {
public:
    static NativeHost& instance();

    void configure(const std::string& assetDir, const std::string& dataDir,
                   const std::string& language);
    void init(int width, int height);
    void surfaceChanged(int width, int height);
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

    // The renderer drawing each frame (nullptr when no GL context was current at init).
    eng::Gles2Renderer* renderer() const { return renderer_.get(); }

private:
    NativeHost();
    ~NativeHost();
    void openStore();
    void installRenderer(int width, int height);
    void reloadDrawingState(int width, int height);
    void resize(int width, int height);

    std::string assetDir_;
    std::string dataDir_;
    bool started_ = false;
    double lastFrameSeconds_ = -1;
    std::unique_ptr<eng::Gles2Renderer> renderer_;
};
