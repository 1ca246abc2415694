/*
 * Sets up the process-wide engine services for one run and takes them down again. install() runs
 * its steps in a fixed order and stops at the first that fails, with the reason in error; the
 * audio and Java steps have no failure result. Headless runs get constants where a window run
 * reads the environment, the real clock or the time of day. What was set up is remembered in the
 * members, so uninstall() can undo a partial installation as well as a full one.
 */
#include "RunnerPlatform.h"

#include "CommandLine.h"
#include "DesktopJavaBridge.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/audio/TracingAudioPlayer.h"
#include "engine/audio/sdl_mixer/SdlMixerAudioPlayer.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/services/SettingsStore.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// "de_DE.UTF-8" -> "de"; "C" or nothing -> "en".
std::string languageFromEnvironment() {
    // The first variable that is set and not empty decides, even when its value is unusable:
    // LC_ALL=C with LANG=de_DE gives "en", because the loop breaks before it reaches LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string text(value);
        // The third character must end the language code, so "de@euro" gives "de" while "deu"
        // falls through to "en". The casts matter because isalpha is undefined for negative char
        // values.
        if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
            std::isalpha(static_cast<unsigned char>(text[1])) && (text.size() == 2 || text[2] == '_' || text[2] == '.' || text[2] == '@')) {
            return {static_cast<char>(std::tolower(static_cast<unsigned char>(text[0]))),
                    static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])))};
        }
        break;
    }
    return "en";
}

}  // namespace

RunnerPlatform::~RunnerPlatform() { uninstall(); }

bool RunnerPlatform::install(const RunnerOptions& options, std::string& error) {
    // Set before the first step, so that uninstall() still cleans up after a step that failed.
    installed_ = true;
    if (!installFiles(options, error)) return false;
    if (!installDevice(options, error)) return false;
    if (!installStore(options, error)) return false;
    installAudio(options);
    installJavaSide();
    return true;
}

bool RunnerPlatform::installFiles(const RunnerOptions& options, std::string& error) {
    eng::FileUtils& files = eng::FileUtils::instance();
    if (!options.assetDir.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options.assetDir, ec)) {
            error = "asset folder \"" + options.assetDir + "\" not found";
            return false;
        }
        // Existing search paths are replaced only once the folder is known to exist; without an
        // asset folder option they stay as they were.
        files.clearSearchPaths();
        files.addSearchPath(options.assetDir);
    }
#ifdef WELLBO_DEMO_DIR
    files.addSearchPath(WELLBO_DEMO_DIR);  // the demo's own small files, after the game's
#endif
    return true;
}

bool RunnerPlatform::installDevice(const RunnerOptions& options, std::string& error) {
    std::string language = options.language;
    if (language.empty()) language = options.headless ? "en" : languageFromEnvironment();
    eng::Device::setLanguage(language);
    eng::Device::setOpenURLHandler([](const std::string& url) { eng::log("open address: %s", url.c_str()); });

    std::string now = options.now;
    if (now.empty() && options.headless) now = RunnerOptions::kHeadlessNow;
    if (now.empty()) {
        eng::Clock::useRealTime();
    } else if (!eng::Clock::setFixed(now)) {
        // The option check takes only what the clock takes; never fall back to real time.
        error = "the clock cannot start at \"" + now + "\"";
        return false;
    }
    // The optional is tested, not its value, so an explicit seed of 0 is honoured.
    seed_ = options.seed ? *options.seed : options.headless ? 1 : static_cast<uint64_t>(std::time(nullptr));
    eng::Random::seed(seed_);
    return true;
}

bool RunnerPlatform::installStore(const RunnerOptions& options, std::string& error) {
    std::error_code ec;
    if (options.tempData) {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern then
        // holds the real folder name.
        std::string pattern = (fs::path(CommandLine::tempDataParent()) / "wellbo-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary data folder";
            return false;
        }
        tempDir_ = dataDir_ = pattern;
    } else {
        dataDir_ = options.dataDir.empty() ? CommandLine::defaultDataDir() : options.dataDir;
        // The result of this call is not what decides: the check below accepts a folder that
        // already existed and refuses a path that is a plain file.
        fs::create_directories(dataDir_, ec);
        if (!fs::is_directory(dataDir_, ec)) {
            error = "cannot make the data folder \"" + dataDir_ + "\"";
            return false;
        }
    }
    eng::FileUtils::instance().setWritablePath(dataDir_);
    // The store logs its own trouble and falls back to memory; the run goes on either way.
    eng::SettingsStore::instance().open((fs::path(dataDir_) / kStoreFile).string());
    return true;
}

void RunnerPlatform::installAudio(const RunnerOptions& options) {
    std::unique_ptr<eng::AudioPlayer> player;
    if (!options.headless) {
        auto mixer = std::make_unique<eng::SdlMixerAudioPlayer>();
        // A mixer that did not open is dropped here and the silent player takes its place, so a
        // missing sound device does not stop the run.
        if (mixer->isOpen()) player = std::move(mixer);
    }
    if (!player) player = std::make_unique<eng::SilentAudioPlayer>();
    // The decorator costs nothing without a trace sink, so it is always there.
    eng::AudioPlayer::setInstance(std::make_unique<eng::TracingAudioPlayer>(std::move(player)));
}

void RunnerPlatform::installJavaSide() {
    auto bridge = std::make_unique<DesktopJavaBridge>();
    // The raw pointer is taken before ownership moves away; it stays usable until uninstall()
    // clears it.
    bridge_ = bridge.get();
    JavaBridge::setInstance(std::move(bridge));
}

void RunnerPlatform::uninstall() {
    if (!installed_) return;
    installed_ = false;
    // The store's file lies in the data folder, so it is closed before a temporary folder is
    // deleted.
    eng::SettingsStore::instance().close();
    eng::AudioPlayer::setInstance(nullptr);
    JavaBridge::setInstance(nullptr);
    bridge_ = nullptr;
    eng::Device::setOpenURLHandler(nullptr);
    if (!tempDir_.empty()) {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters because the
        // destructor runs this too.
        fs::remove_all(tempDir_, ec);
        tempDir_.clear();
    }
}
