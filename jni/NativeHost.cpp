#include "NativeHost.h"

#include "JniJavaBridge.h"
#include "JniSound.h"

#include "app/GameApp.h"
#include "frame/GlobalsJson.h"

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/PlatformAudioPlayer.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/services/SettingsStore.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kStoreFile = "wellbo-settings.db";

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Opens addresses through the engine's activity class on the Java side.
void openThroughActivity(const std::string& address) {
    JniJavaBridge::callStaticMethod(JniJavaBridge::kEngineActivityClass, "openURL",
                                    "(Ljava/lang/String;)V", &address);
}

}  // namespace

NativeHost& NativeHost::instance() {
    static NativeHost host;
    return host;
}

NativeHost::NativeHost() = default;

// At process exit the director may already be gone: it is not touched here, and it draws no
// more. The renderer's GL objects go with the context the app tears down.
NativeHost::~NativeHost() = default;

void NativeHost::configure(const std::string& assetDir, const std::string& dataDir,
                           const std::string& language) {
    assetDir_ = assetDir;
    dataDir_ = dataDir;
    if (!language.empty()) eng::Device::setLanguage(language);
}

void NativeHost::init(int width, int height) {
    if (started_) {
        reloadDrawingState(width, height);
        return;
    }
    eng::Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    JavaBridge::setInstance(std::make_unique<JniJavaBridge>());
    eng::AudioPlayer::setInstance(std::make_unique<eng::PlatformAudioPlayer>(std::make_unique<JniSound>()));
    installRenderer(width, height);
    eng::Device::setOpenURLHandler(&openThroughActivity);
    const std::string assets = assetDir_.empty() ? environmentOr("WELLBO_ASSET_DIR", "") : assetDir_;
    if (!assets.empty()) eng::FileUtils::instance().addSearchPath(assets);
    openStore();
    started_ = true;
    GameApp::instance().start();
}

void NativeHost::openStore() {
    const std::string folder = dataDir_.empty() ? environmentOr("WELLBO_DATA_DIR", ".") : dataDir_;
    eng::FileUtils::instance().setWritablePath(folder);
    const std::string path = folder + "/" + kStoreFile;
    if (!eng::SettingsStore::instance().open(path))
        eng::logError("JNI: settings store %s could not be opened", path.c_str());
}

// The renderer draws into whatever context the Java renderer has made current; without one
// (a host that draws nothing) the game runs undrawn.
void NativeHost::installRenderer(int width, int height) {
    renderer_ = eng::Gles2Renderer::create({static_cast<float>(width), static_cast<float>(height)});
    if (!renderer_) {
        eng::logError("JNI: no OpenGL ES 2 context: nothing will be drawn");
    }
    eng::Director::instance().setRenderer(renderer_.get());
}

// onSurfaceCreated again: either the drawing context was lost and this is a new one, or the
// surface was made again in the same context. The renderer makes its shader, buffers and the
// pictures' textures anew either way (deleting the old ones first where they still live), at
// the size given; whoever listens hears that the app is in front again. Game state stays.
void NativeHost::reloadDrawingState(int width, int height) {
    if (!renderer_) {
        installRenderer(width, height);
    } else {
        if (!renderer_->recreate()) {
            eng::Director::instance().setRenderer(nullptr);
            renderer_.reset();
        }
    }
    resize(width, height);
    eng::NotificationCenter::instance().postNotification(kForegroundEvent);
}

void NativeHost::surfaceChanged(int width, int height) {
    if (width <= 0 || height <= 0) {
        eng::logWarning("JNI: surface size %dx%d ignored", width, height);
        return;
    }
    resize(width, height);
}

// Drawing and the touches' mapping take the new size together; nothing is uploaded again.
void NativeHost::resize(int width, int height) {
    const eng::Size pixels{static_cast<float>(width), static_cast<float>(height)};
    eng::Director::instance().setFrameSize(pixels);
    if (renderer_ && width > 0 && height > 0) renderer_->setSurfaceSize(pixels);
}

void NativeHost::render() {
    if (!started_) return;
    eng::Director& director = eng::Director::instance();
    const double now = monotonicSeconds();
    const double dt = lastFrameSeconds_ < 0 ? director.getAnimationInterval() : now - lastFrameSeconds_;
    lastFrameSeconds_ = now;
    director.stepFrame(static_cast<float>(dt));
}

void NativeHost::pause() {
    if (started_) GameApp::instance().enterBackground();
}

void NativeHost::resume() {
    if (!started_) return;
    lastFrameSeconds_ = -1;  // the time in the background is not one long frame
    GameApp::instance().enterForeground();
}

void NativeHost::backKey() { eng::Director::instance().queueBackKey(); }

void NativeHost::touch(int phase, int id, float xPixels, float yPixels) {
    eng::Director::instance().queueSurfaceTouch(phase, id, {xPixels, yPixels});
}

void NativeHost::accelerate(float x, float y, float z) {
    eng::Acceleration reading;
    reading.x = x;
    reading.y = y;
    reading.z = z;
    eng::Director::instance().queueAcceleration(reading);
}

std::string NativeHost::stateJson() const {
    std::string store = "{";
    bool first = true;
    for (const eng::SettingsStore::Entry& entry : eng::SettingsStore::instance().entries()) {
        if (!first) store += ",";
        first = false;
        store += eng::Trace::quote(entry.key) + ":";
        store += entry.isBool ? (entry.value ? "true" : "false") : std::to_string(entry.value);
    }
    store += "}";
    return "{\"globals\":" + globalsAsJson() + ",\"store\":" + store + "}";
}
