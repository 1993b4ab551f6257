/*
 * Sends the friend list requests for the current player and turns the replies into events. Most
 * replies go straight from the request to an event through a filter on the status; the two lists
 * and the soap gift are connected without one. Deleting a friend has a handler of its own, because
 * it also touches the player's balances. No reply is stored here, so listeners work from what the
 * event carries.
 */
#include "online/clients/FriendClient.h"

#include "online/packages/EconomyPackages.h"
#include "online/packages/FriendPackages.h"
#include "online/packages/GamePackages.h"
#include "player/GlobalData.h"

namespace Model {

using namespace WebSocketNS;

namespace {

// Sent with both list requests, so waiting requests and recommendations are asked for in the same
// length.
constexpr std::uint8_t kListLength = 50;

} // namespace

void FriendClient::postInviteFriend(std::uint32_t friendUid) {
    ask<AddFriendsPackage>(uid(), friendUid).connect(this, onSuccess(inviteEvent));
}

void FriendClient::postVerifyAddFriends(std::uint32_t friendUid, bool accept) {
    ask<VerifyAddFriendsPackage>(uid(), friendUid, flag8(accept)).connect(this, unlessRefused(verifyEvent));
}

void FriendClient::postOneKeyVerifyAddFriends(bool accept) {
    ask<OneKeyVerifyAddFriendsPackage>(uid(), flag8(accept)).connect(this, unlessRefused(oneKeyVerifyEvent));
}

void FriendClient::postDeleteFriend(std::uint32_t friendUid) {
    // A refused deletion stops here, with neither a sync nor an event. Otherwise the economy sync
    // is requested before the listeners hear of the deletion.
    ask<DeleteFriendPackage>(uid(), friendUid).connect(this, [this](const Data::StructFriendOptionResult& reply) {
        if (!checkNotRefused(reply.status))
            return;
        player().syncEconomy();
        deleteEvent.fire(reply);
    });
}

void FriendClient::postSearchFriend(std::uint32_t playerId) {
    ask<SearchFriendPackage>(uid(), playerId).connect(this, unlessRefused(searchEvent));
}

void FriendClient::postSurpassFriends() {
    ask<SurpassFriendsPackage>(uid()).connect(this, unlessRefused(surpassFriendsEvent));
}

void FriendClient::postGetFriendLimit() {
    ask<GetFriendsLimitPackage>(uid()).connect(this, unlessRefused(friendsLimitEvent));
}

void FriendClient::postIncreaseFriendsLimit() {
    ask<IncreaseFriendsLimitPackage>(uid()).connect(this, unlessRefused(increaseLimitEvent));
}

void FriendClient::postFriendMessageStatistical() {
    ask<FriendMessageStatisticalPackage>(uid()).connect(this, unlessRefused(messageStatisticalEvent));
}

// The page is accepted for the callers' sake but never sent: asking for page 3 sends the same
// request as page 1.
void FriendClient::postGetFriendRequestList(int /*page*/) {
    ask<FriendRequestListPackage>(uid(), kListLength).connect(this, requestListEvent);
}

void FriendClient::postGetFriendRecommendList() {
    ask<FriendRecommendListPackage>(uid(), kListLength).connect(this, recommendListEvent);
}

void FriendClient::postGivingFriendSoap(std::uint32_t friendUid) {
    ask<GivingSoapPackage>(uid(), friendUid).connect(this, givingSoapEvent);
}

} // namespace Model
