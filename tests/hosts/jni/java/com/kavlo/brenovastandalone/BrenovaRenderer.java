package com.kavlo.brenovastandalone;

// The renderer's entry points; src/hosts/jni/Renderer.cpp says what each is for.
public class BrenovaRenderer {
    static native void nativeSetPaths(String assetFolder, String dataFolder, String settingsFile);
    static native void nativeInit(int width, int height);
    static native boolean nativeRender(float seconds);
    static native void nativeTouchBegan(int finger, float x, float y);
    static native void nativeTouchMoved(int finger, float x, float y);
    static native void nativeTouchEnded(int finger, float x, float y);
    static native void nativeTouchCancelled(int finger);
    static native void nativeBackKey();
    static native void nativeOnPause();
    static native void nativeOnResume();
    static native void nativeShutDown();
}
