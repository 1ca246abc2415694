/*
 * Carries one run from command line to exit code. main checks the options and script before it
 * builds the object; run then sets up, starts the game or the demo, loops over frames and tears
 * down. In both loops the script player acts before the director steps, so its input belongs to
 * that frame, and it calls back into this object for zoom, background, screenshots and dumps. The
 * director holds plain pointers to renderers owned here, which is why teardown resets it before
 * freeing them.
 */
#include "RunnerApp.h"

#include "CommandLine.h"
#include "DemoScene.h"
#include "DesktopJavaBridge.h"
#include "NodeDump.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "StateDump.h"
#include "WindowSession.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/render/sdl/WindowRenderer.h"
#include "engine/services/HttpClient.h"
#include "app/GameApp.h"
#include "frame/ZoomCallback.h"
#include "app/ScreenOpener.h"
#include "minigames/MiniGameTable.h"
#include "app/TreatmentRegistry.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Headless, seconds replace a given frame count: 1.5 seconds sets the limit to 90. In a window
// both limits hold, and whichever is reached first ends the run.
RunnerApp::RunnerApp(RunnerOptions options, Script script) : options_(std::move(options)), script_(std::move(script)) {
    if (options_.frames) frameLimit_ = *options_.frames;
    // Headless seconds are frames of 1/60 s; a window counts real seconds.
    if (options_.seconds && options_.headless) frameLimit_ = std::lround(*options_.seconds / kFrameSeconds);
    // Headless with nothing to do: one second of frames.
    if (options_.headless && frameLimit_ < 0 && options_.scriptFile.empty()) frameLimit_ = 60;
}

// Normally a second call, since run has already torn down, so tearDown must stand being repeated.
RunnerApp::~RunnerApp() { tearDown(); }

bool RunnerApp::checkOpenName(const RunnerOptions& options, std::string& error) {
    // Tested before the empty name returns true, so --shop-mode without --open is checked too.
    if (options.shopMode && !ScreenOpener::isGame(options.openName)) {
        error = "--shop-mode needs --open with a mini-game";
        return false;
    }
    if (options.openName.empty()) return true;
    if (options.demo) {
        error = "--open opens a screen of the game, not of --demo";
        return false;
    }
    const std::vector<std::string> known = ScreenOpener::knownNames();
    for (const std::string& name : known) {
        if (name == options.openName) return true;
    }
    // A name found in the game's tables but not among those the opener knows gets its own message,
    // which tells an unbuilt screen from a misspelt one.
    const bool planned = TreatmentRegistry::numberOf(options.openName) != TreatmentRegistry::kNone ||
                         MiniGameTable::forClass(options.openName.c_str()) != nullptr;
    error = "--open \"" + options.openName + "\": " +
            (planned ? "that screen is not built yet" : "no screen has that name") + "; it can open:";
    for (const std::string& name : known) error += " " + name;
    return false;
}

