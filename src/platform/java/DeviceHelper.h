// Facts about the device, as the Java side tells them. One that it does not know is an empty text.
#pragma once

#include <string>

class DeviceHelperJni {
public:
    static std::string getResolution();
    static std::string getDevicesName();
    static std::string getConnectType();
    static std::string getOSVersion();
    static std::string getOSVersionName();
    static std::string getGameVersionName();
};

namespace Utils {

// The same facts under the names that the servers use. They know one platform for this edition, whatever the host.
class DeviceHelper {
public:
    static int getPlatform() { return kAndroid; }
    static std::string getPlatformName() { return "Android"; }
    static std::string getDeviceId() { return DeviceHelperJni::getDevicesName(); }
    static std::string getResolution() { return DeviceHelperJni::getResolution(); }
    static std::string getOSVersion() { return DeviceHelperJni::getOSVersionName(); }
    static std::string getConnectType() { return DeviceHelperJni::getConnectType(); }
    static std::string getGameVersionName() { return DeviceHelperJni::getGameVersionName(); }

private:
    static constexpr int kAndroid = 2;
};

} // namespace Utils
