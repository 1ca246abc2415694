package test;

import com.quillet.frondel.jni.AndroidJNI;
import com.quillet.frondel.lib.GameRenderer;

/**
 * Drives the native library the way the app does and prints what happened, one report per
 * line ("CALLS a,b", "STATE {...}", "SOUNDS a,b", and with a GL surface "PIXELS ..."), for
 * the test to check. Arguments: the library's path, the asset folder, a fresh data folder,
 * and optionally the EGL helper library, which makes a GL surface current as the app's
 * renderer thread has one.
 */
public final class JniGameCheck {
    private static final int WIDTH = 1080;
    private static final int HEIGHT = 1920;
    private static boolean drawn;

    private JniGameCheck() {}

    private static void frame() {
        GameRenderer.nativeRender();
        if (drawn) EglSurface.swap();
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    private static void report(String step) {
        System.out.println(step + " CALLS " + Recorder.joined());
        System.out.println(step + " STATE " + GameRenderer.nativeDumpState());
        System.out.println(step + " SOUNDS " + Recorder.takeSounds());
        if (drawn) System.out.println(step + " PIXELS " + EglSurface.summary(WIDTH, HEIGHT));
    }

    private static void newSurface() {
        if (!EglSurface.create(WIDTH, HEIGHT)) {
            System.out.println("NO GL SURFACE");
            System.exit(3);
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        drawn = args.length > 3;
        if (drawn) {
            System.load(args[3]);
            newSurface();
        }
        GameRenderer.nativeConfigure(args[1], args[2], "en");
        GameRenderer.nativeInit(WIDTH, HEIGHT);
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
        while (other.isAlive()) frame();
        other.join();
        frames(1);
        report("garbage");

        GameRenderer.nativeKeyBack();
        frames(1);
        report("back");

        // The drawing context is lost and comes back: with a GL surface, the old one goes and a
        // new one is made current first. No game code runs.
        if (drawn) {
            // The title's pieces fly in once the popup has gone: let them land first.
            long until = System.nanoTime() + 3_000_000_000L;
            while (System.nanoTime() < until) frame();
            report("settled");
            EglSurface.destroy();
            newSurface();
        }
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        frames(1);
        report("reinit");

        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        frames(2);
        report("resume");

        // A finger on the title's play button (surface pixels, origin top left) where the 92 %
        // zoom report above put it: the garbage after it changed nothing.
        GameRenderer.nativeTouch(0, 0, 545f, 1250f);
        frames(1);
        GameRenderer.nativeTouch(2, 0, 545f, 1250f);
        frames(2);
        report("tap");
        if (drawn) EglSurface.destroy();
        System.out.println("DONE");
    }
}
