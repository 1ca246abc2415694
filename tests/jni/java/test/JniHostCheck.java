package test;

import com.quillet.frondel.lib.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;

/**
 * The renderer's life as a phone lives it, one scenario per run, printing "step KEY value"
 * lines for the test to check. Arguments: the library's path, the asset folder, a fresh data
 * folder, the scenario ("resize", "reinit" or "threads") and the EGL helper library.
 *
 * resize:  a new surface size through nativeOnSurfaceChanged, then a tap where the play
 *          button is drawn at that size.
 * reinit:  nativeInit again and again in the same living context (a new surface, the same
 *          context), counting the GL names it holds; the last one at a new size.
 * threads: touches, back keys and tilts sent from several Java threads while frames render.
 */
public final class JniHostCheck {
    private static final int WIDTH = 1080;
    private static final int HEIGHT = 1920;
    // The middle of the title's play button on the 1080 x 1920 surface (surface pixels, origin
    // top left): design point (387, 339) of the runner's dump.
    private static final float PLAY_X = 544f;
    private static final float PLAY_Y = 1285f;

    // The threads scenario's sends: strokes of six touches per finger, back keys and tilts.
    private static final int STROKES = 5000;
    private static final int BACK_KEYS = 3000;

    private JniHostCheck() {}

    private static void awaitQuietly(CountDownLatch latch) {
        try {
            latch.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            GameRenderer.nativeRender();
            EglSurface.swap();
        }
    }

    private static void framesFor(double seconds) {
        long until = System.nanoTime() + (long) (seconds * 1e9);
        while (System.nanoTime() < until) frames(1);
    }

    private static void print(String step, String key, Object value) {
        System.out.println(step + " " + key + " " + value);
    }

    private static long residentKilobytes() throws Exception {
        for (String line : Files.readAllLines(Paths.get("/proc/self/status"))) {
            if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
        }
        return -1;
    }

    // Started, the first day's bonus popup closed, the title's pieces landed.
    private static void startOnTheTitle() {
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        frames(3);
        GameRenderer.nativeKeyBack();
        framesFor(3);
    }

    // Where the drawn picture lies in the pbuffer: the viewport's share and the rest's.
    private static void reportDrawnArea(String step, int width, int height) {
        print(step, "INSIDE", EglSurface.ink(WIDTH, 0, HEIGHT - height, width, HEIGHT));
        double outside = Math.max(EglSurface.ink(WIDTH, 0, 0, WIDTH, HEIGHT - height),
                                  width < WIDTH ? EglSurface.ink(WIDTH, width, 0, WIDTH, HEIGHT) : 0);
        print(step, "OUTSIDE", outside);
    }

    private static void tapPlay(String step, int width, int height) {
        float x = PLAY_X * width / WIDTH;
        float y = PLAY_Y * height / HEIGHT;
        Recorder.takeSounds();
        GameRenderer.nativeTouch(0, 0, x, y);
        frames(1);
        GameRenderer.nativeTouch(2, 0, x, y);
        frames(2);
        print(step, "SOUNDS", Recorder.takeSounds());
    }

    private static void resize() {
        startOnTheTitle();
        GameRenderer.nativeOnSurfaceChanged(720, 1280);
        frames(2);
        reportDrawnArea("resized", 720, 1280);
        tapPlay("resized", 720, 1280);
    }

    private static void reinit() throws Exception {
        startOnTheTitle();
        print("first", "NAMES", EglSurface.countNames(65536));
        print("first", "RSS_KB", residentKilobytes());
        for (int i = 0; i < 20; ++i) {
            GameRenderer.nativeInit(WIDTH, HEIGHT);
            frames(2);
        }
        print("again", "NAMES", EglSurface.countNames(65536));
        print("again", "RSS_KB", residentKilobytes());
        // A new surface of another size in the same context: the picture and the touches take it.
        GameRenderer.nativeInit(540, 960);
        frames(2);
        reportDrawnArea("smaller", 540, 960);
        tapPlay("smaller", 540, 960);
    }

    private static void threads() throws Exception {
        startOnTheTitle();
        final String before = Recorder.joined();
        Recorder.takeSounds();
        List<Thread> senders = new ArrayList<>();
        // All start at once, so their sends overlap each other and the frames.
        final CountDownLatch go = new CountDownLatch(1);
        // Three fingers stroke the empty strip under the play button, one thread each.
        for (int t = 0; t < 3; ++t) {
            final int finger = t;
            senders.add(new Thread(() -> {
                awaitQuietly(go);
                for (int stroke = 0; stroke < STROKES; ++stroke) {
                    float y = 1780f - 45f * finger;
                    GameRenderer.nativeTouch(0, finger, 300f, y);
                    for (int step = 1; step <= 4; ++step) GameRenderer.nativeTouch(1, finger, 300f + 25f * step, y);
                    GameRenderer.nativeTouch(2, finger, 400f, y);
                }
            }));
        }
        // The back key (each press on the bare title asks the Java side to leave) and tilts.
        senders.add(new Thread(() -> {
            awaitQuietly(go);
            for (int i = 0; i < BACK_KEYS; ++i) {
                GameRenderer.nativeKeyBack();
                GameRenderer.nativeAccelerometer(0.01f * (i % 7), -0.5f, 0.1f);
            }
        }));
        for (Thread sender : senders) sender.start();
        go.countDown();
        boolean alive = true;
        while (alive) {
            frames(1);
            alive = false;
            for (Thread sender : senders) alive |= sender.isAlive();
        }
        for (Thread sender : senders) sender.join();
        frames(2);
        String after = Recorder.joined();
        String added = after.startsWith(before) ? after.substring(before.length()) : "CHANGED " + after;
        int leaves = 0;
        for (String call : added.split(",")) leaves += call.equals("getInstance") ? 1 : 0;
        print("threads", "LEAVES", leaves);
        print("threads", "SOUNDS", Recorder.takeSounds());
        tapPlay("after", WIDTH, HEIGHT);
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        System.load(args[4]);
        if (!EglSurface.create(WIDTH, HEIGHT)) {
            System.out.println("NO GL SURFACE");
            System.exit(3);
        }
        GameRenderer.nativeConfigure(args[1], args[2], "en");
        switch (args[3]) {
            case "resize": resize(); break;
            case "reinit": reinit(); break;
            case "threads": threads(); break;
            default: System.out.println("unknown scenario " + args[3]); System.exit(2);
        }
        EglSurface.destroy();
        System.out.println("DONE");
    }
}