int RunnerApp::main(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    if (!CommandLine::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "wellbo: %s\n%s", error.c_str(), CommandLine::usage().c_str());
        return ScriptParser::kBadScriptExitCode;
    }
    // Help is answered before the screen name and script are checked, so a bad one of those does
    // not hide it.
    if (options.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (!checkOpenName(options, error)) {
        std::fprintf(stderr, "wellbo: %s\n", error.c_str());
        return ScriptParser::kBadScriptExitCode;
    }
    Script script;
    if (!options.scriptFile.empty() && !ScriptParser::parseFile(options.scriptFile, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return ScriptParser::kBadScriptExitCode;
    }
    RunnerApp app(std::move(options), std::move(script));
    return app.run();
}

int RunnerApp::run() {
    std::string error;
    // A failed setUp can leave the earlier steps done, so tearDown runs on this path as well.
    if (!setUp(error)) {
        std::fprintf(stderr, "wellbo: %s\n", error.c_str());
        tearDown();
        return 1;
    }
    startGame();
    if (options_.headless) {
        runHeadless();
    } else {
        runWindow();
    }
    // Comes before the check below because it closes the trace, so a failure on the last writes
    // still counts towards the exit code.
    tearDown();
    // A run that could not write what it was asked for must not pass for a whole one.
    if (trace_.failed() || shotsNotWritten_ > 0) {
        if (shotsNotWritten_ > 0) std::fprintf(stderr, "wellbo: %d screenshot(s) not written\n", shotsNotWritten_);
        return kCouldNotWriteExitCode;
    }
    return 0;
}

// Fills error and returns false at the first step that fails, leaving what was already set up for
// tearDown to undo.
bool RunnerApp::setUp(std::string& error) {
    if (!options_.traceFile.empty() && !trace_.open(options_.traceFile, error)) return false;
    if (!platform_.install(options_, error)) return false;

    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setFrameSize(eng::Size(static_cast<float>(options_.surfaceWidth), static_cast<float>(options_.surfaceHeight)));
    director.setSceneObserver([](const std::string& op, eng::Scene* scene) {
        if (!eng::Trace::enabled() || !scene) return;
        eng::Trace::emit("\"ev\":\"scene\",\"op\":" + eng::Trace::quote(op) +
                         ",\"layer\":" + eng::Trace::quote(scene->mainLayerName()));
    });
    const eng::Size surface = director.getFrameSize();
    if (options_.headless) {
        headless_ = eng::HeadlessRenderer::create(surface);
        if (!headless_) {
            error = "cannot make the headless drawing surface";
            return false;
        }
        headless_->setDrawAlways(options_.drawAlways);
        director.setRenderer(headless_.get());
    } else {
        WindowSession::Handlers handlers;
        // The handlers capture this, which holds because the session they are given to is owned by
        // this object. Screenshots asked for from the window are numbered from 1: wellbo-1.png,
        // wellbo-2.png.
        handlers.zoom = [this](const std::string& text) { zoom(text); };
        handlers.screenshot = [this] { shot("wellbo-" + std::to_string(++shots_)); };
        window_ = WindowSession::open(surface, std::move(handlers), error);
        if (!window_) return false;
        director.setRenderer(&window_->renderer());
    }
    // A script with no command (only comments, or nothing) still ends a headless run at once.
    if (!options_.scriptFile.empty()) player_ = std::make_unique<ScriptPlayer>(script_, *this, kFrameSeconds);
    return true;
}

void RunnerApp::startGame() {
    if (options_.demo) {
        eng::Director& director = eng::Director::instance();
        director.setDesignResolution(eng::Size(768, 1024));
        director.setAnimationInterval(kFrameSeconds);
        director.runWithScene(DemoScene::scene());
        return;
    }
    // Set before the start so that zoom and background calls, and the teardown, go to the game
    // from its first moment.
    usingGame_ = true;
    GameApp::instance().start();
    // The opened screen draws from the seed itself, whatever the title drew while it was built:
    // a play script then meets the same pieces however the start-up screens change.
    if (!options_.openName.empty()) eng::Random::seed(platform_.seed());
    // A screen that fails to open is only logged; the run carries on with what start has put up.
    if (!options_.openName.empty() && !ScreenOpener::open(options_.openName, options_.shopMode)) {
        eng::log("wellbo: could not open \"%s\"", options_.openName.c_str());
    }
}

// A negative limit means none, while a limit of 0 runs no frame at all.
bool RunnerApp::frameBudgetLeft() const { return frameLimit_ < 0 || framesRun_ < frameLimit_; }

bool RunnerApp::quitRequested() const {
    return quit_ || (platform_.bridge() && platform_.bridge()->quitRequested());
}

// Runs frames back to back without waiting for the clock, until the budget, a quit or the end of
// the script.
void RunnerApp::runHeadless() {
    eng::Director& director = eng::Director::instance();
    while (frameBudgetLeft() && !quitRequested()) {
        if (player_) {
            // Asked once per frame, before the step. With a frame limit set, a finished script
            // does not stop the loop, and the remaining frames run without input.
            ScriptPlayer::Next next = player_->nextFrame();
            if (next == ScriptPlayer::Next::Quit) break;
            // Headless runs end with their script unless told to run longer.
            if (next == ScriptPlayer::Next::Finished && frameLimit_ < 0) break;
        }
        // The step is fixed whatever the frame really took, so 120 frames are two seconds of game
        // time on a slow machine too.
        director.stepFrame(static_cast<float>(kFrameSeconds));
        ++framesRun_;
    }
    // Where the script was when the game closed itself (its back key on the title, say), so a
    // tool can start it again from there.
    if (player_ && !player_->finished() && quitRequested() && !quit_) {
        eng::log("wellbo: the game closed itself at script line %d", player_->currentLine());
    }
}

// Steps by measured time. The first frame has nothing measured yet and takes 1/60 s.
void RunnerApp::runWindow() {
    eng::Director& director = eng::Director::instance();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double dt = kFrameSeconds;
    double elapsed = 0;
    const double timeLimit = options_.seconds ? *options_.seconds : -1.0;
    while (frameBudgetLeft() && !quitRequested() && (timeLimit < 0 || elapsed < timeLimit)) {
        if (!window_->pumpEvents()) break;
        // Only Quit ends the loop here: a script that finishes leaves the window open for use by
        // hand.
        if (player_ && player_->nextFrame() == ScriptPlayer::Next::Quit) break;
        director.stepFrame(static_cast<float>(dt));
        ++framesRun_;
        // Without vsync, keep to about 60 frames a second; the game gets the real delta.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(ticksPerSecond);
        // The cast drops the fraction: after 5 ms of work, 11.67 ms are left and the delay is 11.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        Uint64 now = SDL_GetPerformanceCounter();
        // Measured after the delay, so the delta covers the whole frame, work and waiting, and
        // elapsed adds up to real time.
        dt = static_cast<double>(now - last) / static_cast<double>(ticksPerSecond);
        last = now;
        elapsed += dt;
    }
}

void RunnerApp::zoom(const std::string& text) {
    if (usingGame_) {
        ZoomCallback::ScaleMyView(text);
    } else {
        eng::log("demo: zoom report \"%s\"", text.c_str());
    }
}

// The flag is set first and for both modes, as inBackground reads it. The game handles the rest
// itself; the demo has no such handler, so animation and sound are paused here.
void RunnerApp::enterBackground() {
    background_ = true;
    if (usingGame_) {
        GameApp::instance().enterBackground();
        return;
    }
    eng::Director::instance().stopAnimation();
    eng::AudioPlayer::instance().pauseBackgroundMusic();
    eng::AudioPlayer::instance().pauseAllEffects();
}

void RunnerApp::enterForeground() {
    background_ = false;
    if (usingGame_) {
        GameApp::instance().enterForeground();
        return;
    }
    eng::Director::instance().startAnimation();
    eng::AudioPlayer::instance().resumeBackgroundMusic();
    eng::AudioPlayer::instance().resumeAllEffects();
}

// Adds .png unless the name already ends in it: "title" becomes "title.png". The match is
// case-sensitive, so "a.PNG" becomes "a.PNG.png".
std::string RunnerApp::shotPath(const std::string& name) const {
    std::string file = name;
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
    return (fs::path(options_.screenshotDir) / file).string();
}

// A folder that cannot be made is only logged; the drawing is still tried, and its failure is what
// counts towards the exit code.
void RunnerApp::shot(const std::string& name) {
    std::error_code ec;
    fs::create_directories(options_.screenshotDir, ec);
    if (ec) eng::log("wellbo: cannot make the screenshot folder \"%s\": %s", options_.screenshotDir.c_str(), ec.message().c_str());
    const std::string path = shotPath(name);
    if (!drawShot(path)) {
        ++shotsNotWritten_;
        eng::log("wellbo: screenshot \"%s\" was not written", path.c_str());
        return;
    }
    eng::log("screenshot %s", path.c_str());
}

bool RunnerApp::drawShot(const std::string& path) {
    eng::Director& director = eng::Director::instance();
    if (headless_) {
        // The request has to come before the draw, which is what fills the picture; only then does
        // lastShotSaved speak of this shot.
        headless_->requestShot(path);
        director.drawScene();
        return headless_->lastShotSaved();
    }
    // The window's back buffer is gone after it is shown, so the picture is drawn again at the
    // surface's own size into memory.
    auto picture = eng::HeadlessRenderer::create(director.getFrameSize());
    if (!picture) return false;
    eng::Renderer* window = director.renderer();
    director.setRenderer(picture.get());
    picture->requestShot(path);
    director.drawScene();
    // The window's renderer goes back before picture is destroyed at the end of the function, or
    // the director would be left pointing at a freed renderer.
    director.setRenderer(window);
    return picture->lastShotSaved();
}

// Without a trace there is nowhere to write, so the tree is not even built.
void RunnerApp::dump() {
    if (eng::Trace::enabled()) eng::Trace::emit(NodeDump::eventFields(eng::Director::instance().getRunningScene()));
}

// The order matters throughout. It may run twice, so one-time steps clear their own flag.
void RunnerApp::tearDown() {
    // Read first, while the game's state still stands.
    if (options_.dumpState && stateOut_) {
        std::fprintf(stateOut_, "%s\n", StateDump::current().c_str());
        std::fflush(stateOut_);
        options_.dumpState = false;  // once
    }
    eng::Director& director = eng::Director::instance();
    // Taken off before the reset so that the reset puts no scene events in the trace.
    director.setSceneObserver(nullptr);
    director.reset();
    // What the last frame handed to the pool goes now, while the engine is still whole.
    eng::AutoreleasePool::instance().drain();
    if (usingGame_) {
        GameApp::instance().resetForNewProcess();
        usingGame_ = false;
    }
    eng::HttpClient::instance().shutdown();
    platform_.uninstall();
    // Cached textures go while the renderers and the window still exist.
    eng::TextureCache::instance().purge();
    headless_.reset();
    window_.reset();
    player_.reset();
    // Closed last, so the steps above can still write to it.
    trace_.close();
}
