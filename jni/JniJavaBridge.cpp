/*
 * Turns the bridge's calls into static Java method calls, looking up class and method by name each
 * time. callStatic and callStaticWithText differ only in the signature and the text pointer they
 * hand to callStaticMethod, which picks the kind of JNI call from that pointer. Opening an address
 * takes another path, through the engine's Device.
 */
#include "JniJavaBridge.h"

#include "JniEnvironment.h"

#include "engine/platform/Platform.h"

namespace {
// The return type is part of the lookup: a Java method with the same name but a void return would
// not be found.
constexpr const char* kNoArgumentSignature = "()Lcom/orvane/wellbogame/Wellbo;";
constexpr const char* kTextSignature = "(Ljava/lang/String;)V";
}  // namespace

bool JniJavaBridge::callStaticMethod(const char* className, const char* method,
                                     const char* signature, const std::string* textArg) {
    JNIEnv* env = JniEnvironment::env();
    if (!env) {
        eng::logWarning("JNI: no Java VM for %s.%s", className, method);
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls) {
        JniEnvironment::clearException(env, className);
        eng::logWarning("JNI: class %s not found, %s skipped", className, method);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (!id) {
        JniEnvironment::clearException(env, method);
        eng::logWarning("JNI: %s.%s%s not found, skipped", className, method, signature);
        env->DeleteLocalRef(cls);
        return false;
    }
    // The signature has to agree with this choice: one String and void with a text, no arguments
    // and an object result without.
    if (textArg) {
        jstring arg = env->NewStringUTF(textArg->c_str());
        // With no string the Java call is left out; the exception NewStringUTF left pending is
        // cleared below, so the result is false.
        if (arg) {
            env->CallStaticVoidMethod(cls, id, arg);
            env->DeleteLocalRef(arg);
        }
    } else {
        jobject result = env->CallStaticObjectMethod(cls, id);
        if (result) env->DeleteLocalRef(result);
    }
    // An exception thrown by the Java method stays on the Java side of the fence.
    const bool threw = JniEnvironment::clearException(env, method);
    env->DeleteLocalRef(cls);
    return !threw;
}

void JniJavaBridge::callStatic(const std::string& method) {
    callStaticMethod(kActivityClass, method.c_str(), kNoArgumentSignature, nullptr);
}

void JniJavaBridge::callStaticWithText(const std::string& method, const std::string& text) {
    callStaticMethod(kActivityClass, method.c_str(), kTextSignature, &text);
}

void JniJavaBridge::openAddress(const std::string& address) { eng::Device::openURL(address); }
