#pragma once
// The platform's sound players on Android: static methods of the app's Java sound class,
// called through JNI on the renderer's thread. The engine's PlatformAudioPlayer drives it.
//
// "com/quillet/frondel/lib/GameSound" (a missing class or method is skipped with one log
// line, and its exception cleared; a Java exception thrown by a method is cleared too):
//   void preloadEffect(String path)
//   void playMusic(String path, boolean loop)      void stopMusic()  pauseMusic()  resumeMusic()
//   void setMusicVolume(float volume)               volume 0..1
//   int  playEffect(String path, boolean loop)      the effect's id (1 .. 2^30 - 1), 0 when it
//                                                   cannot play
//   void stopEffect(int id)  pauseEffect(int id)  resumeEffect(int id)
//   void stopAllEffects()  pauseAllEffects()  resumeAllEffects()
//   void setEffectsVolume(float volume)             volume 0..1

#include "engine/audio/PlatformSound.h"

#include <jni.h>

#include <map>
#include <string>

class JniSound : public eng::PlatformSound {
public:
    static constexpr const char* kSoundClass = "com/quillet/frondel/lib/GameSound";

    void preloadEffect(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& path, bool loop) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    // The Java method, looked up once; nullptr (logged once) when the class or method is missing.
    jmethodID method(JNIEnv* env, const char* name, const char* signature);
    // A static void / int method with these arguments; false / 0 when skipped or it threw.
    bool callVoid(const char* name, const char* signature, const jvalue* args = nullptr);
    jint callInt(const char* name, const char* signature, const jvalue* args);
    // The same with a path first (a Java string made for the call).
    bool callWithPath(const char* name, const char* signature, const std::string& path, const jvalue* second);
    jint callIntWithPath(const char* name, const char* signature, const std::string& path, const jvalue* second);
    void callWithInt(const char* name, jint value);
    void callWithFloat(const char* name, jfloat value);

    // A global reference once found, kept for the process (no JNI call is made at exit, when
    // the virtual machine may be gone).
    jclass class_ = nullptr;
    bool classMissingLogged_ = false;
    std::map<std::string, jmethodID> methods_;
    std::map<std::string, bool> missing_;
};
