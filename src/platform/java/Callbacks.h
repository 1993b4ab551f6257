// Everything that the Java side can tell or ask the game, once the game has been launched. Any thread may call: what
// belongs on the UI thread is handed over to it. The JNI exports, the desktop and the tests all come in through here.
#pragma once

#include "platform/java/Java.h"

#include <string>

namespace java::callbacks {

namespace app {
void setPackageName(const std::string& name);
void exitApp();
void setAuthResult(const std::string& userId, const std::string& time);
} // namespace app

namespace billing {
bool isFirstPurchase();
void onPaySuccess(const std::string& text);
void onPayFailed(const std::string& text);
} // namespace billing

namespace sdk {
void onLoginComplete(const ObjectRef& user);
void onLoginCancel();
void onLogOut();
void onPayComplete(int code, int amount);
void onPayCancel();
void onPayParseJsonError();
void onUpdate(bool available);
} // namespace sdk

namespace share {
void onShareSuccess(int channel);
} // namespace share

} // namespace java::callbacks
