package com.kavlo.brenovastandalone;

public class ShareHelper {
    // Not static, as an app is free to declare it.
    native void onShareSuccess(int channel);
}
