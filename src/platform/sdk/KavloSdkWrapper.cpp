/*
 * Sends account and payment requests to the SDK as static Java calls and turns its later answers
 * into events. An answer enters the queue through raiseEvent; update takes out the oldest, and
 * deliver picks the event by the message's type. A payment with nobody logged in is held as
 * m_product plus a connection to the player's onPlayerInfoChanged. That connection either leads on
 * to the Java pay call or is cut by a logout, a cancelled login or a newer payment.
 */
#include "platform/sdk/KavloSdkWrapper.h"

#include "engine/core/Singleton.h"
#include "korvlib/text/StringHelper.h"
#include "platform/java/Methods.h"
#include "player/GlobalData.h"

#include <utility>

using Data::GlobalData;

KavloSdkWrapper& KavloSdkWrapper::sharedKavloSdkWrapper() {
    return engine::singleton<KavloSdkWrapper>();
}

Data::KavloUser KavloSdkWrapper::readUser(const java::ObjectRef& user) {
    return {.uid = java::call<std::string>(user, java::user::kGetUid),
            .nickName = java::call<std::string>(user, java::user::kGetNickName),
            .userName = java::call<std::string>(user, java::user::kGetUserName),
            .accessToken = java::call<std::string>(user, java::user::kGetAccessToken),
            .expiredAt = java::call<std::int64_t>(user, java::user::kGetExpiredAt),
            .loggedIn = user != nullptr};
}

KavloSdkWrapper::KavloSdkWrapper() {
    StringHelper::sharedStringHelper(); // Loaded here, so that the threads which report payments only read it.

    // These come first: the player's own logout slot changes the record, which a waiting payment takes for a login.
    onLoginCancel.connect(this, &KavloSdkWrapper::stopWaitingToPay);
    onLogout.connect(this, &KavloSdkWrapper::stopWaitingToPay);

    GlobalData* player = &GlobalData::sharedGlobalData();
    onLogin.connect(player, &GlobalData::onLoginSlot);
    onLogout.connect(player, &GlobalData::onLogoutSlot);
    onLoginCancel.connect(player, &GlobalData::onLoginCancelSlot);
    onPaySuccess.connect(player, &GlobalData::onPaySuccessSlot);
    onPayFailed.connect(player, &GlobalData::onPayFailedSlot);
    scheduleUpdate();
}

void KavloSdkWrapper::login() {
    java::callStatic(java::sdk::kLogin);
}

void KavloSdkWrapper::logout() {
    stopWaitingToPay();
    // Asks the Java side afresh, as no login state is kept here. With a user present, onLogout
    // fires only when the SDK's own answer comes through the queue.
    if (getUser().loggedIn)
        java::callStatic(java::sdk::kLogout);
    else
        onLogout.fire(false);
}

void KavloSdkWrapper::pay(int product) {
    // Stored because onLoginBeforePaySlot takes no argument and may run many frames later.
    m_product = product;
    if (getUser().loggedIn) {
        onLoginBeforePaySlot();
        return;
    }
    // Drops the connection of an earlier payment that is still waiting. After pay(3) and then
    // pay(5) without a login, one connection remains and product 5 is paid for.
    stopWaitingToPay();
    GlobalData::sharedGlobalData().onPlayerInfoChanged.connect(this, &KavloSdkWrapper::onLoginBeforePaySlot);
    login();
}

void KavloSdkWrapper::checkUpdate(bool flag) {
    java::callStatic(java::sdk::kUpdate, flag);
}

Data::KavloUser KavloSdkWrapper::getUser() const {
    return readUser(java::callStatic<java::ObjectRef>(java::sdk::kGetUser));
}

void KavloSdkWrapper::raiseEvent(SDKMessage message) {
    const std::lock_guard lock(m_mutex);
    m_messages.push_back(std::move(message));
}

void KavloSdkWrapper::update(float /*seconds*/) {
    // The lock is released before the event fires, so a listener may call raiseEvent without
    // deadlocking on the mutex. At most one message leaves the queue per call.
    if (const std::optional<SDKMessage> message = takeMessage())
        deliver(*message);
}

std::optional<SDKMessage> KavloSdkWrapper::takeMessage() {
    const std::lock_guard lock(m_mutex);
    if (m_messages.empty())
        return std::nullopt;
    SDKMessage message = std::move(m_messages.front());
    m_messages.pop_front();
    return message;
}

void KavloSdkWrapper::deliver(const SDKMessage& message) {
    switch (message.type) {
    case _sdkMessageType::LoginComplete: return onLogin.fire(message.user);
    case _sdkMessageType::LoginCancel: return onLoginCancel.fire(message.flag);
    case _sdkMessageType::Logout: return onLogout.fire(message.flag);
    case _sdkMessageType::PaySuccess: return onPaySuccess.fire(message.text);
    case _sdkMessageType::PayFailed: return onPayFailed.fire(message.text);
    case _sdkMessageType::PayCancel: return onPayCancel.fire(message.flag);
    case _sdkMessageType::PayParseJsonError: return onPayParseJsonError.fire(message.flag);
    case _sdkMessageType::Update: return onUpdate.fire(message.flag);
    }
}

void KavloSdkWrapper::onLoginBeforePaySlot() {
    // Disconnecting comes first because onPlayerInfoChanged also fires for other changes, such as
    // a new pet, and each of those would otherwise order the same product again.
    stopWaitingToPay();
    java::callStatic(java::sdk::kPay, m_product);
}

void KavloSdkWrapper::stopWaitingToPay() {
    GlobalData::sharedGlobalData().onPlayerInfoChanged.disconnect(this);
}
