package com.kavlo.brenovastandalone;

public class DeviceHelper {
    static String getResolution() { return "1280x720"; }
    static String getDevicesName() { return Probe.watch(new String("手机📱")); }
    static String getConnectType() { return "WIFI"; }
    static String getOSVersion() { return "19"; }
    static String getOSVersionName() { return "4.4"; }
    static String getGameVersionName() { return "1.2.3"; }
}
