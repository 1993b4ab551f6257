// The two clients that tell the servers who the player is: one for the online account that GlobalData holds, and one
// for the device's own identity in User.
#pragma once

#include "data/replies/Account.h"
#include "data/replies/Economy.h"
#include "online/clients/ClientBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Data {
class User;
} // namespace Data

namespace Korvlib {
class Json;
struct HttpFailedData;
struct HttpSuccessData;
} // namespace Korvlib

namespace Model {

class UserClient : public ClientBase {
public:
    // Logs in at the account service with the publisher's account, and goes on to fetch the player's information. Any
    // failure at the service shows a tip and logs the publisher's SDK out.
    void postLogin(std::uint32_t playerUid, const std::string& publisherUid, const std::string& userName,
                   const std::string& nickName, const std::string& accessToken);

    // For the current player; without one, for a new id.
    void postGetPlayerInfo();
    void postGetPlayerInfo(std::uint32_t playerUid);
    void postGetNewUserId();

    // A refusal raises errorEvent.
    void postGetPlayerDetailInfo(std::uint32_t targetUid);

    void postUpdateCharacterSignature(std::string_view signature);
    void unlockItemBox(int index);

    // Reports the last session, unless it was a very short one, and forgets its times.
    void postOpenClosePackage();

    // The account service's web login page.
    static std::string getLoginUrl();

    Korvlib::Event<Data::GlobalData*> playerInfoEvent;
    Korvlib::Event<int> unlockItemBoxEvent; // With the box's index.
    Korvlib::Event<std::string> signatureEvent;
    Korvlib::Event<Data::StructPlayerDetailInfo> playerDetailInfoEvent;

private:
    void onLoginSuccessSlot(const Korvlib::HttpSuccessData& answer);
    void acceptedAs(const Korvlib::Json& playerUid);
    void onLoginFailedSlot(const Korvlib::HttpFailedData& failure);
    void postGetPlayerInfoSlot(const Data::StructPlayerGameInfo& reply);
    void unlockItemBoxSlot(const Data::UnlockItemBoxResponse& reply);
};

// It shows no tips: every reply raises its event, whatever the status.
class UserStandAloneClient : public ClientBase {
public:
    // Gives the player an id, and any diamonds that the server has for them.
    void postLogin();

    void postWorldRank();
    void postChangeName(std::string_view name);

    Korvlib::Event<Data::User*> loginEvent;
    Korvlib::Event<Data::StructWorldRankResponse> worldRankEvent;
    Korvlib::Event<bool> changeNameEvent; // Whether the name was accepted, and stored.

private:
    void onLoginSuccessSlot(const Data::StructLoginResponse& reply);
    void onChangeNameSlot(const Data::StructChangeNameResponse& reply);
};

} // namespace Model
