package com.kavlo.brenovastandalone;

import com.tesmo.pay.model.User;

public class KavloSdkWrapper {
    private static boolean loggedIn;

    static void login() { Probe.note("login"); loggedIn = true; }
    static void logout() { Probe.note("logout"); loggedIn = false; }
    static void pay(int product) { Probe.note("pay", product); }
    static void update(boolean flag) { Probe.note("update", flag); }
    static User getUser() { return loggedIn ? Probe.watch(new User()) : null; }

    static native void onLoginComplete(User user);
    static native void onLoginCancel();
    static native void onLogOut();
    static native void onPayComplete(int code, String message, int amount);
    static native void onPayCancel();
    static native void onPayParseJsonError();
    static native void onUpdateYes();
    static native void onUpdateNone();
    static native void onUpdateNetError();
    static native void onUpdateError();
}
