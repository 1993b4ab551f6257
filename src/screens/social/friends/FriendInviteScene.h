// The friends screen: it sends what the player asks for to the server, and shows the replies in its FriendInviteLayer.
// It is prepared once the server has said how many friends the player has room for, and fails if it does not say.
#pragma once

#include "data/replies/Economy.h"
#include "data/replies/Friends.h"
#include "engine/layout/LayoutBinder.h"
#include "platform/sdk/ShareHelper.h"
#include "ui/scenes/SceneBase.h"

#include <string>

namespace UI {
class FriendInviteLayer;
}

namespace Controller {

// The methods come in pairs: getX sends a request and getXSlot takes its reply. The handlers and
// the other slots sit in front of these, check the input or the limit, and then call getX. A new
// request should keep to this pattern.
class FriendInviteScene : public SceneBase, public engine::LayoutBindable {
public:
    static FriendInviteScene* create() { return engine::make<FriendInviteScene>(); }

    ~FriendInviteScene() override;

    std::string_view getName() const override { return "FriendInviteScene"; }
    void bind(engine::LayoutBinder& layout) override;

protected:
    void initUI() override;
    void initData() override;
    void onFirstEnter() override;
    // Reads a pointer that bind() fills while initUI makes the layout, so it is of use after
    // initUI. The same holds for m_mainLayer below.
    void initTopNodes(Nodes& nodes) override { nodes.push_back(m_topBarLayer); }
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(m_mainLayer); }

private:
    // The tag of the item is the number of the tab to show.
    void onMenuSlected(engine::Node* item);
    void onBtnBackUpInside();
    void onAvatarTouchededSlot(unsigned uid);

    // Finding players.
    void getFriendRecommendList();
    void getFriendRecommendListSlot(const Data::StructFriendInfos& reply);
    void onSearchFriendSlot(const std::string& text);
    void getSearchFriend(unsigned playerId);
    void getSearchFriendSlot(const Data::StructFriendInfo& reply);
    void onInviteFriendSlot(unsigned uid);
    void getInviteFriend(unsigned uid);
    void getInviteFriendSlot(const Data::StructFriendOptionResult& reply);

    // Answering requests.
    void getFriendRequestList(int page);
    void getFriendRequestListSlot(const Data::StructFriendInfos& reply);
    void onAgreeFriendSlot(unsigned uid);
    // Goes straight to the request, because a refusal needs no room in the friend list.
    void onRefuseFriendSlot(unsigned uid) { getVerifyAddFriends(uid, false); }
    void getVerifyAddFriends(unsigned uid, bool agree);
    void getVerifyAddFriendsSlot(const Data::StructFriendOptionResult& reply);
    // Sends no list of ids: the server applies the one answer to the waiting requests. The limit
    // is not checked here, so a full list comes back as a status.
    void onBtnAgreeAllUnInside() { getOneKeyVerifyAddFriends(true); }
    void onBtnRefuseAllUpInside() { getOneKeyVerifyAddFriends(false); }
    void getOneKeyVerifyAddFriends(bool agree);
    void getOneKeyVerifyAddFriendsSlot(const Data::StructFriendOptionResult& reply);
    // Meant for answers to requests; search statuses use the same numbers with other meanings.
    void explainFailedAgreement(std::uint8_t status);
    void onFriendsChanged();

    // The limit.
    void getFriendsLimit();
    void getFriendsLimitSlot(const Data::StructFriendsLimit& reply);
    bool checkRoomForFriend(); // Offers more when there is none.
    void showIncreaseFriendsLimitDialog();
    void onTryIncreaseFriendsLimitSlot() { getIncreaseFriendsLimit(); }
    void getIncreaseFriendsLimit();
    void getIncreaseFriendsLimitSlot(const Data::StructIncreaseFriendsLimit& reply);

    // Invitation codes.
    void onBtnGetRewardUpInside();
    void getInviteReward(int code);
    void getInviteRewardSlot(const Data::StructInviteReward& reply);
    void onBtnWeiXinUnInside() { share(Utils::_ShareType::WeiXin); }
    void onBtnTencentUnInside() { share(Utils::_ShareType::Tencent); }
    void onBtnSinaWBUnInside() { share(Utils::_ShareType::SinaWB); }
    // Static, as it needs nothing from the scene but the player's key, which is global.
    static void share(Utils::_ShareType type);
    void onSharedSuccessSlot();

    // The last limit the server gave. While it is still zero, 0 < 0 is false, so
    // checkRoomForFriend finds no room.
    struct Limit {
        unsigned friendCount = 0;
        unsigned maxFriends = 0;
        // The price and the size appear in the text of the offer; the request for an increase
        // carries neither.
        unsigned increasePrice = 0;
        unsigned increaseSize = 0;
    };

    Limit m_limit;
    // Set in initUI and added as a child there; null before that.
    UI::FriendInviteLayer* m_friendsLayer = nullptr;
    engine::Layer* m_topBarLayer = nullptr;
    engine::Layer* m_mainLayer = nullptr;
};

} // namespace Controller
