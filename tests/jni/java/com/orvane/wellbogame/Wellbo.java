package com.orvane.wellbogame;

import test.Recorder;

/** The activity's static methods as the native library calls them; each records its call. */
public class Wellbo {
    public static Wellbo showMore() { Recorder.record("showMore"); return null; }
    public static Wellbo hideMore() { Recorder.record("hideMore"); return null; }
    public static Wellbo mainScreenTrue() { Recorder.record("mainScreenTrue"); return null; }
    public static Wellbo mainScreenFalse() { Recorder.record("mainScreenFalse"); return null; }
    public static Wellbo getInstance() { Recorder.record("getInstance"); return null; }
    public static void call_multilang(String language) { Recorder.record("call_multilang:" + language); }
}
