/*
 * Runs the game step by step over a stack of scenes, of which the top one is running. Changes of
 * scene are queued when asked for and applied in stepFrame after the timers and actions have been
 * updated, so a scene is not torn down in the middle of those updates. Input is queued under
 * inputLock, which also covers writes to the sizes, and is handed out at the start of the next
 * step. A queued scene's reference is taken at the request and moves from the pending list to the
 * stack, then with a fade to fadingOut, until the scene ends.
 */
#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Trace.h"
#include "engine/input/AccelerometerDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace eng {

// One shape for three kinds of input: phase, id and point matter only for Touch, acceleration only
// for Accel, and Back carries nothing more.
struct Director::InputEvent {
    enum class Kind { Touch, Back, Accel } kind = Kind::Back;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 point;
    Acceleration acceleration;
};

namespace {

// Pop has no scene, and fadeSeconds counts only for the two replacing kinds.
struct PendingChange {
    enum class Op { Replace, ReplaceAll, Push, Pop } op = Op::Pop;
    Scene* scene = nullptr;  // retained while pending
    float fadeSeconds = 0;
};

// Hands each targeted handler (menu) its place in drawing order, walking the tree the way
// visit() draws it. Touches can arrive before anything was drawn (headless runs draw only on
// request), so this runs before each new touch instead of relying on the last picture.
void recordDrawOrder(Node* node, Director& director) {
    if (!node->isVisible()) {
        return;
    }
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z: this loop stops at the first child that is not
    // negative, and the rest are numbered after the node. With children at -1, 0 and 2 the order
    // is the -1 child, the node itself, then 0 and 2.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        recordDrawOrder(children[i], director);
    }
    if (auto* handler = dynamic_cast<TargetedTouchHandler*>(node)) {
        handler->recordDrawOrder(director.nextDrawOrder());
    }
    for (; i < children.size(); ++i) {
        recordDrawOrder(children[i], director);
    }
}

}  // namespace

struct Director::Impl {
    Scheduler scheduler;
    ActionManager actions;
    TouchDispatcher touches;
    KeypadDispatcher keypad;
    AccelerometerDispatcher accelerometer;
    std::function<void(const std::string&, Scene*)> observer;
    std::vector<std::function<void()>> frameStartHooks;
    std::function<void()> sceneEndHook;
    bool sceneEndedThisFrame = false;
    // Input arrives on any thread: `queue` (and the sizes' writes) are guarded by inputLock.
    std::mutex inputLock;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> delivering;  // frame loop only; swapped with queue, keeps its capacity
    std::vector<PendingChange> pending;
    // Fade to black and back: the old scene shows for the first half, the new one after.
    Scene* fadingOut = nullptr;  // retained
    float fadeDuration = 0;
    float fadeElapsed = 0;
    bool fading = false;
};

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach the scheduler.
    static Director* director = new Director();
    return *director;
}

Director::Director() : impl_(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
Director::~Director() = default;

// Ends every scene still held, whether pending, fading out or on the stack (top first), and only
// then replaces Impl, because nodes being released still reach the old scheduler. Hooks, observer
// and queued input go with the old Impl, and the renderer must be set again afterwards. The input
// lock is replaced too, so no other thread may be queueing input during this call.
void Director::reset() {
    for (PendingChange& change : impl_->pending) {
        if (change.scene) {
            change.scene->release();
        }
    }
    impl_->pending.clear();
    if (impl_->fadingOut) {
        Scene* old = impl_->fadingOut;
        impl_->fadingOut = nullptr;
        if (old->isRunning()) {
            old->onExit();
        }
        old->cleanup();
        old->release();
    }
    while (!stack_.empty()) {
        Scene* scene = stack_.back();
        stack_.pop_back();
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
        scene->release();
    }
    impl_ = std::make_unique<Impl>();
    frameSize_ = Size(768, 1024);
    designSize_ = Size();
    hasDesign_ = false;
    animationInterval_ = 1.0 / 60.0;
    stopped_ = false;
    elapsed_ = 0;
    frames_ = 0;
    drawOrder_ = 0;
    renderer_ = nullptr;
    Trace::setTime(0);
}

// --- scenes -----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    // Only the very first scene is entered on the spot; with a scene running or a change waiting,
    // the call becomes an ordinary replace and takes its turn.
    if (!stack_.empty() || !impl_->pending.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    stack_.push_back(scene);
    scene->onEnter();
    notify("run", scene);
}

// Several requests in one frame are all applied in turn, so a scene replaced again before the
// frame ends is still entered and then ended.
void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) {
        return;
    }
    scene->retain();
    // From this moment on the leaving scene does nothing more: a timer due later in this very
    // frame or under the fade would otherwise act for a screen the player has already left.
    // Its input stays registered until the change applies, so a back-key press being handed
    // out right now still reaches every listener in order.
    if (Scene* leaving = getRunningScene(); leaving && leaving != scene) {
        freezeTree(leaving);
    }
    impl_->pending.push_back({PendingChange::Op::Replace, scene, fadeSeconds});
}

