/*
 * Keeps one VM pointer for the process and turns it into a JNIEnv for whichever thread asks. setVM
 * has to run first; until then env() gives nullptr. clearException lets a caller go on using JNI
 * after a failed call, and text relies on it in the same way.
 */
#include "JniEnvironment.h"

#include "engine/platform/Platform.h"

#include <atomic>

namespace {
std::atomic<JavaVM*> storedVM{nullptr};
}  // namespace

void JniEnvironment::setVM(JavaVM* vm) { storedVM.store(vm); }

JavaVM* JniEnvironment::vm() { return storedVM.load(); }

JNIEnv* JniEnvironment::env() {
    JavaVM* machine = vm();
    if (!machine) return nullptr;
    void* found = nullptr;
    // A JNIEnv belongs to a single thread, so it is looked up on each call and not stored beside
    // the VM.
    if (machine->GetEnv(&found, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(found);
    JNIEnv* attached = nullptr;
    // The attach argument is JNIEnv** on Android's jni.h and void** on the JDK's.
#ifdef __ANDROID__
    const jint attachResult = machine->AttachCurrentThread(&attached, nullptr);
#else
    const jint attachResult = machine->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (attachResult != JNI_OK) {
        eng::logError("JNI: could not attach the thread to the Java VM");
        return nullptr;
    }
    return attached;
}

bool JniEnvironment::clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    eng::logWarning("JNI: %s failed; Java exception cleared", what);
    return true;
}

std::string JniEnvironment::text(JNIEnv* env, jstring value) {
    if (!value) return {};
    const char* chars = env->GetStringUTFChars(value, nullptr);
    if (!chars) {
        clearException(env, "reading a string");
        return {};
    }
    // Copied before the release, after which chars no longer points to valid text.
    std::string copy = chars;
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}
