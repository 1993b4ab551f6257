// The client for the friend list. An invitation has to succeed outright; the other checked replies are raised with any
// status but a refusal, for the listener to tell apart.
#pragma once

#include "data/replies/Economy.h"
#include "data/replies/Friends.h"
#include "online/clients/ClientBase.h"

#include <cstdint>

namespace Model {

class FriendClient : public ClientBase {
public:
    void postInviteFriend(std::uint32_t friendUid);
    void postVerifyAddFriends(std::uint32_t friendUid, bool accept);
    void postOneKeyVerifyAddFriends(bool accept); // Answers every waiting request.
    void postDeleteFriend(std::uint32_t friendUid);
    void postSearchFriend(std::uint32_t playerId);
    void postSurpassFriends();
    void postGetFriendLimit();
    void postIncreaseFriendsLimit();
    void postFriendMessageStatistical();

    // These raise their events whatever the status. The server knows no pages: every page is the first.
    void postGetFriendRequestList(int page);
    void postGetFriendRecommendList();
    void postGivingFriendSoap(std::uint32_t friendUid);

    Korvlib::Event<Data::StructGivingSoap> givingSoapEvent;
    Korvlib::Event<Data::StructFriendInfos> recommendListEvent;
    Korvlib::Event<Data::StructFriendInfos> requestListEvent;
    Korvlib::Event<Data::StructFriendOptionResult> oneKeyVerifyEvent;
    Korvlib::Event<Data::StructFriendOptionResult> verifyEvent;
    Korvlib::Event<Data::StructFriendOptionResult> inviteEvent;
    Korvlib::Event<Data::StructFriendInfo> searchEvent;
    Korvlib::Event<Data::StructFriendOptionResult> deleteEvent;
    Korvlib::Event<Data::StructFriendsLimit> friendsLimitEvent;
    Korvlib::Event<Data::StructIncreaseFriendsLimit> increaseLimitEvent;
    Korvlib::Event<Data::StructFriendInfos> surpassFriendsEvent;
    Korvlib::Event<Data::StructFriendMessageStatistical> messageStatisticalEvent;
};

} // namespace Model
