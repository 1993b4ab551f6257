/*
 * Signs the player in and keeps the account's data current, for two separate identities. The
 * online client asks the account service over HTTP, takes the player id from its JSON answer and
 * requests that player's information, which ends up in GlobalData; a player without an id is first
 * given a new one. The stand-alone client takes its id from User and raises its events even after
 * a refusal. Both store what a reply brings in their own place, so an id from one should not be
 * used for the other.
 */
#include "online/clients/LoginClients.h"

#include "engine/core/Log.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/Settings.h"
#include "korvlib/http/HttpHelper.h"
#include "korvlib/text/StringHelper.h"
#include "online/packages/AccountPackages.h"
#include "online/packages/AppPackages.h"
#include "online/packages/EconomyPackages.h"
#include "online/packages/RankPackages.h"
#include "platform/java/DeviceHelper.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "player/UserDataHelper.h"

#include <fmt/format.h>

namespace Model {

using namespace WebSocketNS;
using Utils::DeviceHelper;

namespace {

// This is the service's own value in the answer's "result" field. The two negative codes below are
// not sent by it; they are made up here to pass such answers to the failure slot.
constexpr int kLoginAccepted = 1;
constexpr int kLoginAnswerMalformed = -1;
constexpr int kLoginRefused = -2;
constexpr std::uint32_t kShortestReportedSession = 10; // Seconds.

// The id that the stand-alone client sends, from User; uid() in this file belongs to the online
// client's requests.
std::uint32_t localUid() {
    return static_cast<std::uint32_t>(Data::User::getInstance().getUid());
}

} // namespace

void UserClient::postLogin(std::uint32_t playerUid, const std::string& publisherUid, const std::string& userName,
                           const std::string& nickName, const std::string& accessToken) {
    auto* http = Korvlib::HttpHelper::create(Korvlib::Settings::shared().accountServiceUrl);
    // The helper owns this connection, and through it the client.
    http->successEvent.connect(
        this, [self = engine::Ref(this)](const Korvlib::HttpSuccessData& answer) { self->onLoginSuccessSlot(answer); });
    http->failedEvent.connect(this, &UserClient::onLoginFailedSlot);
    http->post(DeviceHelper::getGameVersionName(), "ostraoriginal",
               {{"username", userName},
                {"access_token", accessToken},
                {"device_type", std::to_string(DeviceHelper::getPlatform())},
                {"device_name", DeviceHelper::getDeviceId()},
                {"nickname", nickName},
                {"uid", std::to_string(playerUid)},
                {"uidostra", publisherUid}});
}

void UserClient::onLoginSuccessSlot(const Korvlib::HttpSuccessData& answer) {
    const Korvlib::Json json = Korvlib::Json::parse(answer.body);
    // Sorts the answer three ways. A body that does not parse fails without a message, a result of
    // 1 goes on with the id, and anything else fails with the service's message. The type is
    // checked as well, so a "result" holding the text "1" is not an acceptance.
    if (!json)
        onLoginFailedSlot({kLoginAnswerMalformed, {}});
    else if (json["result"].isInt() && json["result"].asInt() == kLoginAccepted)
        acceptedAs(json["uid"]);
    else
        onLoginFailedSlot({kLoginRefused, json["message"].asString()});
}

// An id of 0 is a player who has none; any other value but a whole number of 32 bits belongs to no player.
void UserClient::acceptedAs(const Korvlib::Json& playerUid) {
    if (playerUid.isUint() && playerUid.asUint() != 0)
        return postGetPlayerInfo(playerUid.asUint());
    engine::log::warning("The account service accepted the login for a player id of {}, which no player has",
                         playerUid ? playerUid.toString() : "none");
    // The empty message makes the failure slot show its standard text.
    onLoginFailedSlot({kLoginAnswerMalformed, {}});
}

// All login failures meet here, those of the connection as well as answers turned down above. The
// code in the failure is not looked at; the message alone decides the text, with a localized one
// in place of an empty one. The old tip is hidden first, so that the hiding does not come after
// the new tip.
void UserClient::onLoginFailedSlot(const Korvlib::HttpFailedData& failure) {
    Data::PlayerServices::shared().hideTips();
    showTips(failure.message.empty() ? localized("login_fail") : failure.message);
    KavloSdkWrapper::sharedKavloSdkWrapper().logout();
}

void UserClient::postGetPlayerInfo() {
    if (uid() != 0)
        postGetPlayerInfo(uid());
    else
        postGetNewUserId();
}

// Takes the id as a parameter because a login or a new player brings one that GlobalData need not
// hold yet.
void UserClient::postGetPlayerInfo(std::uint32_t playerUid) {
    ask<PlayerInfoPackage>(playerUid).connect(this, &UserClient::postGetPlayerInfoSlot);
}

void UserClient::postGetPlayerInfoSlot(const Data::StructPlayerGameInfo& reply) {
    if (!checkNotRefused(reply.status))
        return;
    // Stored before the event, since listeners are handed GlobalData itself and not the reply.
    player().setPlayerInfo(reply);
    playerInfoEvent.fire(&player());
}

void UserClient::postGetNewUserId() {
    ask<NewPlayerPackage>(low8(DeviceHelper::getPlatform()), DeviceHelper::getDeviceId())
        .connect(this, [this](const Data::StructNewUser& reply) {
            // The new id is not stored here. It goes into the request for that player's
            // information by the overload that takes an id, which cannot lead back to asking for
            // another new one.
            if (checkNotRefused(reply.status))
                postGetPlayerInfo(reply.uid);
        });
}

void UserClient::postGetPlayerDetailInfo(std::uint32_t targetUid) {
    ask<PlayerDetailInfoPackage>(uid(), targetUid).connect(this, [this](const Data::StructPlayerDetailInfo& reply) {
        if (reply.status == Data::kStatusRefused)
            raiseRefusal();
        else
            playerDetailInfoEvent.fire(reply);
    });
}

// Listeners get the signature from the reply, which is the one to show, and not the text that was
// sent.
void UserClient::postUpdateCharacterSignature(std::string_view signature) {
    ask<UpdateCharacterSignaturePackage>(uid(), signature)
        .connect(this, [this](const Data::StructUpdateSignature& reply) {
            if (checkNotRefused(reply.status))
                signatureEvent.fire(reply.signature);
        });
}

// The server counts boxes from 1 and the game from 0: index 2 is sent as box 3, and the reply's
// box 3 becomes index 2 again in the slot.
void UserClient::unlockItemBox(int index) {
    ask<UnlockItemBoxPackage>(uid(), low8(index + 1)).connect(this, &UserClient::unlockItemBoxSlot);
}

void UserClient::unlockItemBoxSlot(const Data::UnlockItemBoxResponse& reply) {
    if (!checkSuccess(reply.status))
        return;
    const int index = reply.boxNumber - 1;
    unlockItemBoxEvent.fire(index);
    player().unLockItemBox(index);
    player().setEconomy(reply.economy);
}

// The times are read and then cleared before any check, so a session is reported at most once, and
// one that is passed over is not looked at again.
void UserClient::postOpenClosePackage() {
    const std::uint32_t opened = player().getOpenTime();
    const std::uint32_t closed = player().getCloseTime();
    player().setOpenTime(0);
    player().setCloseTime(0);

    // From 100 to 105 is 5 seconds and is dropped; from 100 to 110 is exactly 10 and is reported.
    // A closing time before the opening one does not count as short.
    const bool tooShort = closed >= opened && closed - opened < kShortestReportedSession;
    // A time of 0 means that none was recorded, which is also what the clearing above leaves
    // behind. Without a player id there is nobody to report for.
    if (opened != 0 && closed != 0 && !tooShort && uid() != 0)
        ask<AppOpenClosePackage>(uid(), opened, closed).connect(this, doneEvent);
}

// The id is written as a signed number, so one above 2147483647 appears negative: 4294967295
// becomes -1. The device id is encoded because characters such as & would otherwise break up the
// query.
std::string UserClient::getLoginUrl() {
    return fmt::format("{}?ac=ostraauth&uid={}&device_type={}&device_id={}",
                       Korvlib::Settings::shared().accountServiceUrl, static_cast<std::int32_t>(uid()),
                       DeviceHelper::getPlatform(), Korvlib::percentEncode(DeviceHelper::getDeviceId()));
}

void UserStandAloneClient::postLogin() {
    ask<LoginPackage>(localUid(), low8(DeviceHelper::getPlatform()), DeviceHelper::getPlatformName(),
                      DeviceHelper::getDeviceId(), DeviceHelper::getResolution(), DeviceHelper::getConnectType())
        .connect(this, &UserStandAloneClient::onLoginSuccessSlot);
}

void UserStandAloneClient::onLoginSuccessSlot(const Data::StructLoginResponse& reply) {
    Data::User& user = Data::User::getInstance();
    if (reply.status != Data::kStatusRefused) {
        // A reply that was cut short reads as id 0, and the id is the player's only credential.
        if (reply.uid != 0)
            user.setUid(reply.uid);
        // The diamonds are added to those the player has, even when the reply's id was 0 and the
        // old id was kept.
        user.incrDiamond(reply.rewardDiamond);
    }
    // Raised after a refusal too, with the user unchanged; listeners cannot tell the two apart
    // from the event alone.
    loginEvent.fire(&user);
}

void UserStandAloneClient::postWorldRank() {
    const auto totalScore = static_cast<std::uint32_t>(Utils::UserDataHelper::getInstance().getTotalScore());
    ask<WorldRankPackage>(localUid(), totalScore).connect(this, worldRankEvent);
}

void UserStandAloneClient::postChangeName(std::string_view name) {
    ask<ChangeNamePackage>(localUid(), name).connect(this, &UserStandAloneClient::onChangeNameSlot);
}

// Stores the name as the reply gives it, not as it was typed, and does so before the event. After
// any other status the stored name stays and the event carries false.
void UserStandAloneClient::onChangeNameSlot(const Data::StructChangeNameResponse& reply) {
    const bool accepted = reply.status == Data::kStatusSuccess;
    if (accepted)
        Utils::UserDataHelper::getInstance().setUserName(reply.name);
    changeNameEvent.fire(accepted);
}

} // namespace Model
