package test;

import java.util.ArrayList;
import java.util.List;

/** The calls the native library made into the Java side, in order, from any thread. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();

    private Recorder() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized String joined() {
        return String.join(",", calls);
    }
}