void Director::replaceAllScenes(Scene* scene, float fadeSeconds) {
    if (!scene) {
        return;
    }
    replaceScene(scene, fadeSeconds);
    // Works because replaceScene has just appended exactly one entry for this non-null scene;
    // anything it queued after that entry would get the wrong op.
    impl_->pending.back().op = PendingChange::Op::ReplaceAll;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    scene->retain();
    impl_->pending.push_back({PendingChange::Op::Push, scene, 0});
}

// Whether there is a scene to go back to is checked in applyPop, as changes queued earlier may
// still alter the stack.
void Director::popScene() { impl_->pending.push_back({PendingChange::Op::Pop, nullptr, 0}); }

// During a fade this is already the new scene, even while the old one is the one being drawn.
Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back(); }

bool Director::isFading() const { return impl_->fading; }

void Director::setSceneObserver(std::function<void(const std::string& op, Scene* scene)> observer) {
    impl_->observer = std::move(observer);
}

void Director::setSceneEndHook(std::function<void()> hook) { impl_->sceneEndHook = std::move(hook); }

// Only raises a flag, so several scenes ending in one frame lead to a single call of the hook.
void Director::sceneEnded() { impl_->sceneEndedThisFrame = true; }

void Director::notify(const char* op, Scene* scene) {
    if (impl_->observer) {
        impl_->observer(op, scene);
    }
}

void Director::applySceneChanges() {
    // Changes asked for by these changes' own enter handlers run in the same pass.
    while (!impl_->pending.empty()) {
        // Copied and taken off the list before it is applied, since an enter handler may append to
        // pending and move its elements.
        PendingChange change = impl_->pending.front();
        impl_->pending.erase(impl_->pending.begin());
        // fadingOut has room for one scene, so a fade still under way is cut short before the next
        // change.
        if (impl_->fading) {
            finishFade();
        }
        switch (change.op) {
        case PendingChange::Op::Replace: applyReplace(change.scene, change.fadeSeconds); break;
        case PendingChange::Op::ReplaceAll:
            dropScenesBelowTheRunningOne();
            applyReplace(change.scene, change.fadeSeconds);
            break;
        case PendingChange::Op::Push: applyPush(change.scene); break;
        case PendingChange::Op::Pop: applyPop(); break;
        }
    }
}

void Director::applyReplace(Scene* scene, float fadeSeconds) {
    // `scene` carries the reference taken when the change was asked for.
    if (stack_.empty()) {
        stack_.push_back(scene);
        scene->onEnter();
        notify("run", scene);
        return;
    }
    // Replacing a scene with itself skips the fade: it exits, is cleaned up and enters again. The
    // release then drops the stack's earlier reference, and the one from the request remains.
    Scene* old = stack_.back();
    stack_.back() = scene;
    if (fadeSeconds > 0.0f && old != scene) {
        // The old scene is only drawn under the darkening black: it has ended already.
        if (old->isRunning()) {
            old->onExit();
        }
        old->cleanup();
        // The stack's reference to the old scene passes to fadingOut and is released in
        // finishFade, which is also when the scene counts as ended.
        impl_->fadingOut = old;
        impl_->fadeDuration = fadeSeconds;
        impl_->fadeElapsed = 0;
        impl_->fading = true;
        impl_->touches.cancelAll();
        impl_->touches.setBlocked(true);
        scene->onEnter();
        notify("replace", scene);
        return;
    }
    if (old->isRunning()) {
        old->onExit();
    }
    old->cleanup();
    scene->onEnter();
    old->release();
    sceneEnded();
    notify("replace", scene);
}

