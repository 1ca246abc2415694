#include "app/GameApp.h"

#include "app/GameScreens.h"

#include "frame/CalendarDate.h"
#include "frame/DeviceMetrics.h"
#include "frame/FirstLaunch.h"
#include "frame/GameGlobals.h"
#include "frame/GameLanguage.h"
#include "frame/Navigation.h"
#include "frame/VoiceLanguage.h"
#include "frame/ZoomCallback.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/UnusedPictures.h"
#include "engine/services/SettingsStore.h"

namespace {
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
}  // namespace

GameApp& GameApp::instance() {
    static GameApp app;
    return app;
}

bool GameApp::start() {
    eng::Director& director = eng::Director::instance();
    // Zoom reports from the Java side are picked up at the start of every frame.
    ZoomCallback::installFrameHook();
    GameScreens::install();
    // A phone holds the pictures of the scenes on the stack only: those of a closed screen go.
    director.setSceneEndHook(&eng::UnusedPictures::release);

    applyScreenMetrics();
    director.setDesignResolution({kDesignWidth, kDesignHeight});
    IsIphone = 1;
    director.setAnimationInterval(1.0 / 60.0);

    LanguageID = GameLanguage::fromDevice();
    VoiceLanguage::follow();

    // Holds the moment of start-up until the pool drains at the end of the first frame.
    CalendarDate* today = CalendarDate::createWithCurrentTime();
    if (today) FirstLaunch::seedIfFirst(*today);

    runFirstScene();
    startMusic();
    started_ = true;
    return true;
}

// The surface size (the window size before the design size is set) picks the layout offset
// and the vertical squeeze from the device-size table.
void GameApp::applyScreenMetrics() {
    const eng::Size surface = eng::Director::instance().getFrameSize();
    eng::log("SCREEN SIZE %f %f", static_cast<double>(surface.width),
             static_cast<double>(surface.height));
    const DeviceMetrics metrics = DeviceMetrics::forSurface(surface.width, surface.height);
    if (metrics.galaxyLog) eng::log("TEst1 Done GALXY S4");
    iplus = metrics.iplus;
    ScaleingRatio = metrics.scaleingRatio;
    extraIplus = iplus;
}

void GameApp::runFirstScene() {
    eng::Scene* title = Navigation::newTitle();
    if (!title) {
        eng::log("GameApp: the title scene could not be built");
        return;
    }
    eng::Director::instance().runWithScene(title);
}

void GameApp::startMusic() {
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    audio.playBackgroundMusic(kBackgroundMusic, true);
    audio.setBackgroundMusicVolume(kMusicVolume);
    audio.setEffectsVolume(kEffectsVolume);
}

void GameApp::enterBackground() {
    // Android may end a backgrounded app at any moment without another frame: what the game
    // wrote since its last flush goes to the file now.
    eng::SettingsStore::instance().flush();
    eng::Director::instance().stopAnimation();
    eng::AudioPlayer::instance().pauseBackgroundMusic();
    eng::AudioPlayer::instance().pauseAllEffects();
}

void GameApp::enterForeground() {
    eng::Director::instance().startAnimation();
    eng::AudioPlayer::instance().resumeBackgroundMusic();
    eng::AudioPlayer::instance().resumeAllEffects();
}

void GameApp::resetForNewProcess() {
    started_ = false;
    resetGameGlobals();
    FirstLaunch::resetDayCounter();
}
