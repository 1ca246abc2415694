#pragma once
// The application object: brings the game up inside the engine and pauses / resumes it.
//
// How a host drives it (the desktop runner, the JNI glue, scenario tests):
//
//   1. Set up the engine: eng::Director::instance().setFrameSize({w, h}) with the surface size
//      in pixels, the audio player (eng::AudioPlayer::setInstance), the settings store
//      (eng::SettingsStore::instance().open), the clock and the device language, and the Java
//      side (JavaBridge::setInstance).
//   2. GameApp::instance().start()            once per process ("did finish launching"):
//      device-size table, design size 768 x 1024 exact fit, language, first-launch seeding,
//      the title (`HelloWorld`) as first scene, background music and volumes.
//   3. Drive frames with eng::Director::instance().stepFrame(dt) (1/60 s:
//      getAnimationInterval()).
//   4. GameApp::instance().enterBackground()  the app leaves the screen: the settings store
//      is flushed, frames stop, music and effects pause.  GameApp::instance().enterForeground()  frames go on, sound resumes.
//
// Rendering thread only. The zoom callback (frame/ZoomCallback.h) is the one entry that may
// come from another thread; start() hooks its hand-over into the frame loop.

class GameApp {
public:
    static GameApp& instance();

    // Finished launching: runs the start-up steps in order and returns true.
    bool start();
    bool hasStarted() const { return started_; }
    void enterBackground();
    void enterForeground();

    // Forgets a previous start, so a test can start the game again in the same process as if
    // the process were new (globals back to their initial values, the first-launch day counter
    // back to 1). The engine is reset by its own harness.
    void resetForNewProcess();

    // The background music and its volumes.
    static constexpr const char* kBackgroundMusic = "MAIN SCREEN_Background .mp3";
    static constexpr float kMusicVolume = 0.3f;
    static constexpr float kEffectsVolume = 5.0f;  // the player treats above 1.0 as full

private:
    GameApp() = default;
    void applyScreenMetrics();
    void runFirstScene();
    void startMusic();

    bool started_ = false;
};
