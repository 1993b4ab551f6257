/*
 * Requests about friends, their gifts and their messages. Many answers do not repeat whom or what
 * they are about, so the constructor copies that from the request into m_reply, and the reading
 * function adds only what the server sends. Requests without a reading function have a reply made
 * up wholly of such copied values. Lists are read row by row, and the fields named in each loop
 * follow the order on the wire.
 */
#include "online/packages/FriendPackages.h"

namespace WebSocketNS {

namespace {

// Sent with each page request, so the page numbers that callers pass count in steps of this size.
constexpr std::uint8_t kAskForGiftPageSize = 30;

} // namespace

AddFriendsPackage::AddFriendsPackage(std::uint32_t uid, std::uint32_t friendUid) : Package(ProtocolId::AddFriends) {
    request(uid, friendUid);
    // No reader is set, so this copy is how the listener learns which friend was asked.
    m_reply.uid = friendUid;
}

VerifyAddFriendsPackage::VerifyAddFriendsPackage(std::uint32_t uid, std::uint32_t friendUid, std::uint8_t accept)
    : Package(ProtocolId::VerifyAddFriends) {
    request(uid, friendUid, accept);
    m_reply.uid = friendUid;
    // The byte is sent as given but kept as a yes or no: 2 goes out as 2 and is kept as true.
    m_reply.accept = accept != 0;
}

OneKeyVerifyAddFriendsPackage::OneKeyVerifyAddFriendsPackage(std::uint32_t uid, std::uint8_t accept)
    : Package(ProtocolId::OneKeyVerifyAddFriends) {
    request(uid, accept);
    // One answer covers all the pending requests, so there is no friend to remember, only the
    // decision.
    m_reply.accept = accept != 0;
}

FriendRequestListPackage::FriendRequestListPackage(std::uint32_t uid, std::uint8_t count)
    : Package(ProtocolId::FriendRequestList) {
    request(uid, count);
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.friends))
            in.fields(row.uid, row.name, row.avatarUrl);
    });
}

FriendRecommendListPackage::FriendRecommendListPackage(std::uint32_t uid, std::uint8_t count)
    : Package(ProtocolId::FriendRecommendList) {
    request(uid, count);
    reply([](ResponseDataReader& in, Reply& out) {
        // These rows carry a key and a best score between the uid and the name, which the rows of
        // FriendRequestListPackage lack, so the two loops cannot share a reader.
        for (auto& row : in.rows(out.friends))
            in.fields(row.uid, row.uidKey, row.bestScore, row.name, row.avatarUrl);
    });
}

GivingSoapPackage::GivingSoapPackage(std::uint32_t uid, std::uint32_t friendUid) : Package(ProtocolId::GivingSoap) {
    request(uid, friendUid);
    // Set before any answer is read; the reader fills only the value and must leave the friend as
    // it is.
    m_reply.friendUid = friendUid;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.value); });
}

SearchFriendPackage::SearchFriendPackage(std::uint32_t uid, std::uint32_t searchedId)
    : Package(ProtocolId::SearchFriend) {
    request(uid, searchedId);
    reply([](ResponseDataReader& in, Reply& out) {
        in.fields(out.uid, out.uidKey, out.bestScore, out.name, out.avatarUrl);
    });
}

AskForGiftPackage::AskForGiftPackage(std::uint32_t uid, std::uint8_t kind, const std::vector<std::uint32_t>& friendUids)
    : Package(ProtocolId::AskForGift) {
    request(uid, kind, friendUids);
    m_reply.kind = kind;
    // The count is asked of the writer, not of the vector, so that it agrees with the list as it
    // is sent.
    m_reply.count = SendDataWriter::countOf(friendUids);
}

SendFriendGiftPackage::SendFriendGiftPackage(std::uint32_t uid, std::uint32_t messageId)
    : Package(ProtocolId::SendFriendGift) {
    request(uid, messageId);
    m_reply.messageId = messageId;
}

RecvFriendGiftPackage::RecvFriendGiftPackage(std::uint32_t uid, std::uint32_t messageId)
    : Package(ProtocolId::RecvFriendGift) {
    request(uid, messageId);
    m_reply.messageId = messageId;
    // The gifts come from the server, while the message they belong to is the one noted above. A
    // listener needs both to mark the right message.
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.gifts); });
}

AskForGiftListPackage::AskForGiftListPackage(std::uint32_t uid, std::uint8_t kind, std::uint8_t page)
    : Package(ProtocolId::AskForGiftList) {
    request(uid, kind, page, kAskForGiftPageSize);
    // The answer does not say which page it is, so a listener that joins pages together relies on
    // this copy.
    m_reply.page = page;
    reply([](ResponseDataReader& in, Reply& out) {
        // Both totals stand before the rows and have to be read first, or the rows would be looked
        // for in the wrong place.
        in.fields(out.labelCount, out.maxCount);
        for (auto& row : in.rows(out.friends))
            in.fields(row.uid, row.state, row.name, row.avatarUrl);
    });
}

InviteRewardPackage::InviteRewardPackage(std::uint32_t uid, std::uint32_t code) : Package(ProtocolId::InviteReward) {
    request(uid, code);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.gifts); });
}

DeleteFriendPackage::DeleteFriendPackage(std::uint32_t uid, std::uint32_t friendUid)
    : Package(ProtocolId::DeleteFriend) {
    request(uid, friendUid);
    m_reply.uid = friendUid;
}

GetFriendsLimitPackage::GetFriendsLimitPackage(std::uint32_t uid) : ValuePackage(ProtocolId::GetFriendsLimit) {
    request(uid);
    reply([](ResponseDataReader& in) {
        // A ValuePackage reader returns its result instead of filling a record it is given, so the
        // record is made here. Fields that could not be read keep the values it starts with.
        Reply out;
        in.fields(out.status, out.value1, out.value2, out.value3, out.value4);
        return out;
    });
}

FriendMessageStatisticalPackage::FriendMessageStatisticalPackage(std::uint32_t uid)
    : Package(ProtocolId::FriendMessageStatistical) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.unreadCount); });
}

UnreaderMessagePackage::UnreaderMessagePackage(std::uint32_t uid, std::uint8_t page, std::uint8_t pageSize)
    : Package(ProtocolId::UnreaderMessage) {
    request(uid, page, pageSize);
    // As with the gift list, the rows alone do not tell their page. The page size is sent but not
    // kept.
    m_reply.page = page;
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.messages))
            in.fields(row.messageId, row.direction, row.kind, row.time, row.friendUid, row.friendName,
                      row.friendAvatarUrl);
    });
}

} // namespace WebSocketNS
