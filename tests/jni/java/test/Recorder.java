package test;

import java.util.ArrayList;
import java.util.List;

/**
 * The calls the native library made into the Java side, in order, from any thread: the
 * activity's calls and, apart from them, the sound class's.
 */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> sounds = new ArrayList<>();

    private Recorder() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized void sound(String call) {
        sounds.add(call);
    }

    public static synchronized String joined() {
        return String.join(",", calls);
    }

    /** The sound calls since the last time they were taken. */
    public static synchronized String takeSounds() {
        String joined = String.join(",", sounds);
        sounds.clear();
        return joined;
    }
}