// Pauses timers and actions of the tree as it stands at the call; nodes added to it later are not
// covered.
void Director::freezeTree(Node* node) {
    impl_->scheduler.pauseTarget(node);
    impl_->actions.pauseTarget(node);
    for (Node* child : node->getChildren()) {
        freezeTree(child);
    }
}

// Works from the bottom up and leaves the top scene for applyReplace. With A, B, C on the stack
// and D replacing all, A and B end here, then D takes C's place and is alone.
void Director::dropScenesBelowTheRunningOne() {
    while (stack_.size() > 1) {
        Scene* below = stack_.front();
        stack_.erase(stack_.begin());
        // Paused under a push: it left the running scene then and only needs ending.
        if (below->isRunning()) {
            below->onExit();
        }
        below->cleanup();
        below->release();
        sceneEnded();
    }
}

void Director::applyPush(Scene* scene) {
    if (!stack_.empty()) {
        // No cleanup here, unlike in a replace: the scene is entered again when the one above it
        // is popped.
        stack_.back()->onExit();  // stays on the stack, paused and not drawn
    }
    stack_.push_back(scene);
    scene->onEnter();
    notify("push", scene);
}

void Director::applyPop() {
    if (stack_.size() <= 1) {
        log("popScene: no scene under the running one; ignored");
        return;
    }
    Scene* old = stack_.back();
    stack_.pop_back();
    // The old scene is already off the stack, so getRunningScene gives the one below during its
    // exit. It exits and is cleaned up before that one enters, and its reference is held until
    // afterwards.
    old->onExit();
    old->cleanup();
    Scene* shown = stack_.back();
    shown->onEnter();
    old->release();
    sceneEnded();
    notify("pop", shown);
}

void Director::advanceFade(float dt) {
    if (!impl_->fading) {
        return;
    }
    // Called in the same step that starts the fade, so that step counts: a fade of 1 s at 0.25 s a
    // step ends in the fourth step, the starting one included.
    impl_->fadeElapsed += dt;
    if (impl_->fadeElapsed >= impl_->fadeDuration) {
        finishFade();
    }
}

// The fade state is cleared and touches are unblocked before the old scene is let go, so code run
// by its cleanup or release sees no fade. applyReplace has normally taken it through onExit
// already, hence the isRunning check.
void Director::finishFade() {
    Scene* old = impl_->fadingOut;
    impl_->fadingOut = nullptr;
    impl_->fading = false;
    impl_->touches.setBlocked(false);
    if (old) {
        if (old->isRunning()) {
            old->onExit();
        }
        old->cleanup();
        old->release();
        sceneEnded();
    }
}

// --- sizes ------------------------------------------------------------------------------------

void Director::setFrameSize(const Size& pixels) {
    // Zero, negative and NaN sizes all fail this test, which keeps the divisions by frameSize_ in
    // surfaceToDesign valid.
    if (pixels.width > 0 && pixels.height > 0) {
        std::lock_guard<std::mutex> lock(impl_->inputLock);
        frameSize_ = pixels;
    } else {
        log("setFrameSize: ignoring empty surface %gx%g", pixels.width, pixels.height);
    }
}

void Director::setDesignResolution(const Size& points) {
    if (points.width > 0 && points.height > 0) {
        std::lock_guard<std::mutex> lock(impl_->inputLock);
        designSize_ = points;
        hasDesign_ = true;
    } else {
        log("setDesignResolution: ignoring empty size %gx%g", points.width, points.height);
    }
}

// Until a design resolution is set, one point is one pixel.
Size Director::getWinSize() const { return hasDesign_ ? designSize_ : frameSize_; }

