// The requests that make, find and drop friends, and that pass gifts between them. Pages count from 1.
#pragma once

#include "data/replies/Friends.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <vector>

namespace WebSocketNS {

struct AddFriendsPackage : Package<Data::StructFriendOptionResult> {
    AddFriendsPackage(std::uint32_t uid, std::uint32_t friendUid);
};

// Accept 1 makes a friend; 0 refuses.
struct VerifyAddFriendsPackage : Package<Data::StructFriendOptionResult> {
    VerifyAddFriendsPackage(std::uint32_t uid, std::uint32_t friendUid, std::uint8_t accept);
};

// Answers every waiting request at once.
struct OneKeyVerifyAddFriendsPackage : Package<Data::StructFriendOptionResult> {
    OneKeyVerifyAddFriendsPackage(std::uint32_t uid, std::uint8_t accept);
};

struct FriendRequestListPackage : Package<Data::StructFriendInfos> {
    FriendRequestListPackage(std::uint32_t uid, std::uint8_t count);
};

struct FriendRecommendListPackage : Package<Data::StructFriendInfos> {
    FriendRecommendListPackage(std::uint32_t uid, std::uint8_t count);
};

struct GivingSoapPackage : Package<Data::StructGivingSoap> {
    GivingSoapPackage(std::uint32_t uid, std::uint32_t friendUid);
};

struct SearchFriendPackage : Package<Data::StructFriendInfo> {
    SearchFriendPackage(std::uint32_t uid, std::uint32_t searchedId);
};

// Kind 0 asks for soap, 1 for pet food.
struct AskForGiftPackage : Package<Data::StructAskForGift> {
    AskForGiftPackage(std::uint32_t uid, std::uint8_t kind, const std::vector<std::uint32_t>& friendUids);
};

// Message 0 stands for all, here and in the next.
struct SendFriendGiftPackage : Package<Data::StructMessageSendGift> {
    SendFriendGiftPackage(std::uint32_t uid, std::uint32_t messageId);
};

struct RecvFriendGiftPackage : Package<Data::StructMessageRecvGift> {
    RecvFriendGiftPackage(std::uint32_t uid, std::uint32_t messageId);
};

struct AskForGiftListPackage : Package<Data::StructAskForGiftList> {
    AskForGiftListPackage(std::uint32_t uid, std::uint8_t kind, std::uint8_t page);
};

struct InviteRewardPackage : Package<Data::StructInviteReward> {
    InviteRewardPackage(std::uint32_t uid, std::uint32_t code);
};

struct DeleteFriendPackage : Package<Data::StructFriendOptionResult> {
    DeleteFriendPackage(std::uint32_t uid, std::uint32_t friendUid);
};

// Its values are read whatever the status.
struct GetFriendsLimitPackage : ValuePackage<Data::StructFriendsLimit> {
    explicit GetFriendsLimitPackage(std::uint32_t uid);
};

struct FriendMessageStatisticalPackage : Package<Data::StructFriendMessageStatistical> {
    explicit FriendMessageStatisticalPackage(std::uint32_t uid);
};

struct UnreaderMessagePackage : Package<Data::StructMailFriend> {
    UnreaderMessagePackage(std::uint32_t uid, std::uint8_t page, std::uint8_t pageSize);
};

} // namespace WebSocketNS
