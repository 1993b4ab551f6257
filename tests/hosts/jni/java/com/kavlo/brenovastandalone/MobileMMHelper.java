package com.kavlo.brenovastandalone;

public class MobileMMHelper {
    static void order(int userId, int price) { Probe.note("order", userId, price); }

    static native boolean isFirstPurchase();
    static native void onPaySuccess(String text);
    static native void onPayFailed(String text);
}
