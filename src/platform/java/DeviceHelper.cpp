/*
 * Asks the Java side anew on each call, through java::callStatic(), and keeps nothing; with no
 * side connected the answers are empty.
 */
#include "platform/java/DeviceHelper.h"

#include "platform/java/Methods.h"

std::string DeviceHelperJni::getResolution() {
    return java::callStatic<std::string>(java::device::kGetResolution);
}

// Also what Utils::DeviceHelper::getDeviceId() returns.
std::string DeviceHelperJni::getDevicesName() {
    return java::callStatic<std::string>(java::device::kGetDevicesName);
}

std::string DeviceHelperJni::getConnectType() {
    return java::callStatic<std::string>(java::device::kGetConnectType);
}

std::string DeviceHelperJni::getOSVersion() {
    return java::callStatic<std::string>(java::device::kGetOSVersion);
}

// Utils::DeviceHelper::getOSVersion() returns this one, not the getOSVersion() above.
std::string DeviceHelperJni::getOSVersionName() {
    return java::callStatic<std::string>(java::device::kGetOSVersionName);
}

std::string DeviceHelperJni::getGameVersionName() {
    return java::callStatic<std::string>(java::device::kGetGameVersionName);
}
