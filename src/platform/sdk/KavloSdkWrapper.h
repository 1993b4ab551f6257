// The native face of the publisher's account and payment SDK. Requests go straight to the Java side. Its answers
// arrive on any thread, wait in a queue, and fire their events on the UI thread, one per frame. The player's state
// listens to logins, logouts and payments from the start. The first use has to be on the UI thread.
#pragma once

#include "data/KavloUser.h"
#include "engine/core/Updatable.h"
#include "korvlib/events/Event.h"
#include "platform/java/Java.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>

enum class _sdkMessageType {
    LoginComplete = 0,
    LoginCancel = 1,
    Logout = 2,
    PaySuccess = 3,
    PayFailed = 4,
    PayCancel = 5,
    PayParseJsonError = 6,
    Update = 7,
};

struct SDKMessage {
    _sdkMessageType type{};
    Data::KavloUser user;
    std::string text;
    bool flag = false;
};

class KavloSdkWrapper : public engine::Updatable, public Korvlib::EventTarget {
public:
    static KavloSdkWrapper& sharedKavloSdkWrapper();

    // Reads one of the SDK's user objects. Null is nobody.
    static Data::KavloUser readUser(const java::ObjectRef& user);

    KavloSdkWrapper();

    void login();

    // With nobody logged in, fires onLogout at once.
    void logout();

    // With nobody logged in, logs in first and pays when the player's record has arrived. A cancelled login or a
    // logout abandons that payment.
    void pay(int product);

    void checkUpdate(bool flag);
    Data::KavloUser getUser() const;

    // The only operation that any thread may use.
    void raiseEvent(SDKMessage message);

    void update(float seconds) override;

    Korvlib::Event<Data::KavloUser> onLogin;
    Korvlib::Event<bool> onLoginCancel;
    Korvlib::Event<bool> onLogout;
    Korvlib::Event<std::string> onPaySuccess; // Both with a text for the player.
    Korvlib::Event<std::string> onPayFailed;
    Korvlib::Event<bool> onPayCancel;
    Korvlib::Event<bool> onPayParseJsonError;
    Korvlib::Event<bool> onUpdate; // Whether there is one.

private:
    std::optional<SDKMessage> takeMessage();
    void deliver(const SDKMessage& message);

    void onLoginBeforePaySlot();
    void stopWaitingToPay();

    int m_product = 0;
    std::mutex m_mutex;
    std::deque<SDKMessage> m_messages;
};
