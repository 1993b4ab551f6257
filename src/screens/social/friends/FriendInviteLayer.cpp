/*
 * Builds the friends layout and keeps its three tabs in step with the data that the scene hands
 * in. Data comes down through the setters and the success and fail methods, which change a table
 * and then whatever depends on its count. Events go the other way, from a row through its table
 * and this layer to the scene. Members are bound first, then onNodeLoaded runs, and the setters
 * can be used after that.
 */
#include "screens/social/friends/FriendInviteLayer.h"

#include "engine/controls/EditBox.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "screens/social/friends/FriendTables.h"
#include "screens/social/shared/CodeBox.h"
#include "ui/resources/LayoutFileHelper.h"

#include <utility>

namespace UI {

using namespace engine;

// The owner goes along with the layout, so that its buttons and outer nodes reach the scene's own
// bind().
FriendInviteLayer* FriendInviteLayer::createWithOwner(Object* owner) {
    return &LayoutFileHelper::create<FriendInviteLayer>("FriendInviteUI", owner);
}

void FriendInviteLayer::bind(LayoutBinder& layout) {
    TabbedLayer::bind(layout);
    layout.member("m_tabLayer1", page(kFindTab));
    layout.member("m_tabLayer2", page(kInvitationTab));
    layout.member("m_tabLayer3", page(kRequestsTab));
    layout.member("m_friendsTabViewLayer", m_friendsTabViewLayer);
    layout.member("m_newFriendsTabViewLayer", m_newFriendsTabViewLayer);
    layout.member("m_nodeEtbInvite", m_nodeEtbInvite);
    layout.member("m_labelInvite", m_labelInvite);
    layout.member("m_labelID", m_labelID);
    layout.member("m_friendLimitLabel1", m_friendLimitLabel1);
    layout.member("m_friendLimitLabel3", m_friendLimitLabel3);
    layout.member("m_noResult", m_noResult);
    layout.member("m_agreeNewFriendsAll", m_agreeNewFriendsAll);
    layout.member("m_denyNewFriendsAll", m_denyNewFriendsAll);
}

// Needs the members that bind() filled, since it writes to labels and wires both tables.
void FriendInviteLayer::onNodeLoaded(Node* node) {
    TabbedLayer::onNodeLoaded(node);
    // Not the tab the player starts on: the scene's initUI moves to kFindTab once this layer is
    // made.
    switchToTab(kInvitationTab);
    // The box is made in code inside a layout node, so getInviteCode has nothing to read before
    // this.
    m_codeBox = addCodeBox(*m_nodeEtbInvite, "img/FriendInvite.plist", "img/FriendInvite/bg_code.png");
    updateInviteTipUI();
    updateSelfIDUI();

    // Event is joined to event: a row's uid passes through unchanged, and the scene need not know
    // the tables.
    m_newFriendsTabViewLayer->agreeEvent.connect(this, agreeEvent);
    m_newFriendsTabViewLayer->refuseEvent.connect(this, refuseEvent);
    m_newFriendsTabViewLayer->avatarEvent.connect(this, avatarEvent);
    m_friendsTabViewLayer->inviteEvent.connect(this, inviteEvent);
    m_friendsTabViewLayer->searchEvent.connect(this, searchEvent);
    m_friendsTabViewLayer->avatarEvent.connect(this, avatarEvent);
}

void FriendInviteLayer::setFriendsLimit(unsigned count, unsigned limit) {
    const std::string text = localized("text_friend_limit", count, limit);
    m_friendLimitLabel1->setString(text);
    m_friendLimitLabel3->setString(text);
}

const std::string& FriendInviteLayer::getInviteCode() const {
    return m_codeBox->text();
}

void FriendInviteLayer::setFriendRecommendList(std::vector<Data::FriendItem> items) {
    m_friendsTabViewLayer->reloadData(std::move(items));
}

void FriendInviteLayer::inviteFriendSuccess(unsigned uid) {
    m_friendsTabViewLayer->inviteFriendSuccess(uid);
}

// The table is filled first, because the refresh reads its count.
void FriendInviteLayer::setFriendRequestList(std::vector<Data::FriendItem> items) {
    m_newFriendsTabViewLayer->reloadData(std::move(items));
    refreshNewFriendsLayerButtons();
}

Data::FriendItem FriendInviteLayer::getInfoById(unsigned uid) const {
    return m_newFriendsTabViewLayer->getInfoById(uid);
}

// Removing the last request takes the count to 0, so the buttons and the red dot must follow.
void FriendInviteLayer::verifyAddFriendsSuccess(unsigned uid) {
    m_newFriendsTabViewLayer->verifyAddFriendsSuccess(uid);
    refreshNewFriendsLayerButtons();
}

// The request stays listed and the count is the same, so no refresh is needed.
void FriendInviteLayer::verifyAddFriendsFail(unsigned uid) {
    m_newFriendsTabViewLayer->verifyAddFriendsFail(uid);
}

void FriendInviteLayer::oneKeyVerifyAddFriendsSuccess() {
    m_newFriendsTabViewLayer->clearAllDatas();
    refreshNewFriendsLayerButtons();
}

void FriendInviteLayer::updateInviteTipUI() {
    m_labelInvite->setString(std::to_string(Data::GlobalData::sharedGlobalData().getUidKey()));
}

// Shows the same key as the invitation label, with a prefix: 1234 gives "1234" there and "ID:1234"
// here.
void FriendInviteLayer::updateSelfIDUI() {
    m_labelID->setString(fmt::format("ID:{}", Data::GlobalData::sharedGlobalData().getUidKey()));
}

// With 0 requests the empty sign shows, both buttons are off and the tab has no dot; with 1 or
// more it is the reverse.
void FriendInviteLayer::refreshNewFriendsLayerButtons() {
    const bool hasRequests = m_newFriendsTabViewLayer->getMsgCount() > 0;
    m_noResult->setVisible(!hasRequests);
    m_agreeNewFriendsAll->setEnabled(hasRequests);
    m_denyNewFriendsAll->setEnabled(hasRequests);
    setRedDot(kRequestsTab, hasRequests);
}

} // namespace UI
