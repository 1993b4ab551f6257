package com.kavlo.quelmor;

public class BrenovaJniHelper {
    public static native void setPackageName(String name);
    public static native void exitApp();
    public static native void setAuthResult(String userId, String time);
}
