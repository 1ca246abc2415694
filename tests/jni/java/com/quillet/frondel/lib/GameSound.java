package com.quillet.frondel.lib;

import test.Recorder;

/**
 * The app's sound class as the native library calls it; this one records each call (with the
 * file's bare name) instead of playing, and gives effects ids counted from 1.
 */
public final class GameSound {
    private static int nextId = 1;

    private GameSound() {}

    private static String name(String path) {
        int slash = path.lastIndexOf('/');
        return slash < 0 ? path : path.substring(slash + 1);
    }

    public static void preloadEffect(String path) { Recorder.sound("preloadEffect:" + name(path)); }
    public static void playMusic(String path, boolean loop) { Recorder.sound("playMusic:" + name(path) + ":" + loop); }
    public static void stopMusic() { Recorder.sound("stopMusic"); }
    public static void pauseMusic() { Recorder.sound("pauseMusic"); }
    public static void resumeMusic() { Recorder.sound("resumeMusic"); }
    public static void setMusicVolume(float volume) { Recorder.sound("setMusicVolume:" + volume); }

    public static synchronized int playEffect(String path, boolean loop) {
        Recorder.sound("playEffect:" + name(path) + ":" + loop);
        return nextId++;
    }

    public static void stopEffect(int id) { Recorder.sound("stopEffect:" + id); }
    public static void pauseEffect(int id) { Recorder.sound("pauseEffect:" + id); }
    public static void resumeEffect(int id) { Recorder.sound("resumeEffect:" + id); }
    public static void stopAllEffects() { Recorder.sound("stopAllEffects"); }
    public static void pauseAllEffects() { Recorder.sound("pauseAllEffects"); }
    public static void resumeAllEffects() { Recorder.sound("resumeAllEffects"); }
    public static void setEffectsVolume(float volume) { Recorder.sound("setEffectsVolume:" + volume); }
}
