package com.quillet.frondel.lib;

/** The renderer's native methods. */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeConfigure(String assetDir, String dataDir, String language);
    public static native void nativeInit(int width, int height);
    public static native void nativeOnSurfaceChanged(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeKeyBack();
    public static native void nativeTouch(int phase, int id, float x, float y);
    public static native void nativeAccelerometer(float x, float y, float z);
    public static native String nativeDumpState();
}