// Scales each axis on its own and flips y, since pixels count from the top and points from the
// bottom. With a 768x1024 surface and a 384x512 design, pixel (192, 256) becomes x = 192 * 384 /
// 768 = 96 and y = (1024 - 256) * 512 / 1024 = 384; designToSurface takes it back.
Vec2 Director::surfaceToDesign(const Vec2& pixels) const {
    const Size win = getWinSize();
    return {pixels.x * win.width / frameSize_.width,
            (frameSize_.height - pixels.y) * win.height / frameSize_.height};
}

Vec2 Director::designToSurface(const Vec2& points) const {
    const Size win = getWinSize();
    return {points.x * frameSize_.width / win.width,
            frameSize_.height - points.y * frameSize_.height / win.height};
}

// --- frame loop -------------------------------------------------------------------------------

void Director::stepFrame(float dt) {
    if (stopped_) {
        return;
    }
    ++frames_;
    elapsed_ += dt;
    Trace::setTime(elapsed_);
    for (size_t i = 0; i < impl_->frameStartHooks.size(); ++i) {
        impl_->frameStartHooks[i]();
    }
    // Input comes before the updates, so what it sets off can act in this same step. Scene changes
    // asked for by input, timers or actions are then applied together, before the pool is drained
    // and the picture drawn.
    deliverInput();
    impl_->scheduler.update(dt);
    impl_->actions.update(dt);
    applySceneChanges();
    advanceFade(dt);
    Clock::advance(dt);
    AutoreleasePool::instance().drain();
    if (impl_->sceneEndedThisFrame) {
        // Cleared before the hook runs, so a sceneEnded() from within it counts for the next
        // frame. The hook comes after the drain, when autoreleased objects have been let go.
        impl_->sceneEndedThisFrame = false;
        if (impl_->sceneEndHook) {
            impl_->sceneEndHook();
        }
    }
    if (renderer_ && renderer_->wantsFrame()) {
        drawScene();
    }
}

// Hooks run in the order they were added, before the frame's input, and stay until reset.
void Director::addFrameStartHook(std::function<void()> hook) {
    if (hook) {
        impl_->frameStartHooks.push_back(std::move(hook));
    }
}

void Director::queueTouch(int phase, int id, const Vec2& designPoint) {
    // Locked before the event is made, because clamping the point reads the sizes. The event is
    // pushed directly, since queueEvent would take this same non-recursive lock again.
    std::lock_guard<std::mutex> lock(impl_->inputLock);
    InputEvent event;
    if (makeTouchEvent(phase, id, designPoint, event)) {
        impl_->queue.push_back(event);
    }
}

void Director::queueSurfaceTouch(int phase, int id, const Vec2& pixels) {
    std::lock_guard<std::mutex> lock(impl_->inputLock);
    InputEvent event;
    if (makeTouchEvent(phase, id, surfaceToDesign(pixels), event)) {
        impl_->queue.push_back(event);
    }
}

bool Director::makeTouchEvent(int phase, int id, const Vec2& designPoint, InputEvent& event) const {
    // The range test needs Began to stay the first phase in the enum and Cancelled the last.
    if (phase < static_cast<int>(TouchPhase::Began) || phase > static_cast<int>(TouchPhase::Cancelled)) {
        log("queueTouch: unknown phase %d ignored", phase);
        return false;
    }
    // Tested before clamping, as std::clamp would let a NaN through. The event is filled in only
    // when the result is true.
    if (!std::isfinite(designPoint.x) || !std::isfinite(designPoint.y)) {
        log("queueTouch: a touch at a point that is not a number ignored");
        return false;
    }
    event.kind = InputEvent::Kind::Touch;
    event.phase = static_cast<TouchPhase>(phase);
    event.id = id;
    event.point = clampToReach(designPoint);
    return true;
}

void Director::queueEvent(const InputEvent& event) {
    std::lock_guard<std::mutex> lock(impl_->inputLock);
    impl_->queue.push_back(event);
}

