/*
 * Joins the friends layout to the server: a touch becomes a request through a fresh client, and
 * the client's event brings the reply to a slot that updates the layer. The scene keeps no list of
 * players, just the friend limit in m_limit, which decides whether an invitation or an agreement
 * is sent at all. initUI must have made the layer before a reply arrives, since the slots write to
 * it without a check. Whenever friendships may have changed, the limit is asked for again and the
 * friend rank is marked as stale.
 */
#include "screens/social/friends/FriendInviteScene.h"

#include "korvlib/text/StringHelper.h"
#include "online/clients/EconomyClient.h"
#include "online/clients/FriendClient.h"
#include "online/clients/TaskClients.h"
#include "player/GlobalData.h"
#include "screens/shop/Gifts.h"
#include "screens/social/friends/FriendInviteLayer.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/scenes/SceneManager.h"

#include <charconv>

namespace Controller {

using namespace engine;
using Data::GlobalData;
using Model::FriendClient;
using UI::FriendInviteLayer;
using UI::withClickSound;

namespace {

// Pages count from 1. Requests are asked for from this page, when the scene opens and after a
// partly failed answer to all.
constexpr int kFirstPage = 1;

// Of an answer to a request.
constexpr std::uint8_t kStatusOwnListFull = 2;
constexpr std::uint8_t kStatusOtherListFull = 3;

// Of a search. Each status from the first to the last has a tip.
constexpr std::uint8_t kStatusNoSuchPlayer = 2;
// Also used without asking the server, when the typed text gives no positive number.
constexpr std::uint8_t kStatusInvalidId = 4;

// The number that the text begins with; 0 when there is none, or when it is out of range.
int leadingNumber(std::string_view text) {
    // For an empty or all-blank text find_first_not_of gives npos; min() cuts that to the size, as
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // from_chars does not accept a plus sign, so it is dropped here: " +42abc" gives 42.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // from_chars leaves the number untouched when it fails, so this 0 is the result for "abc" and
    // for 99999999999, which does not fit an int.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Status 3 gives the key "tip_search_friend_result_3", so a status must have a text under its own
// number.
std::string searchTip(int status) {
    return localized(fmt::format("tip_search_friend_result_{}", status));
}

// The fields are filled by position and must follow the order of FriendItem. Each player starts as
// not handled and without a note, and uidKey becomes the id on display.
std::vector<Data::FriendItem> toItems(const std::vector<Data::StructFriendInfo>& players) {
    std::vector<Data::FriendItem> items;
    items.reserve(players.size());
    for (const Data::StructFriendInfo& player : players)
        items.push_back({false, player.uid, player.uidKey, player.bestScore, player.name, player.avatarUrl, {}});
    return items;
}

} // namespace

// What the player did here may have changed the counts; a scene that never opened changed nothing.
FriendInviteScene::~FriendInviteScene() {
    if (wasEntered())
        GlobalData::sharedGlobalData().postMessageStatistica();
}

void FriendInviteScene::bind(LayoutBinder& layout) {
    layout.member("m_topBarLayer", m_topBarLayer);
    layout.member("m_mainLayer", m_mainLayer);
    // One handler serves the three tabs and tells them apart by tag. It plays the click sound
    // itself, while the buttons wrapped below get theirs from withClickSound.
    layout.handler("onMenuSlected", this, &FriendInviteScene::onMenuSlected,
                   {FriendInviteLayer::kFindTab, FriendInviteLayer::kInvitationTab, FriendInviteLayer::kRequestsTab});
    layout.handler("onBtnBackUpInside", this, &FriendInviteScene::onBtnBackUpInside);
    layout.handler("onBtnChangeUpInside", withClickSound(this, &FriendInviteScene::getFriendRecommendList));
    layout.handler("onBtnAgreeAllUnInside", withClickSound(this, &FriendInviteScene::onBtnAgreeAllUnInside));
    layout.handler("onBtnRefuseAllUpInside", withClickSound(this, &FriendInviteScene::onBtnRefuseAllUpInside));
    layout.handler("onBtnGetRewardUpInside", withClickSound(this, &FriendInviteScene::onBtnGetRewardUpInside));
    layout.handler("onBtnWeiXinUnInside", withClickSound(this, &FriendInviteScene::onBtnWeiXinUnInside));
    layout.handler("onBtnTencentUnInside", withClickSound(this, &FriendInviteScene::onBtnTencentUnInside));
    layout.handler("onBtnSinaWBUnInside", withClickSound(this, &FriendInviteScene::onBtnSinaWBUnInside));
}

// Making the layout also runs this scene's bind(), as it is the owner. The events are connected
// before the scene is reported as built, so no touch is lost.
void FriendInviteScene::initUI() {
    m_friendsLayer = FriendInviteLayer::createWithOwner(this);
    addChild(m_friendsLayer);
    m_friendsLayer->agreeEvent.connect(this, &FriendInviteScene::onAgreeFriendSlot);
    m_friendsLayer->refuseEvent.connect(this, &FriendInviteScene::onRefuseFriendSlot);
    m_friendsLayer->inviteEvent.connect(this, &FriendInviteScene::onInviteFriendSlot);
    m_friendsLayer->searchEvent.connect(this, &FriendInviteScene::onSearchFriendSlot);
    m_friendsLayer->avatarEvent.connect(this, &FriendInviteScene::onAvatarTouchededSlot);
    m_friendsLayer->switchToTab(FriendInviteLayer::kFindTab);
    raiseInitUIDoneEvent();
}

// Only the limit is needed to open; the lists fill in once the scene is on screen.
void FriendInviteScene::initData() {
    getFriendsLimit();
}

// The share helper is shared by the whole app, so the scene starts to listen when it is really
// opened, not when it is prepared.
void FriendInviteScene::onFirstEnter() {
    Utils::ShareHelper::shareInstance().shareSuccessEvent.connect(this, &FriendInviteScene::onSharedSuccessSlot);
    getFriendRequestList(kFirstPage);
    getFriendRecommendList();
}

void FriendInviteScene::onMenuSlected(Node* item) {
    playButtonClickedSfx();
    m_friendsLayer->switchToTab(item->tag());
}

void FriendInviteScene::onBtnBackUpInside() {
    SceneManager::sharedSceneManager().popScene();
}

// Without its layout the pop-up is null, and the touch does nothing.
void FriendInviteScene::onAvatarTouchededSlot(unsigned uid) {
    if (auto* popUp = UI::PlayerInfoLayer::createFromLayoutIfPresent(uid))
        addChild(popUp);
}

// Runs on opening and again for each press of the change button; the reply replaces the players
// shown.
void FriendInviteScene::getFriendRecommendList() {
    auto* client = make<FriendClient>();
    client->recommendListEvent.connect(this, &FriendInviteScene::getFriendRecommendListSlot);
    client->postGetFriendRecommendList();
}

void FriendInviteScene::getFriendRecommendListSlot(const Data::StructFriendInfos& reply) {
    m_friendsLayer->setFriendRecommendList(toItems(reply.friends));
}

// "42" is sent to the server; "abc", "0" and "-5" get the invalid id tip at once and cost no
// request.
void FriendInviteScene::onSearchFriendSlot(const std::string& text) {
    if (const int playerId = leadingNumber(text); playerId > 0)
        getSearchFriend(static_cast<unsigned>(playerId));
    else
        showTips(searchTip(kStatusInvalidId));
}

void FriendInviteScene::getSearchFriend(unsigned playerId) {
    auto* client = make<FriendClient>();
    client->searchEvent.connect(this, &FriendInviteScene::getSearchFriendSlot);
    client->postSearchFriend(playerId);
}

// A hit takes the place of the recommended players as a list of one. Statuses 2 to 4 show their
// tip and leave the list alone; other statuses change nothing.
void FriendInviteScene::getSearchFriendSlot(const Data::StructFriendInfo& reply) {
    if (reply.status == Data::kStatusSuccess)
        m_friendsLayer->setFriendRecommendList(toItems({reply}));
    else if (reply.status >= kStatusNoSuchPlayer && reply.status <= kStatusInvalidId)
        showTips(searchTip(reply.status));
}

// The limit is checked here first, so a full list leads to the offer instead of a request.
void FriendInviteScene::onInviteFriendSlot(unsigned uid) {
    if (checkRoomForFriend())
        getInviteFriend(uid);
}

void FriendInviteScene::getInviteFriend(unsigned uid) {
    auto* client = make<FriendClient>();
    client->inviteEvent.connect(this, &FriendInviteScene::getInviteFriendSlot);
    client->postInviteFriend(uid);
}

// The row is found by the uid in the reply, not by the last touch, so several invitations may be
// under way together.
void FriendInviteScene::getInviteFriendSlot(const Data::StructFriendOptionResult& reply) {
    m_friendsLayer->inviteFriendSuccess(reply.uid);
}

void FriendInviteScene::getFriendRequestList(int page) {
    auto* client = make<FriendClient>();
    client->requestListEvent.connect(this, &FriendInviteScene::getFriendRequestListSlot);
    client->postGetFriendRequestList(page);
}

void FriendInviteScene::getFriendRequestListSlot(const Data::StructFriendInfos& reply) {
    m_friendsLayer->setFriendRequestList(toItems(reply.friends));
}

// Agreeing takes up a place in the friend list, so room is needed; refusing skips this check.
void FriendInviteScene::onAgreeFriendSlot(unsigned uid) {
    if (checkRoomForFriend())
        getVerifyAddFriends(uid, true);
}

void FriendInviteScene::getVerifyAddFriends(unsigned uid, bool agree) {
    auto* client = make<FriendClient>();
    client->verifyEvent.connect(this, &FriendInviteScene::getVerifyAddFriendsSlot);
    client->postVerifyAddFriends(uid, agree);
}

// A refused status opens the request for another answer, and success removes it. With other
// statuses a failed agreement is explained, while a failed refusal passes in silence.
void FriendInviteScene::getVerifyAddFriendsSlot(const Data::StructFriendOptionResult& reply) {
    if (reply.status == Data::kStatusRefused) {
        m_friendsLayer->verifyAddFriendsFail(reply.uid);
    } else if (reply.status == Data::kStatusSuccess) {
        const char* key = reply.accept ? "tip_add_friend_result_1" : "tip_refuse_friend_result_1";
        // The name must be read before verifyAddFriendsSuccess removes the request; afterwards
        // getInfoById would return a blank item and the tip would lack the name.
        showTips(localized(key, m_friendsLayer->getInfoById(reply.uid).name));
        m_friendsLayer->verifyAddFriendsSuccess(reply.uid);
        onFriendsChanged();
    } else if (reply.accept) {
        explainFailedAgreement(reply.status);
    }
}

void FriendInviteScene::getOneKeyVerifyAddFriends(bool agree) {
    auto* client = make<FriendClient>();
    client->oneKeyVerifyEvent.connect(this, &FriendInviteScene::getOneKeyVerifyAddFriendsSlot);
    client->postOneKeyVerifyAddFriends(agree);
}

// Success empties the list without asking for it again.
void FriendInviteScene::getOneKeyVerifyAddFriendsSlot(const Data::StructFriendOptionResult& reply) {
    if (reply.status == Data::kStatusSuccess) {
        m_friendsLayer->oneKeyVerifyAddFriendsSuccess();
    } else if (reply.accept && (reply.status == kStatusOwnListFull || reply.status == kStatusOtherListFull)) {
        // A full list can stop the agreement partway, and no single row can be picked out here, so
        // the requests are loaded anew after the explanation.
        explainFailedAgreement(reply.status);
        getFriendRequestList(kFirstPage);
    }
    // Runs for every status, as some friends may have been added even when the whole did not
    // succeed.
    onFriendsChanged();
}

// The player can do something about a full list of their own, so that brings the offer; the other
// player's full list brings just a tip. Other statuses are ignored.
void FriendInviteScene::explainFailedAgreement(std::uint8_t status) {
    if (status == kStatusOwnListFull)
        showIncreaseFriendsLimitDialog();
    else if (status == kStatusOtherListFull)
        showTips(localized("tip_add_friend_result_2"));
}

// The friend count is not adjusted here but asked for again, so the server's number stays the one
// in use.
void FriendInviteScene::onFriendsChanged() {
    GlobalData::sharedGlobalData().setNeedToRefreshFriendRank(true);
    getFriendsLimit();
}

// Until it has come, the scene is not prepared; a refusal, a time-out or a lost connection fails the preparation.
void FriendInviteScene::getFriendsLimit() {
    auto& client = makePreparingClient<FriendClient>();
    client.friendsLimitEvent.connect(this, &FriendInviteScene::getFriendsLimitSlot);
    client.postGetFriendLimit();
}

// The four values are, in order, the friends, the most allowed, the price of an increase and its
// size. The first reply completes the preparation of the scene; later ones come from
// onFriendsChanged.
void FriendInviteScene::getFriendsLimitSlot(const Data::StructFriendsLimit& reply) {
    m_limit = {reply.value1, reply.value2, reply.value3, reply.value4};
    m_friendsLayer->setFriendsLimit(m_limit.friendCount, m_limit.maxFriends);
    raiseInitDataDoneEvent();
}

// With 49 friends of 50 this is true; with 50 of 50 it opens the offer and returns false, so
// callers simply stop.
bool FriendInviteScene::checkRoomForFriend() {
    if (m_limit.friendCount < m_limit.maxFriends)
        return true;
    showIncreaseFriendsLimitDialog();
    return false;
}

// Reached from the check above and from a server status saying that the player's list is full. It
// changes nothing itself.
void FriendInviteScene::showIncreaseFriendsLimitDialog() {
    const std::string offer = localized("tip_add_friend_result_content_2", m_limit.friendCount, m_limit.maxFriends,
                                        m_limit.increasePrice, m_limit.increaseSize);
    auto* dialog = UI::ConfirmLayer::createFromLayoutIfPresent(localized("tip_add_friend_result_title_2"), offer);
    if (!dialog)
        return;
    // The increase is requested on a yes; closing the dialog in another way sends nothing from
    // here.
    dialog->yesEvent.connect(this, &FriendInviteScene::onTryIncreaseFriendsLimitSlot);
    addChild(dialog);
}

void FriendInviteScene::getIncreaseFriendsLimit() {
    auto* client = make<FriendClient>();
    client->increaseLimitEvent.connect(this, &FriendInviteScene::getIncreaseFriendsLimitSlot);
    client->postIncreaseFriendsLimit();
}

// The reply brings the new total, not the difference: with a limit of 50 and a reply of 60, the
// limit becomes 60. The friend count stays, and both labels are written again.
void FriendInviteScene::getIncreaseFriendsLimitSlot(const Data::StructIncreaseFriendsLimit& reply) {
    if (reply.status != Data::kStatusSuccess)
        return;
    m_limit.maxFriends = reply.friendsLimit;
    m_friendsLayer->setFriendsLimit(m_limit.friendCount, m_limit.maxFriends);
}

// A code that does not begin with a number, or is 0, is turned down here without a request.
void FriendInviteScene::onBtnGetRewardUpInside() {
    if (const int code = leadingNumber(m_friendsLayer->getInviteCode()); code != 0)
        getInviteReward(code);
    else
        showTips(localized("tip_invalid_invitation_code"));
}

void FriendInviteScene::getInviteReward(int code) {
    auto* client = make<Model::EconomyClient>();
    client->inviteRewardEvent.connect(this, &FriendInviteScene::getInviteRewardSlot);
    client->postInviteReward(code);
}

// The gifts are copied into a vector of their own for the pop-up, as the reply is just borrowed
// for this call.
void FriendInviteScene::getInviteRewardSlot(const Data::StructInviteReward& reply) {
    addChild(UI::GiftAlertLayer::create(std::vector<Data::GiftData>(reply.gifts.begin(), reply.gifts.end())));
}

// The code sent out is the player's own key, the same number that the invitation tab shows.
void FriendInviteScene::share(Utils::_ShareType type) {
    const std::uint32_t code = GlobalData::sharedGlobalData().getUidKey();
    Utils::ShareHelper::share(type, localized("share_self_cdk", code, localized("download_url")), "");
}

// Reports a share once the helper says it succeeded, not when the button is pressed. The slot gets
// no type, so the three services count alike.
void FriendInviteScene::onSharedSuccessSlot() {
    Model::MissionManager& missions = Model::MissionManager::sharedMissionManager();
    missions.ShareInviteCode();
    missions.send();
}

} // namespace Controller
