/*
 * Turns the game's audio calls into static Java method calls made through JNI. A request passes
 * through a helper that builds its arguments, then callVoid or callInt, which get the thread's
 * environment and ask method() for the cached method id. A failed lookup or a Java exception ends
 * as false or 0, so callers need no JNI error handling. The music flags and volumes are kept here,
 * so the getters answer without asking Java.
 */
#include "JniAudioPlayer.h"

#include "JniEnvironment.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace {
constexpr const char* kNoArguments = "()V";
constexpr const char* kIdArgument = "(I)V";
constexpr const char* kVolumeArgument = "(F)V";
constexpr const char* kPathArgument = "(Ljava/lang/String;)V";
constexpr const char* kPathAndLoop = "(Ljava/lang/String;Z)V";
constexpr const char* kPathAndLoopGivesId = "(Ljava/lang/String;Z)I";
}  // namespace

// The signature is part of the key, so overloads of one name are cached apart. A missing method is
// remembered and not looked up again, while a missing class is searched for on each call and only
// its log line is held back.
jmethodID JniAudioPlayer::method(JNIEnv* env, const char* name, const char* signature) {
    const std::string key = std::string(name) + signature;
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
    if (missing_.count(key)) return nullptr;  // logged once already
    if (!class_) {
        jclass local = env->FindClass(kSoundClass);
        if (!local) {
            JniEnvironment::clearException(env, kSoundClass);
            if (!classMissingLogged_) eng::log("JNI: class %s not found, sounds skipped", kSoundClass);
            classMissingLogged_ = true;
            return nullptr;
        }
        // FindClass gives a local reference that dies when control returns to Java. The global one
        // stays valid across calls and keeps the class loaded, which the cached method ids depend
        // on.
        class_ = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    jmethodID id = env->GetStaticMethodID(class_, name, signature);
    if (!id) {
        JniEnvironment::clearException(env, name);
        eng::log("JNI: %s.%s%s not found, skipped", kSoundClass, name, signature);
        missing_[key] = true;
        return nullptr;
    }
    methods_[key] = id;
    return id;
}

bool JniAudioPlayer::callVoid(const char* name, const char* signature, const jvalue* args) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return false;
    jmethodID id = method(env, name, signature);
    if (!id) return false;
    env->CallStaticVoidMethodA(class_, id, args);
    // A Java exception stays on the Java side: the game carries on in silence.
    return !JniEnvironment::clearException(env, name);
}

jint JniAudioPlayer::callInt(const char* name, const char* signature, const jvalue* args) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return 0;
    jmethodID id = method(env, name, signature);
    if (!id) return 0;
    const jint result = env->CallStaticIntMethodA(class_, id, args);
    // After an exception the returned number means nothing, so it is replaced by 0, the same
    // answer as for a skipped call.
    return JniEnvironment::clearException(env, name) ? 0 : result;
}

// For methods that take a path and one more value; `second` must have the jvalue member set that
// the signature's second parameter names.
bool JniAudioPlayer::callWithPath(const char* name, const char* signature, const std::string& file, jvalue second) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return false;
    jstring path = env->NewStringUTF(pathFor(file).c_str());
    if (!path) {
        JniEnvironment::clearException(env, name);
        return false;
    }
    jvalue args[2];
    args[0].l = path;
    args[1] = second;
    const bool done = callVoid(name, signature, args);
    // Local references otherwise pile up until the native call returns to Java, so each path is
    // freed as soon as it is used.
    env->DeleteLocalRef(path);
    return done;
}

void JniAudioPlayer::callWithId(const char* name, unsigned id) {
    // 0 and the silent ids name no Java effect, so the call stops here. The range check also keeps
    // the cast to jint from going negative.
    if (id == 0 || id >= kFirstSilentId) return;
    jvalue arg;
    arg.i = static_cast<jint>(id);
    callVoid(name, kIdArgument, &arg);
}

