package test;

import com.quillet.frondel.jni.AndroidJNI;
import com.quillet.frondel.lib.GameRenderer;

/**
 * Drives the native library the way the app does and prints what happened, one report per
 * line ("CALLS a,b", "STATE {...}"), for the test to check. Arguments: the library's path, the
 * asset folder, a fresh data folder.
 */
public final class JniGameCheck {
    private JniGameCheck() {}

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) GameRenderer.nativeRender();
    }

    private static void report(String step) {
        System.out.println(step + " CALLS " + Recorder.joined());
        System.out.println(step + " STATE " + GameRenderer.nativeDumpState());
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        GameRenderer.nativeConfigure(args[1], args[2], "en");
        GameRenderer.nativeInit(1080, 1920);
        frames(3);
        report("start");

        AndroidJNI.ScaleMyView("92");
        frames(1);
        report("zoom92");

        // Garbage from a second Java thread while the renderer keeps drawing frames.
        Thread other = new Thread(() -> {
            for (int i = 0; i < 2000; ++i) AndroidJNI.ScaleMyView(i % 2 == 0 ? "garbage" : "");
        });
        other.start();
        while (other.isAlive()) GameRenderer.nativeRender();
        other.join();
        frames(1);
        report("garbage");

        GameRenderer.nativeKeyBack();
        frames(1);
        report("back");

        // The drawing context comes back: no game code runs.
        GameRenderer.nativeInit(1080, 1920);
        frames(1);
        report("reinit");

        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        frames(2);
        System.out.println("DONE");
    }
}
