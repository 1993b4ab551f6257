package com.kavlo.brenovastandalone;

import com.kavlo.quelmor.BrenovaJniHelper;
import com.tesmo.pay.model.User;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// The test's hands and eyes inside the app.
public class Probe {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    static void load(String library) { System.load(library); }
    static native void reconnect();

    static synchronized void note(String method, Object... arguments) {
        for (Object argument : arguments) {
            if (argument instanceof String)
                watch(argument);
        }
        calls.add(method + Arrays.toString(arguments));
    }

    static synchronized String takeCalls() {
        String text = String.join(" ", calls);
        calls.clear();
        return text;
    }

    static synchronized <T> T watch(T object) {
        watched.add(new WeakReference<>(object));
        return object;
    }

    // How many of the objects that crossed the bridge are still held by somebody.
    static synchronized int countSurvivors() {
        System.gc();
        watched.removeIf(reference -> reference.get() == null);
        return watched.size();
    }

    static int codePoints(String text) { return text.codePointCount(0, text.length()); }
    static String nothing() { return null; }
    static String fail() { throw new IllegalStateException(); }

    static void answerAsSdk() throws InterruptedException {
        onOwnThread(() -> {
            KavloSdkWrapper.onLoginComplete(watch(new User()));
            KavloSdkWrapper.onLoginCancel();
            KavloSdkWrapper.onLogOut();
            KavloSdkWrapper.onPayComplete(10000, "unused", 6);
            KavloSdkWrapper.onPayComplete(6, null, 10000);
            KavloSdkWrapper.onPayCancel();
            KavloSdkWrapper.onPayParseJsonError();
            KavloSdkWrapper.onUpdateYes();
            KavloSdkWrapper.onUpdateNone();
            KavloSdkWrapper.onUpdateNetError();
            KavloSdkWrapper.onUpdateError();
        });
    }

    static void answerAsOtherServices() throws InterruptedException {
        onOwnThread(() -> {
            BrenovaJniHelper.setPackageName("com.example.bath");
            BrenovaJniHelper.setAuthResult("42", "正午");
            new ShareHelper().onShareSuccess(3);
            MobileMMHelper.onPaySuccess("成功🎉");
            MobileMMHelper.onPayFailed(null);
            note("isFirstPurchase", MobileMMHelper.isFirstPurchase());
        });
    }

    static void exit() throws InterruptedException { onOwnThread(BrenovaJniHelper::exitApp); }

    private static void onOwnThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }
}