// A finger never lands far off the screen: points beyond one screen's width or height past an
// edge are pulled in to that bound, so what follows a finger (a mouse joint, a drag) stays in
// sensible, finite numbers.
Vec2 Director::clampToReach(const Vec2& designPoint) const {
    // With a 768x1024 window and its visible origin at 0,0, x is held to -768..1536 and y to
    // -1024..2048, so a touch at x = 5000 becomes 1536.
    const Size win = getWinSize();
    const Vec2 origin = getVisibleOrigin();
    return Vec2(std::clamp(designPoint.x, origin.x - win.width, origin.x + 2 * win.width),
                std::clamp(designPoint.y, origin.y - win.height, origin.y + 2 * win.height));
}

void Director::queueBackKey() {
    InputEvent event;
    event.kind = InputEvent::Kind::Back;
    queueEvent(event);
}

void Director::queueAcceleration(const Acceleration& acceleration) {
    if (!std::isfinite(acceleration.x) || !std::isfinite(acceleration.y) || !std::isfinite(acceleration.z)) {
        log("queueAcceleration: a reading that is not a number ignored");
        return;
    }
    InputEvent event;
    event.kind = InputEvent::Kind::Accel;
    event.acceleration = acceleration;
    // Goes through pointers so that each axis of the event's own copy is clamped in place.
    for (double* axis : {&event.acceleration.x, &event.acceleration.y, &event.acceleration.z}) {
        *axis = std::clamp(*axis, -kMaxAcceleration, kMaxAcceleration);
    }
    queueEvent(event);
}

void Director::deliverInput() {
    {
        std::lock_guard<std::mutex> lock(impl_->inputLock);
        // Swapping keeps the lock short and lets handlers queue input without blocking on it; what
        // they add waits for the next step. delivering must be empty here, or its old events would
        // go back into the queue, which is why it is cleared at the end.
        impl_->delivering.swap(impl_->queue);
    }
    for (const InputEvent& event : impl_->delivering) {
        if (impl_->fading) {
            continue;  // a fade swallows all input
        }
        switch (event.kind) {
        case InputEvent::Kind::Touch:
            if (event.phase == TouchPhase::Began && getRunningScene()) {
                recordDrawOrder(getRunningScene(), *this);
            }
            impl_->touches.dispatch(event.phase, event.id, event.point);
            break;
        case InputEvent::Kind::Back: impl_->keypad.dispatchBack(); break;
        case InputEvent::Kind::Accel: impl_->accelerometer.dispatch(event.acceleration); break;
        }
    }
    impl_->delivering.clear();
}

// --- subsystems -------------------------------------------------------------------------------

Scheduler& Director::scheduler() { return impl_->scheduler; }
ActionManager& Director::actionManager() { return impl_->actions; }
TouchDispatcher& Director::touchDispatcher() { return impl_->touches; }
KeypadDispatcher& Director::keypadDispatcher() { return impl_->keypad; }
AccelerometerDispatcher& Director::accelerometerDispatcher() { return impl_->accelerometer; }

void Director::drawScene() {
    if (!renderer_) {
        return;
    }
    Renderer& renderer = *renderer_;
    // Begun and ended even without a scene, which gives a plain black picture.
    renderer.beginFrame(Color4B{0, 0, 0, 255});
    Scene* shown = getRunningScene();
    float blackness = 0.0f;
    // Black rises to full at the halfway point and falls again. At progress 0.25 the old scene
    // shows under blackness 0.5 (alpha 128), at 0.5 the new scene is fully covered, and at 0.75 it
    // shows under 0.5.
    if (impl_->fading && impl_->fadeDuration > 0.0f) {
        const float progress = std::min(1.0f, impl_->fadeElapsed / impl_->fadeDuration);
        if (progress < 0.5f) {
            shown = impl_->fadingOut;
            blackness = progress * 2.0f;
        } else {
            blackness = (1.0f - progress) * 2.0f;
        }
    }
    if (shown) {
        shown->visit(renderer, AffineTransform::identity());
    }
    if (blackness > 0.0f) {
        const auto alpha = static_cast<uint8_t>(std::min(255.0f, blackness * 255.0f + 0.5f));
        renderer.drawRect(getWinSize(), AffineTransform::identity(), Color4B{0, 0, 0, alpha});
    }
    renderer.endFrame();
}

}  // namespace eng
