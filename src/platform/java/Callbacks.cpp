/*
 * Passes what Java reports on to the game by three main routes. SDK events become an SDKMessage
 * for KavloSdkWrapper::raiseEvent(); exit, authorisation and sharing are posted to the scheduler
 * with their own copies of the data; billing results go to MobileMMWrapper::reportResult().
 * isFirstPurchase() is the one that returns an answer, straight to its caller.
 */
#include "platform/java/Callbacks.h"

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "platform/analytics/LogHelper.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "platform/sdk/MobileMMWrapper.h"
#include "platform/sdk/ShareHelper.h"
#include "platform/web/AuthResult.h"
#include "player/UserDataHelper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace java::callbacks {

namespace {

struct AcceptedPayment {
    int code;
    const char* textKey;
};

// The codes that count as paid, each with the key of its text. A code that is not listed here is
// reported as a failure.
constexpr std::array kAcceptedPayments{
    AcceptedPayment{10000, "pay_success"},
    AcceptedPayment{30001, "pay_status_30001"},
    AcceptedPayment{30002, "pay_status_30002"},
};

void queue(SDKMessage message) {
    KavloSdkWrapper::sharedKavloSdkWrapper().raiseEvent(std::move(message));
}

} // namespace

void app::setPackageName(const std::string& name) {
    engine::log::info("packageName: {}", name);
}

void app::exitApp() {
    engine::Scheduler::shared().post([] { engine::Director::shared().end(); });
}

void app::setAuthResult(const std::string& userId, const std::string& time) {
    engine::log::info("BRENOVAJNIHELPER setAuthResult: {}, {}", userId, time);
    // Captured by value, since the task can run after this function has returned and the caller's
    // strings are gone.
    engine::Scheduler::shared().post([result = AuthResult{userId, time}] {
        engine::NotificationCenter::shared().post(AuthResult::kNotification, result);
    });
}

bool billing::isFirstPurchase() {
    return !Utils::UserDataHelper::getInstance().getPurchased();
}

void billing::onPaySuccess(const std::string& text) {
    Utils::MobileMMWrapper::reportResult(Utils::MobileMMWrapper::Result::Paid, text);
}

void billing::onPayFailed(const std::string& text) {
    Utils::MobileMMWrapper::reportResult(Utils::MobileMMWrapper::Result::Failed, text);
}

void sdk::onLoginComplete(const ObjectRef& user) {
    // readUser() runs here, on the calling thread, before the message is queued.
    queue({.type = _sdkMessageType::LoginComplete, .user = KavloSdkWrapper::readUser(user)});
}

void sdk::onLoginCancel() {
    queue({.type = _sdkMessageType::LoginCancel});
}

void sdk::onLogOut() {
    queue({.type = _sdkMessageType::Logout});
    Utils::LogHelper::logout();
}

void sdk::onPayComplete(int code, int amount) {
    // Code 30001 gives PaySuccess with the text for pay_status_30001, and the amount is logged. An
    // unlisted code such as 1 gives PayFailed and returns before the log.
    const auto accepted = std::ranges::find(kAcceptedPayments, code, &AcceptedPayment::code);
    if (accepted == kAcceptedPayments.end()) {
        queue({.type = _sdkMessageType::PayFailed, .text = localized("pay_failed")});
        return;
    }
    queue({.type = _sdkMessageType::PaySuccess, .text = localized(accepted->textKey)});
    Utils::LogHelper::pay(amount);
}

void sdk::onPayCancel() {
    queue({.type = _sdkMessageType::PayCancel});
}

void sdk::onPayParseJsonError() {
    queue({.type = _sdkMessageType::PayParseJsonError});
}

void sdk::onUpdate(bool available) {
    queue({.type = _sdkMessageType::Update, .flag = available});
}

void share::onShareSuccess(int channel) {
    engine::Scheduler::shared().post([channel] { Utils::ShareHelper::shareInstance().onShareSuccess(channel); });
}

} // namespace java::callbacks
