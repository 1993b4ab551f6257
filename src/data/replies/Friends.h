// The replies about friends: lists of players, and the gifts and messages that pass between them.
#pragma once

#include "data/GiftData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct StructFriendOptionResult {
    std::uint8_t status = 0;
    std::uint32_t uid = 0; // The friend's, from the request.
    bool accept = false;   // From the request.
};

struct StructFriendInfo {
    std::uint8_t status = 0;
    std::uint32_t uid = 0;
    std::uint32_t uidKey = 0; // The id that players see.
    std::uint32_t bestScore = 0;
    std::uint16_t extraNumber = 0;
    std::string name;
    std::string avatarUrl;
    std::string extraText;
};

struct StructFriendInfos {
    std::uint8_t status = 0;
    std::vector<StructFriendInfo> friends;
};

struct StructFriendsLimit {
    std::uint8_t status = 0;
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::uint16_t value3 = 0;
    std::uint16_t value4 = 0;
};

struct StructGivingSoap {
    std::uint8_t status = 0;
    std::uint32_t friendUid = 0; // From the request.
    std::uint16_t value = 0;
};

// The kind of gift and the number of friends asked come from the request.
struct StructAskForGift {
    std::uint8_t status = 0;
    std::uint8_t kind = 0;
    std::uint8_t count = 0;
};

struct StructAskForGiftInfo {
    static constexpr std::uint8_t kAlreadyAsked = 1;

    std::uint8_t status = 0;
    std::uint32_t uid = 0;
    std::uint8_t state = 0;
    std::string name;
    std::string avatarUrl;
};

struct StructAskForGiftList {
    std::uint8_t status = 0;
    std::uint8_t page = 0;       // From the request.
    std::uint8_t labelCount = 0; // Friends asked already.
    std::uint8_t maxCount = 0;   // The most that may be asked.
    std::vector<StructAskForGiftInfo> friends;
};

struct StructInviteReward {
    std::uint8_t status = 0;
    std::vector<StructGift> gifts;
};

struct StructMessage {
    static constexpr std::uint8_t kGiftWaiting = 1; // The two directions.
    static constexpr std::uint8_t kGiftWanted = 2;
    static constexpr std::uint8_t kSoap = 0; // Every other kind is pet food.

    std::uint32_t messageId = 0;
    std::uint8_t direction = 0;
    std::uint8_t kind = 0;
    std::uint32_t time = 0;
    std::uint32_t friendUid = 0;
    std::string friendName;
    std::string friendAvatarUrl;
};

struct StructMailFriend {
    std::uint8_t status = 0;
    std::vector<StructMessage> messages;
    std::uint8_t page = 0; // From the request.
};

struct StructMessageSendGift {
    std::uint8_t status = 0;
    std::uint32_t messageId = 0; // From the request; 0 stands for all.
};

struct StructMessageRecvGift {
    std::uint8_t status = 0;
    std::uint32_t messageId = 0; // From the request; 0 stands for all.
    std::vector<StructGift> gifts;
};

struct StructFriendMessageStatistical {
    std::uint8_t status = 0;
    std::uint16_t unreadCount = 0;
};

} // namespace Data
