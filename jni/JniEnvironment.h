#pragma once
// The Java virtual machine kept at library load, and the JNI environment of the calling
// thread (attached on first use when the thread is not a Java thread).

#include <jni.h>

#include <string>

class JniEnvironment {
public:
    static void setVM(JavaVM* vm);
    static JavaVM* vm();
    // The calling thread's environment, or nullptr (no VM yet, attach failed).
    static JNIEnv* env();
    // Clears a pending Java exception; returns whether there was one (logged with `what`).
    static bool clearException(JNIEnv* env, const char* what);
    // A Java string's text ("" for null).
    static std::string text(JNIEnv* env, jstring value);
};
