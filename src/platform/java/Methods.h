// Every Java method that the game calls. An app that hosts the library provides these; the callbacks in the other
// direction are in Callbacks.h.
#pragma once

#include "platform/java/Java.h"

namespace java {

// In these JNI descriptors the parentheses hold the parameter types and the return type follows
// them. A class is written as L, its path and a semicolon, and V means void. Each descriptor has
// to match its Java method exactly, because the lookup uses it together with the name.
inline constexpr const char* kReturnsText = "()Ljava/lang/String;";
inline constexpr const char* kTakesText = "(Ljava/lang/String;)V";

namespace activity {
inline constexpr const char* kClass = "com/kavlo/brenovastandalone/Brenova";
inline constexpr Method kShowShareLayer{kClass, "showShareLayer", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Method kShare{kClass, "share", "(ILjava/lang/String;Ljava/lang/String;)V"};
// Called statically. The object it returns becomes the target of the three calls below, which go
// through java::call and not java::callStatic.
inline constexpr Method kGetJavaActivity{kClass, "getJavaActivity", "()Ljava/lang/Object;"};
// On the object that getJavaActivity returns:
inline constexpr Method kOpenWebView{kClass, "openWebView", kTakesText};
inline constexpr Method kCloseWebView{kClass, "closeWebView", "()V"};
inline constexpr Method kOpenWebViewInSystemBrowser{kClass, "openWebViewInSystemBrowser", kTakesText};
} // namespace activity

namespace billing {
// Two ints: MobileMMWrapper::order passes the user id first and the price second, and swapping
// them would still fit the descriptor.
inline constexpr Method kOrder{"com/kavlo/brenovastandalone/MobileMMHelper", "order", "(II)V"};
} // namespace billing

namespace device {
inline constexpr const char* kClass = "com/kavlo/brenovastandalone/DeviceHelper";
inline constexpr Method kGetResolution{kClass, "getResolution", kReturnsText};
inline constexpr Method kGetDevicesName{kClass, "getDevicesName", kReturnsText};
inline constexpr Method kGetConnectType{kClass, "getConnectType", kReturnsText};
inline constexpr Method kGetOSVersion{kClass, "getOSVersion", kReturnsText};
inline constexpr Method kGetOSVersionName{kClass, "getOSVersionName", kReturnsText};
inline constexpr Method kGetGameVersionName{kClass, "getGameVersionName", kReturnsText};
} // namespace device

namespace vibrator {
inline constexpr const char* kClass = "com/kavlo/brenovastandalone/VibrateHelper";
inline constexpr Method kVibrate{kClass, "vibrate", "(I)V"};
inline constexpr Method kCancel{kClass, "cancel", "()V"};
} // namespace vibrator

namespace sdk {
inline constexpr const char* kClass = "com/kavlo/brenovastandalone/KavloSdkWrapper";
inline constexpr Method kLogin{kClass, "login", "()V"};
inline constexpr Method kLogout{kClass, "logout", "()V"};
inline constexpr Method kPay{kClass, "pay", "(I)V"};
// Z is a Java boolean, matching the bool that checkUpdate passes.
inline constexpr Method kUpdate{kClass, "update", "(Z)V"};
// The return type spells out the path in user::kClass, so the two have to change together.
inline constexpr Method kGetUser{kClass, "getUser", "()Lcom/tesmo/pay/model/User;"};
} // namespace sdk

// On the SDK's user object.
namespace user {
inline constexpr const char* kClass = "com/tesmo/pay/model/User";
inline constexpr Method kGetUid{kClass, "getUid", kReturnsText};
inline constexpr Method kGetNickName{kClass, "getNickName", kReturnsText};
inline constexpr Method kGetUserName{kClass, "getUserName", kReturnsText};
inline constexpr Method kGetAccessToken{kClass, "getAccessToken", kReturnsText};
// J is a Java long of 64 bits, which is why readUser asks for a std::int64_t.
inline constexpr Method kGetExpiredAt{kClass, "getExpiredAt", "()J"};
} // namespace user

} // namespace java