std::string JniAudioPlayer::pathFor(const std::string& file) {
    const std::string found = eng::FileUtils::instance().fullPathFor(file);
    return found.empty() ? file : found;
}

jfloat JniAudioPlayer::javaVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // negative and not-a-number are silence
    return std::min(volume, 1.0f);
}

void JniAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    jvalue looping;
    looping.z = loop ? JNI_TRUE : JNI_FALSE;
    // True only when the call reached Java and did not throw. The flag then stays set until a stop
    // or another start, since Java does not report the end of a track here.
    musicPlaying_ = callWithPath("playMusic", kPathAndLoop, file, looping);
    musicPaused_ = false;
}

void JniAudioPlayer::stopBackgroundMusic() {
    callVoid("stopMusic", kNoArguments);
    musicPlaying_ = false;
    musicPaused_ = false;
}

void JniAudioPlayer::pauseBackgroundMusic() {
    callVoid("pauseMusic", kNoArguments);
    // Pausing while nothing plays leaves the paused flag false.
    musicPaused_ = musicPlaying_;
}

void JniAudioPlayer::resumeBackgroundMusic() {
    callVoid("resumeMusic", kNoArguments);
    musicPaused_ = false;
}

void JniAudioPlayer::setBackgroundMusicVolume(float volume) {
    // The getter returns the value as given, while Java gets the clamped one: 1.5 is stored as 1.5
    // and sent as 1.0.
    musicVolume_ = volume;
    jvalue arg;
    arg.f = javaVolume(volume);
    callVoid("setMusicVolume", kVolumeArgument, &arg);
}

unsigned JniAudioPlayer::playEffect(const std::string& file, bool loop) {
    JNIEnv* env = JniEnvironment::env();
    jint id = 0;
    if (env) {
        jstring path = env->NewStringUTF(pathFor(file).c_str());
        if (path) {
            jvalue args[2];
            args[0].l = path;
            args[1].z = loop ? JNI_TRUE : JNI_FALSE;
            id = callInt("playEffect", kPathAndLoopGivesId, args);
            env->DeleteLocalRef(path);
        } else {
            JniEnvironment::clearException(env, "playEffect");
        }
    }
    // Accepts 1 to 0x3FFFFFFF. A 0 from a failed call, a negative number or one in the silent
    // range falls through to a silent id.
    if (id > 0 && static_cast<unsigned>(id) < kFirstSilentId) {
        return static_cast<unsigned>(id);
    }
    // Nothing plays, but the game still gets an id that every later call accepts.
    if (nextSilentId_ < kFirstSilentId) nextSilentId_ = kFirstSilentId;  // wrapped round
    // The first effect that cannot play gets 0x40000000, the next 0x40000001, so silent ids never
    // meet the accepted Java ones.
    return nextSilentId_++;
}

void JniAudioPlayer::stopEffect(unsigned id) {
    callWithId("stopEffect", id);
}

void JniAudioPlayer::pauseEffect(unsigned id) { callWithId("pauseEffect", id); }
void JniAudioPlayer::resumeEffect(unsigned id) { callWithId("resumeEffect", id); }

void JniAudioPlayer::stopAllEffects() {
    callVoid("stopAllEffects", kNoArguments);
}

void JniAudioPlayer::pauseAllEffects() { callVoid("pauseAllEffects", kNoArguments); }
void JniAudioPlayer::resumeAllEffects() { callVoid("resumeAllEffects", kNoArguments); }

void JniAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    jvalue arg;
    arg.f = javaVolume(volume);
    callVoid("setEffectsVolume", kVolumeArgument, &arg);
}

void JniAudioPlayer::preloadEffect(const std::string& file) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return;
    jstring path = env->NewStringUTF(pathFor(file).c_str());
    if (!path) {
        JniEnvironment::clearException(env, "preloadEffect");
        return;
    }
    jvalue arg;
    arg.l = path;
    callVoid("preloadEffect", kPathArgument, &arg);
    env->DeleteLocalRef(path);
}
