package com.quillet.frondel.jni;

/** The zoom report into the native library. */
public final class AndroidJNI {
    private AndroidJNI() {}

    public static native void ScaleMyView(String percent);
}
