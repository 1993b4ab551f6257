package com.kavlo.brenovastandalone;

public class VibrateHelper {
    static void vibrate(int milliseconds) { Probe.note("vibrate", milliseconds); }
    static void cancel() { Probe.note("cancel"); }
}
