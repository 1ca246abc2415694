/*
 * Sends each sound request to a static Java method through one chain: the public method packs its
 * arguments, callVoid or callInt fetches the thread's environment, and method() supplies the
 * cached id. Requests with a path first pass through withPathArguments, which owns the temporary
 * Java string. A failure at any step ends as false or 0, with the Java exception cleared, so the
 * next JNI call can go ahead.
 */
#include "JniSound.h"

#include "JniEnvironment.h"

#include "engine/platform/Platform.h"

namespace {
constexpr const char* kNoArguments = "()V";
constexpr const char* kIntArgument = "(I)V";
constexpr const char* kFloatArgument = "(F)V";
constexpr const char* kPathArgument = "(Ljava/lang/String;)V";
constexpr const char* kPathAndLoop = "(Ljava/lang/String;Z)V";
constexpr const char* kPathAndLoopGivesId = "(Ljava/lang/String;Z)I";

jvalue flag(bool on) {
    jvalue v;
    v.z = on ? JNI_TRUE : JNI_FALSE;
    return v;
}

// Runs `call` with the path as a Java string for its first argument and `second` (if any) for
// its next, and deletes the string again; `failed` without a Java thread or a string.
template <class Result, class Call>
Result withPathArguments(const char* name, const std::string& path, const jvalue* second, Result failed, Call call) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return failed;
    jstring text = env->NewStringUTF(path.c_str());
    if (!text) {
        JniEnvironment::clearException(env, name);
        return failed;
    }
    jvalue args[2];
    args[0].l = text;
    // Without a second value args[1] stays unset; the signature must then take the path alone,
    // since JNI reads only as many values as it declares.
    if (second) args[1] = *second;
    const Result result = call(args);
    env->DeleteLocalRef(text);
    return result;
}
}  // namespace

jmethodID JniSound::method(JNIEnv* env, const char* name, const char* signature) {
    // Name and signature together form the key, such as "stopEffect(I)V", so overloads of one name
    // get separate entries.
    const std::string key = std::string(name) + signature;
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
    if (missing_.count(key)) return nullptr;  // logged once already
    // A missing class is not recorded in missing_, so later calls search for it again; only the
    // log line is held to one.
    if (!class_) {
        jclass local = env->FindClass(kSoundClass);
        if (!local) {
            JniEnvironment::clearException(env, kSoundClass);
            if (!classMissingLogged_) eng::logWarning("JNI: class %s not found, sounds skipped", kSoundClass);
            classMissingLogged_ = true;
            return nullptr;
        }
        // FindClass gives a local reference that ends with the current native call. The global one
        // stays valid across frames and keeps the class loaded, which the cached method ids depend
        // on.
        class_ = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    jmethodID id = env->GetStaticMethodID(class_, name, signature);
    if (!id) {
        JniEnvironment::clearException(env, name);
        eng::logWarning("JNI: %s.%s%s not found, skipped", kSoundClass, name, signature);
        missing_[key] = true;
        return nullptr;
    }
    methods_[key] = id;
    return id;
}

bool JniSound::callVoid(const char* name, const char* signature, const jvalue* args) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return false;
    jmethodID id = method(env, name, signature);
    if (!id) return false;
    // class_ is set by now, because method() returns an id only after finding the class.
    env->CallStaticVoidMethodA(class_, id, args);
    // A Java exception stays on the Java side: the game carries on in silence.
    return !JniEnvironment::clearException(env, name);
}

jint JniSound::callInt(const char* name, const char* signature, const jvalue* args) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) return 0;
    jmethodID id = method(env, name, signature);
    if (!id) return 0;
    const jint result = env->CallStaticIntMethodA(class_, id, args);
    // After an exception the returned number means nothing, so it is replaced by 0, the same
    // answer as for a skipped call.
    return JniEnvironment::clearException(env, name) ? 0 : result;
}

bool JniSound::callWithPath(const char* name, const char* signature, const std::string& path, const jvalue* second) {
    return withPathArguments(name, path, second, false,
                             [&](const jvalue* args) { return callVoid(name, signature, args); });
}

jint JniSound::callIntWithPath(const char* name, const char* signature, const std::string& path, const jvalue* second) {
    // The failure value is written jint{0} so that Result is deduced as jint from both it and the
    // lambda.
    return withPathArguments(name, path, second, jint{0},
                             [&](const jvalue* args) { return callInt(name, signature, args); });
}

void JniSound::callWithInt(const char* name, jint value) {
    jvalue arg;
    arg.i = value;
    callVoid(name, kIntArgument, &arg);
}

void JniSound::callWithFloat(const char* name, jfloat value) {
    jvalue arg;
    arg.f = value;
    callVoid(name, kFloatArgument, &arg);
}

void JniSound::preloadEffect(const std::string& path) { callWithPath("preloadEffect", kPathArgument, path, nullptr); }

// True means only that the Java method was found and returned without throwing; it does not tell
// whether music is heard.
bool JniSound::playMusic(const std::string& path, bool loop) {
    const jvalue looping = flag(loop);
    return callWithPath("playMusic", kPathAndLoop, path, &looping);
}

void JniSound::stopMusic() { callVoid("stopMusic", kNoArguments); }
void JniSound::pauseMusic() { callVoid("pauseMusic", kNoArguments); }
void JniSound::resumeMusic() { callVoid("resumeMusic", kNoArguments); }
void JniSound::setMusicVolume(float volume) { callWithFloat("setMusicVolume", volume); }

// Gives 0 both when Java answers 0 and when the call could not be made, so the caller has one
// value to test.
int JniSound::playEffect(const std::string& path, bool loop) {
    const jvalue looping = flag(loop);
    return callIntWithPath("playEffect", kPathAndLoopGivesId, path, &looping);
}

void JniSound::stopEffect(int id) { callWithInt("stopEffect", id); }
void JniSound::pauseEffect(int id) { callWithInt("pauseEffect", id); }
void JniSound::resumeEffect(int id) { callWithInt("resumeEffect", id); }
void JniSound::stopAllEffects() { callVoid("stopAllEffects", kNoArguments); }
void JniSound::pauseAllEffects() { callVoid("pauseAllEffects", kNoArguments); }
void JniSound::resumeAllEffects() { callVoid("resumeAllEffects", kNoArguments); }
void JniSound::setEffectsVolume(float volume) { callWithFloat("setEffectsVolume", volume); }
