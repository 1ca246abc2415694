/*
 * Sets up the engine's singletons for a run without a window, then feeds them input and frames of
 * fixed length. The constructor clears what an earlier run left, then installs audio, store,
 * clock, random seed, language and log sink; the destructor releases the scenes first and then
 * takes most of these down again. Input helpers queue one event on the Director and run one frame,
 * so every gesture has a definite length in frames. As the state is global, two live harnesses
 * would overwrite each other's setup.
 */
#include "engine/testing/Harness.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/services/SettingsStore.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace eng {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh empty file in the temporary folder; SQLite takes an empty file as an empty database.
std::string makeTempStore() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/wellbo-store-XXXXXX";
    // mkstemp() replaces the X's in place, hence the writable pointer, and creates the file, which
    // reserves the name. Only the name is needed, so the descriptor is closed again.
    const int fd = mkstemp(&pattern[0]);
    if (fd < 0) {
        log("Harness: cannot make a temporary store file");
        return {};
    }
    close(fd);
    return pattern;
}

void removeStoreFiles(const std::string& path) {
    // The empty suffix stands for the database itself. Removing a file that does not exist merely
    // fails, and that is ignored.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::remove((path + suffix).c_str());
    }
}

// A node comes before its children, and children come in their stored order. With firstOnly a
// non-empty result is the stop signal through the recursion, so found must be empty at the start.
void collect(Node* node, int tag, std::vector<Node*>& found, bool firstOnly) {
    if (node->getTag() == tag) {
        found.push_back(node);
        if (firstOnly) {
            return;
        }
    }
    for (Node* child : node->getChildren()) {
        collect(child, tag, found, firstOnly);
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

}  // namespace

struct Harness::Impl {
    RecordingAudioPlayer* audio = nullptr;  // owned by AudioPlayer
    std::string storePath;
    bool ownsStore = false;
    std::vector<std::string> logLines;
};

Harness::Harness(const HarnessOptions& options) : impl_(std::make_unique<Impl>()) {
    Director& director = Director::instance();
    director.reset();
    // Drained before audio and store are exchanged, so objects freed here still meet the previous
    // ones.
    AutoreleasePool::instance().drain();

    auto audio = std::make_unique<RecordingAudioPlayer>();
    // The raw pointer is taken before the move empties the unique_ptr. It stays good until the
    // destructor installs another player.
    impl_->audio = audio.get();
    AudioPlayer::setInstance(std::move(audio));

    impl_->storePath = options.storePath;
    if (impl_->storePath.empty()) {
        impl_->storePath = makeTempStore();
        impl_->ownsStore = true;
    }
    // Opened before the log sink is installed, so messages from opening the store do not appear in
    // logLines().
    SettingsStore::instance().open(impl_->storePath);

    Clock::setFixed(options.now);
    Random::seed(options.seed);
    Device::setLanguage(options.language);
    // The sink keeps a pointer into impl_, so the destructor has to remove it before impl_ goes
    // away.
    setLogSink([lines = &impl_->logLines](const std::string& line) { lines->push_back(line); });

    director.setFrameSize(options.surface);
    if (options.designSize) {
        director.setDesignResolution(Size(768, 1024));
    }
}

Harness::~Harness() {
    Director::instance().reset();
    // Releasing may autorelease more (rarely); drain until nothing is left.
    for (int i = 0; i < 8 && AutoreleasePool::instance().size() > 0; ++i) {
        // At most eight passes, so objects that keep autoreleasing others cannot hang the
        // teardown.
        AutoreleasePool::instance().drain();
    }
    NotificationCenter::instance().clear();
    // Closing commits, so it has to come before the files are deleted.
    SettingsStore::instance().close();
    // A store path given by the caller is left on disk; only a temporary file made here is
    // removed.
    if (impl_->ownsStore && !impl_->storePath.empty()) {
        removeStoreFiles(impl_->storePath);
    }
    setLogSink(nullptr);
    Clock::useRealTime();
    Device::setLanguage("en");
    Device::setOpenURLHandler(nullptr);
    AudioPlayer::setInstance(nullptr);
}

void Harness::run(Scene* scene) { Director::instance().runWithScene(scene); }

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::instance().stepFrame(kFrame);
    }
}

// A part of a frame counts as a whole one: 0.51 s is 30.6 frames, so 31 are run. Zero seconds runs
// none.
void Harness::advance(double seconds) {
    // Whole frames, rounding a hair's breadth down so 1.0 s is exactly 60 frames.
    step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
}

// Takes two frames, and the press is held for the one in between.
void Harness::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

// Every call runs its own frame, so two fingers put down with different ids land one frame apart.
void Harness::down(float x, float y, int id) {
    Director::instance().queueTouch(static_cast<int>(TouchPhase::Began), id, Vec2(x, y));
    step();
}

void Harness::move(float x, float y, int id) {
    Director::instance().queueTouch(static_cast<int>(TouchPhase::Moved), id, Vec2(x, y));
    step();
}

void Harness::up(float x, float y, int id) {
    Director::instance().queueTouch(static_cast<int>(TouchPhase::Ended), id, Vec2(x, y));
    step();
}

// For 0.1 s there are 6 moves; from x = 0 to 60 they land on 10, 20 and so on up to 60. With the
// frames for down and up that makes 8. Zero seconds still gives one move, straight to the end
// point.
void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
    down(x1, y1);
    const int moves = std::max(1, static_cast<int>(std::lround(seconds * 60.0)));
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    up(x2, y2);
}

void Harness::back() {
    Director::instance().queueBackKey();
    step();
}

void Harness::tilt(double x, double y, double z) {
    Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    // Stamped with the time before the frame that follows is run.
    a.timestamp = Director::instance().elapsedTime();
    Director::instance().queueAcceleration(a);
    step();
}

Scene* Harness::runningScene() const { return Director::instance().getRunningScene(); }

std::vector<std::string> Harness::sceneNames() const {
    std::vector<std::string> names;
    for (Scene* scene : Director::instance().sceneStack()) {
        names.push_back(scene->mainLayerName());
    }
    return names;
}

Node* Harness::findByTag(int tag, Node* root) const {
    // Without a root the search starts at the running scene; if there is none either, the result
    // is null. The start node itself can match.
    Node* start = root ? root : runningScene();
    if (!start) {
        return nullptr;
    }
    std::vector<Node*> found;
    collect(start, tag, found, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Harness::findAllByTag(int tag, Node* root) const {
    std::vector<Node*> found;
    if (Node* start = root ? root : runningScene()) {
        collect(start, tag, found, false);
    }
    return found;
}

RecordingAudioPlayer& Harness::audio() { return *impl_->audio; }

const std::string& Harness::storePath() const { return impl_->storePath; }

std::vector<std::string>& Harness::logLines() { return impl_->logLines; }

}  // namespace eng
