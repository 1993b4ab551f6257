/*
 * Plays the Java side of the payment SDK with a scripted phone and checks what the wrapper asks of
 * it. Answers from Java are queued and delivered by the scheduler, one in each frame, so a test
 * sees their effect only after frame(). A payment without a user first asks for a login, is
 * remembered meanwhile, and goes out when the player's record changes after that login. Calls and
 * reports are taken from the phone, which empties its list, so each check covers only what
 * happened since the last.
 */
#include "platform/sdk/KavloSdkWrapper.h"

#include "engine/core/Scheduler.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"
#include "support_platform/ScriptedJava.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace answer = java::callbacks::sdk;
using testing::ElementsAre;
using testing::IsEmpty;

// The name is not ASCII and the number needs more than 32 bits, so a conversion that narrows
// either would show.
const Data::KavloUser kDuck{"42", "小鸭", "duck", "token", 1LL << 40, true};

class KavloSdkWrapperTest : public testing::Test, public Korvlib::EventTarget {
protected:
    // No time passes, but one queued answer is delivered.
    static void frame() { engine::Scheduler::shared().tick(0); }
    // The signal on which a waiting payment is sent.
    static void changePlayerRecord() { Data::GlobalData::sharedGlobalData().setPlayerInfo({}); }

    test::ScriptedJava phone;
    KavloSdkWrapper& sdk = KavloSdkWrapper::sharedKavloSdkWrapper();
};

TEST_F(KavloSdkWrapperTest, ReadsTheUserAndPaysAtOnceWhenThereIsOne) {
    EXPECT_EQ(sdk.getUser(), Data::KavloUser{});
    phone.logIn({});
    EXPECT_TRUE(sdk.getUser().loggedIn);
    phone.logIn(kDuck);
    EXPECT_EQ(sdk.getUser(), kDuck);

    sdk.pay(6);
    // Nothing may be waiting after a payment made at once, or this would send it a second time.
    changePlayerRecord();
    EXPECT_THAT(phone.takeCalls(), ElementsAre("KavloSdkWrapper.pay(6)"));
}

TEST_F(KavloSdkWrapperTest, PaysOnceForTheLastProductAfterALogin) {
    // Stands for the game server. It replies from within the call by changing the player's record,
    // which is what releases the payment.
    struct Server : Data::PlayerServices {
        void postLogin(std::uint32_t, const Data::KavloUser& account) override {
            EXPECT_EQ(account, kDuck);
            changePlayerRecord();
        }
    };
    Data::PlayerServices::install(std::make_unique<Server>());

    sdk.pay(6);
    // Replaces the product that was waiting. Each attempt asks for a login, but only the last
    // product is paid for.
    sdk.pay(30);
    answer::onLoginComplete(phone.logIn(kDuck));
    // The login answer is still in the queue here, so no payment has gone out.
    EXPECT_THAT(phone.takeCalls(), ElementsAre("KavloSdkWrapper.login()", "KavloSdkWrapper.login()"));

    frame();
    // Another change of the record must not pay again.
    changePlayerRecord();
    EXPECT_THAT(phone.takeCalls(), ElementsAre("KavloSdkWrapper.pay(30)"));
}

TEST_F(KavloSdkWrapperTest, ACancelledLoginOrALogoutAbandonsThePayment) {
    for (void (*abandon)() :
         {answer::onLoginCancel, answer::onLogOut, +[] { KavloSdkWrapper::sharedKavloSdkWrapper().logout(); }}) {
        sdk.pay(6);
        abandon();
        frame();
        // Would send the payment if it were still waiting.
        changePlayerRecord();
        EXPECT_THAT(phone.takeCalls(), ElementsAre("KavloSdkWrapper.login()"));
    }
}

TEST_F(KavloSdkWrapperTest, LogsOutThroughJavaOnlyWhenSomebodyIsLoggedIn) {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    player.setUid(7);
    // With nobody logged in there is no answer to wait for, so the id is cleared at once.
    sdk.logout();
    EXPECT_EQ(player.getUid(), 0u);
    EXPECT_THAT(phone.takeCalls(), IsEmpty());

    player.setUid(7);
    phone.logIn(kDuck);
    // With a user, Java is only asked. The id stays until the answer has come and a frame has
    // delivered it, while the report is made as soon as the answer arrives.
    sdk.logout();
    EXPECT_THAT(phone.takeCalls(), ElementsAre("KavloSdkWrapper.logout()"));
    answer::onLogOut();
    EXPECT_THAT(phone.takeReports(), ElementsAre("DCAccount::logout()"));
    EXPECT_EQ(player.getUid(), 7u);
    frame();
    EXPECT_EQ(player.getUid(), 0u);
}

TEST_F(KavloSdkWrapperTest, ThreeCodesAreAcceptedPayments) {
    std::vector<std::string> paid;
    std::vector<std::string> failed;
    sdk.onPaySuccess.connect(this, [&](const std::string& text) { paid.push_back(text); });
    sdk.onPayFailed.connect(this, [&](const std::string& text) { failed.push_back(text); });

    // 10000, 30001 and 30002 count as paid and are reported, each with the amount 6. 30003 and 0
    // share the general failure text.
    for (const int code : {10000, 30001, 30002, 30003, 0}) {
        answer::onPayComplete(code, 6);
        frame();
    }
    EXPECT_THAT(paid,
                ElementsAre(localized("pay_success"), localized("pay_status_30001"), localized("pay_status_30002")));
    EXPECT_THAT(failed, ElementsAre(localized("pay_failed"), localized("pay_failed")));
    EXPECT_EQ(phone.takeReports(),
              std::vector<std::string>(3, "DCVirtualCurrency::onChargeOnlySuccess(6, CNY, kavlo_sdk)"));
}

TEST_F(KavloSdkWrapperTest, AnswersFromManyThreadsArriveOnePerFrame) {
    constexpr int kThreads = 4;
    constexpr int kAnswersEach = 100;
    int delivered = 0;
    // Each payment queues an update while it is being delivered, so the queue must accept
    // additions from its own handlers. 400 payments thus make 800 answers, of which the 400
    // updates are counted.
    sdk.onPaySuccess.connect(this, [&] { answer::onUpdate(true); }); // A handler may queue more.
    sdk.onUpdate.connect(this, [&] { ++delivered; });

    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([] {
            for (int count = 0; count < kAnswersEach; ++count)
                answer::onPayComplete(10000, 1);
        });
    }
    // The threads may still be adding answers while frames are run. The loop ends only when none
    // has been lost, and no frame may deliver two updates.
    while (delivered < kThreads * kAnswersEach) {
        const int before = delivered;
        frame();
        ASSERT_LE(delivered, before + 1);
    }
}

} // namespace
