// The JVM test's stand-in for the app's GL surface: a small native library that makes an
// OpenGL ES 2 context current on the calling Java thread (Mesa's surfaceless EGL with a
// pbuffer), destroys it to imitate a lost context, and reads its pixels back.
//
// Java side: test.EglSurface, static native boolean create(int width, int height),
// static native void destroy(), static native void swap(), static native byte[] readPixels()
// (R, G, B, A, top row first), static native String countNames(int upTo).

#include "engine/render/gles2/egl/EglOffscreen.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

namespace {
std::unique_ptr<eng::EglOffscreen> current;
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_test_EglSurface_create(JNIEnv*, jclass, jint width, jint height) {
    current.reset();
    current = eng::EglOffscreen::create(width, height);
    return current ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_test_EglSurface_destroy(JNIEnv*, jclass) { current.reset(); }

// A pbuffer has no buffers to swap; waiting for the frame keeps the driver from queueing
// frames without end, as a real swap would.
JNIEXPORT void JNICALL Java_test_EglSurface_swap(JNIEnv*, jclass) {
    if (current) glFinish();
}

JNIEXPORT jbyteArray JNICALL Java_test_EglSurface_readPixels(JNIEnv* env, jclass) {
    if (!current) return nullptr;
    const int w = current->width();
    const int h = current->height();
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<size_t>(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    jbyteArray result = env->NewByteArray(static_cast<jsize>(bottomUp.size()));
    if (!result) return nullptr;
    for (int y = 0; y < h; ++y) {
        env->SetByteArrayRegion(result, static_cast<jsize>(static_cast<size_t>(y) * row), static_cast<jsize>(row),
                                reinterpret_cast<const jbyte*>(bottomUp.data() + static_cast<size_t>(h - 1 - y) * row));
    }
    return result;
}

// Counts the GL objects of the current context by asking for every name up to `upTo`: what
// the library leaves behind in a context shows up here.
JNIEXPORT jstring JNICALL Java_test_EglSurface_countNames(JNIEnv* env, jclass, jint upTo) {
    int textures = 0, buffers = 0, programs = 0, shaders = 0;
    for (GLuint name = 1; name <= static_cast<GLuint>(upTo); ++name) {
        textures += glIsTexture(name) == GL_TRUE;
        buffers += glIsBuffer(name) == GL_TRUE;
        programs += glIsProgram(name) == GL_TRUE;
        shaders += glIsShader(name) == GL_TRUE;
    }
    const std::string text = "textures=" + std::to_string(textures) + " buffers=" + std::to_string(buffers) +
                             " programs=" + std::to_string(programs) + " shaders=" + std::to_string(shaders);
    return env->NewStringUTF(text.c_str());
}

}  // extern "C"
