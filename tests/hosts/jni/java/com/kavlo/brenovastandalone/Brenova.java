package com.kavlo.brenovastandalone;

public class Brenova {
    static void showShareLayer(String text, String image) { Probe.note("showShareLayer", text, image); }
    static void share(int channel, String text, String image) { Probe.note("share", channel, text, image); }
    static Object getJavaActivity() { return Probe.watch(new Brenova()); }

    void openWebView(String url) { Probe.note("openWebView", url); }
    void closeWebView() { Probe.note("closeWebView"); }
    void openWebViewInSystemBrowser(String url) { Probe.note("openWebViewInSystemBrowser", url); }
}
