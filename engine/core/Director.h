#pragma once
// Owns the scene stack and the frame loop.
//
// Each frame: deliver queued input and HTTP completions, run timers, actions and updates,
// release the frame's autoreleased objects, draw (when the renderer wants a picture).
// The design size is fixed with the exact-fit policy: the design area is stretched over the
// whole surface, each axis on its own.

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ActionManager;
class AccelerometerDispatcher;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director& instance();
    // Ends every scene and resets the director to its first state (tests and shutdown).
    void reset();

    // --- scenes -----------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Replaces the running scene; with fadeSeconds > 0 through a fade to black and back
    // (input is blocked while the fade runs). The replaced scene's timers and actions, and
    // those of all its children, stop at the call; under a fade it is still drawn.
    void replaceScene(Scene* scene, float fadeSeconds = 0.0f);
    // As replaceScene, and every scene paused beneath the running one ends with it, so
    // `scene` is then the only scene on the stack.
    void replaceAllScenes(Scene* scene, float fadeSeconds = 0.0f);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const;
    // Bottom to top, the running scene last.
    const std::vector<Scene*>& sceneStack() const { return stack_; }
    bool isFading() const;

    // Called after each scene change with "run", "replace", "push" or "pop" and the scene that
    // runs from then on. Changes asked for during a frame take effect after its actions ran
    // (so no handler's scene goes away under it); runWithScene on an empty stack is immediate.
    void setSceneObserver(std::function<void(const std::string& op, Scene* scene)> observer);
    // Run once at the end of a frame in which a scene left the stack (replaced, popped, or
    // dropped beneath a replaceAllScenes; under a fade, when the fade ends), after the frame's
    // autoreleased objects were released: the moment caches can let go of what no scene on the
    // stack holds any more. One hook; nullptr removes it. reset() removes it too.
    void setSceneEndHook(std::function<void()> hook);

    // --- sizes ------------------------------------------------------------------------------
    // The surface size in pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    // Fixes the design size with exact fit (width and height scaled independently).
    void setDesignResolution(const Size& points);
    // The design size once set, otherwise the surface size.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    // Surface pixels (origin top left, y down) to design points (origin lower left, y up).
    // The sizes change on the frame loop's thread only; readers on other threads go through
    // queueSurfaceTouch, which reads them under the input lock.
    Vec2 surfaceToDesign(const Vec2& pixels) const;
    Vec2 designToSurface(const Vec2& points) const;

    // --- frame loop -------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Runs one frame of dt seconds. Does nothing while stopped.
    void stepFrame(float dt);
    // Background: frames stop advancing; foreground: they go on.
    void stopAnimation() { stopped_ = true; }
    void startAnimation() { stopped_ = false; }
    bool isAnimationStopped() const { return stopped_; }
    // Seconds of frames run since the last reset.
    double elapsedTime() const { return elapsed_; }
    unsigned long frameCount() const { return frames_; }

    // Hooks run at the start of each frame (before input) — the HTTP client's completions.
    void addFrameStartHook(std::function<void()> hook);

    // --- input (queued, delivered at the next frame's start) --------------------------------
    // Any thread may queue input (a phone's UI thread sends touches while the GL thread draws);
    // the queue is handed over under a lock and each frame delivers what arrived before it, in
    // arrival order.
    // A point that is not a number is dropped (with a log line); one far off the screen is
    // pulled in to one screen's size past the edge (clampToReach).
    void queueTouch(int phase /* TouchPhase */, int id, const Vec2& designPoint);
    // A touch in surface pixels (origin top left), mapped with the surface size of the moment
    // it arrives.
    void queueSurfaceTouch(int phase /* TouchPhase */, int id, const Vec2& pixels);
    void queueBackKey();
    // Readings that are not numbers are dropped; each axis is held to a phone sensor's range
    // (kMaxAcceleration g).
    void queueAcceleration(const Acceleration& acceleration);
    Vec2 clampToReach(const Vec2& designPoint) const;
    static constexpr double kMaxAcceleration = 16.0;

    // --- subsystems -------------------------------------------------------------------------
    Scheduler& scheduler();
    ActionManager& actionManager();
    TouchDispatcher& touchDispatcher();
    KeypadDispatcher& keypadDispatcher();
    AccelerometerDispatcher& accelerometerDispatcher();

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }
    // Draws the running scene now (the headless renderer asks for this on a screenshot).
    void drawScene();

    // The drawing order counter handed to menus for topmost-first touch checks.
    unsigned long nextDrawOrder() { return ++drawOrder_; }

private:
    Director();
    ~Director();

    void applySceneChanges();
    void applyReplace(Scene* scene, float fadeSeconds);
    void dropScenesBelowTheRunningOne();
    void applyPush(Scene* scene);
    void applyPop();
    void advanceFade(float dt);
    // Pauses the timers and actions of a node and everything under it.
    void freezeTree(Node* node);
    void finishFade();
    void deliverInput();
    struct InputEvent;
    void queueEvent(const InputEvent& event);
    // Checks and clamps a touch; false (with a log line) when it is dropped. Callers hold the
    // input lock.
    bool makeTouchEvent(int phase, int id, const Vec2& designPoint, InputEvent& event) const;
    void notify(const char* op, Scene* scene);
    // A scene was released from the stack (or the fade): the hook runs at the frame's end.
    void sceneEnded();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<Scene*> stack_;  // retained
    Size frameSize_{768, 1024};
    Size designSize_;
    bool hasDesign_ = false;
    double animationInterval_ = 1.0 / 60.0;
    bool stopped_ = false;
    double elapsed_ = 0;
    unsigned long frames_ = 0;
    unsigned long drawOrder_ = 0;
    Renderer* renderer_ = nullptr;
};

}  // namespace eng
