// The library's JNI entry points.
//
// Java side (our own classes):
//   com.quillet.frondel.lib.GameRenderer   static native methods the renderer calls on its
//                                          drawing thread: nativeInit(int, int),
//                                          nativeOnSurfaceChanged(int, int), nativeRender(),
//                                          nativeOnPause(), nativeOnResume(),
//                                          nativeConfigure(String assets, String data,
//                                          String language), nativeDumpState() -> String;
//                                          and from any thread: nativeKeyBack(),
//                                          nativeTouch(int phase, int id, float x, float y),
//                                          nativeAccelerometer(float, float, float)
//   com.quillet.frondel.jni.AndroidJNI     static native ScaleMyView(String), any thread

#include "JniEnvironment.h"
#include "NativeHost.h"

#include "frame/ZoomCallback.h"

#include "engine/platform/Platform.h"
#include "engine/platform/logcat/LogcatLogSink.h"

#include <jni.h>

#include <memory>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Android drops a process's stderr: the log goes to logcat, tag "Wellbo".
    eng::setLogOutput(std::make_unique<eng::LogcatLogSink>());
    JniEnvironment::setVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeConfigure(
    JNIEnv* env, jclass, jstring assetDir, jstring dataDir, jstring language) {
    NativeHost::instance().configure(JniEnvironment::text(env, assetDir),
                                     JniEnvironment::text(env, dataDir),
                                     JniEnvironment::text(env, language));
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeInit(JNIEnv*, jclass,
                                                                            jint width,
                                                                            jint height) {
    NativeHost::instance().init(width, height);
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeOnSurfaceChanged(
    JNIEnv*, jclass, jint width, jint height) {
    NativeHost::instance().surfaceChanged(width, height);
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeRender(JNIEnv*, jclass) {
    NativeHost::instance().render();
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    NativeHost::instance().pause();
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    NativeHost::instance().resume();
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeKeyBack(JNIEnv*, jclass) {
    NativeHost::instance().backKey();
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeTouch(
    JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    NativeHost::instance().touch(phase, id, x, y);
}

JNIEXPORT void JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeAccelerometer(
    JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    NativeHost::instance().accelerate(x, y, z);
}

JNIEXPORT jstring JNICALL Java_com_quillet_frondel_lib_GameRenderer_nativeDumpState(JNIEnv* env,
                                                                                   jclass) {
    return env->NewStringUTF(NativeHost::instance().stateJson().c_str());
}

// The zoom report: may come on any Java thread; handed over to the rendering thread.
JNIEXPORT void JNICALL Java_com_quillet_frondel_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                          jstring text) {
    ZoomCallback::ScaleMyView(JniEnvironment::text(env, text));
}

}  // extern "C"
