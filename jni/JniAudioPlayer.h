#pragma once
// The engine's audio player on Android: every call goes to the static methods of the app's
// Java sound class, which plays music and effects with the platform's players. The library
// keeps what the game asks back (volumes, whether music plays) on its own side.
//
// Java side, "com/quillet/frondel/lib/GameSound" (static methods; a missing class or method
// is skipped with one log line, and its exception cleared):
//   void preloadEffect(String path)
//   void playMusic(String path, boolean loop)      void stopMusic()  pauseMusic()  resumeMusic()
//   void setMusicVolume(float volume)               volume 0..1
//   int  playEffect(String path, boolean loop)      the effect's id (1 .. 2^30 - 1), 0 when it
//                                                   cannot play
//   void stopEffect(int id)  pauseEffect(int id)  resumeEffect(int id)
//   void stopAllEffects()  pauseAllEffects()  resumeAllEffects()
//   void setEffectsVolume(float volume)             volume 0..1
// Paths are the asset files the library found for the game's names (the bare name when
// there is none, so the Java side stays silent). Volumes above 1.0 arrive as 1.0.
// Calls come on the renderer's thread.

#include "engine/audio/AudioPlayer.h"

#include <jni.h>

#include <map>
#include <string>

class JniAudioPlayer : public eng::AudioPlayer {
public:
    static constexpr const char* kSoundClass = "com/quillet/frondel/lib/GameSound";

    JniAudioPlayer() = default;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void preloadEffect(const std::string& file) override;

private:
    // The Java method, looked up once; nullptr (logged once) when the class or method is missing.
    jmethodID method(JNIEnv* env, const char* name, const char* signature);
    // Calls a static void / int method with the given arguments; false / 0 when it was skipped
    // or threw.
    bool callVoid(const char* name, const char* signature, const jvalue* args = nullptr);
    jint callInt(const char* name, const char* signature, const jvalue* args);
    bool callWithPath(const char* name, const char* signature, const std::string& file, jvalue second);
    void callWithId(const char* name, unsigned id);
    static std::string pathFor(const std::string& file);
    static jfloat javaVolume(float volume);

    // A global reference once found, kept for the process (no JNI call is made at exit, when
    // the virtual machine may be gone).
    jclass class_ = nullptr;
    bool classMissingLogged_ = false;
    std::map<std::string, jmethodID> methods_;
    std::map<std::string, bool> missing_;
    // Ids from here up belong to effects the Java side could not play (its own ids are small,
    // like the platform's stream ids): every call accepts them and nothing goes out.
    static constexpr unsigned kFirstSilentId = 0x40000000u;
    unsigned nextSilentId_ = kFirstSilentId;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};
