/*
 * Fills the rows of the friends scene and reports what is tapped in them. The layout first binds
 * the members, then onNodeLoaded sets up what needs them, and reloadData may follow as often as
 * the row is reused. The rows that show a player remember the id in showPlayer, and their buttons
 * fire that id, so an event concerns the player shown at that moment.
 */
#include "screens/social/friends/FriendCells.h"

#include "engine/controls/EditBox.h"
#include "screens/social/shared/ClickSound.h"
#include "screens/social/shared/CodeBox.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/widgets/Avatars.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

constexpr const char* kSheet = "img/FriendInvite.plist";
constexpr float kClearButtonInset = 25;
constexpr float kClearButtonPressedScale = 1.1f;

} // namespace

FriendSearchCell& FriendSearchCell::createFromLayout() {
    return LayoutFileHelper::create<FriendSearchCell>("TableCell/FriendsSearchCell");
}

void FriendSearchCell::bind(LayoutBinder& layout) {
    layout.member("m_nodeEtbSearch", m_nodeEtbSearch);
    layout.member("m_btnSearch", m_btnSearch);
    // The handler names are keys that the layout uses, so their spelling has to match it, whatever
    // the methods are called.
    layout.handler("onBtnSearchUnInside", withClickSound(this, &FriendSearchCell::onBtnSearchUnInside));
}

void FriendSearchCell::onNodeLoaded(Node*) {
    m_btnSearch->setTouchPriority(kTablePriority);
    // The input box is created here rather than bound, with the bound node as its place, so
    // m_idBox is null until the row has loaded.
    m_idBox = addCodeBox(*m_nodeEtbSearch, kSheet, "img/FriendInvite/bg_input.png");

    const Size size = m_nodeEtbSearch->contentSize();
    auto* clear = make<TouchSprite>();
    clear->setFrame(frameOf(kSheet, "img/FriendInvite/btn_delete.png"));
    // Centred vertically and set in from the right edge: in a box 300 wide, the button's x is 275.
    clear->setPosition({size.width - kClearButtonInset, size.height / 2});
    clear->setHighlightScale(kClearButtonPressedScale);
    clear->clickedEvent.connect(this, &FriendSearchCell::onClearTouched);
    m_nodeEtbSearch->addChild(clear);
}

void FriendSearchCell::onBtnSearchUnInside() {
    searchEvent.fire(m_idBox->text());
}

void FriendSearchCell::onClearTouched() {
    // Empties the box without firing searchEvent, so clearing does not start a search.
    m_idBox->setText("");
}

void FriendCellBase::bind(LayoutBinder& layout) {
    layout.member("m_avatarSprite", m_avatarSprite);
    layout.member("m_nameLabel", m_nameLabel);
    layout.member("m_idLabel", m_idLabel);
}

void FriendCellBase::onNodeLoaded(Node*) {
    // The avatar's event is forwarded as the row's own, without passing through m_uid.
    m_avatarSprite->userTouchedEvent.connect(this, avatarEvent);
}

void FriendCellBase::showPlayer(const Data::FriendItem& item, const std::string& detail) {
    // Kept for the buttons of the derived rows, which fire it later.
    m_uid = item.uid;
    m_avatarSprite->setData(item.uid, item.avatarUrl);
    m_nameLabel->setString(item.name);
    m_idLabel->setString(detail);
}

InviteFriendCell& InviteFriendCell::createFromLayout() {
    return LayoutFileHelper::create<InviteFriendCell>("TableCell/FriendsInviteCell");
}

void InviteFriendCell::bind(LayoutBinder& layout) {
    // The base binds the avatar and labels that showPlayer writes to, so an override that left
    // this call out would leave them null.
    FriendCellBase::bind(layout);
    layout.member("m_commenLabel", m_commenLabel);
    layout.member("m_btnInvite", m_btnInvite);
    layout.handler("onBtnInviteUnInside", withClickSound(this, &InviteFriendCell::onBtnInviteUnInside));
}

void InviteFriendCell::onNodeLoaded(Node* node) {
    FriendCellBase::onNodeLoaded(node);
    m_btnInvite->setTouchPriority(kTablePriority);
}

void InviteFriendCell::reloadData(const Data::FriendItem& item) {
    // The id shown is displayId, while the events carry uid; the two are separate fields and must
    // not be swapped.
    showPlayer(item, fmt::format("ID:{}", item.displayId));
    m_commenLabel->setString(fmt::format("最高分:{}", item.bestScore));
    // Set both ways, since the row may have been disabled for the player it showed before.
    m_btnInvite->setEnabled(!item.handled);
}

void InviteFriendCell::onBtnInviteUnInside() {
    // Disabled before the event, so that if a listener reloads the row at once, the state from the
    // reload is the one that stays.
    m_btnInvite->setEnabled(false);
    inviteEvent.fire(m_uid);
}

NewFriendCell& NewFriendCell::createFromLayout() {
    return LayoutFileHelper::create<NewFriendCell>("TableCell/FriendsVerifyCell");
}

void NewFriendCell::bind(LayoutBinder& layout) {
    FriendCellBase::bind(layout);
    layout.member("m_btnAgree", m_btnAgree);
    layout.member("m_btnRefuse", m_btnRefuse);
    layout.handler("onBtnAgreeUnInside", withClickSound(this, &NewFriendCell::onBtnAgreeUnInside));
    layout.handler("onBtnRefuseUnInside", withClickSound(this, &NewFriendCell::onBtnRefuseUnInside));
}

void NewFriendCell::onNodeLoaded(Node* node) {
    FriendCellBase::onNodeLoaded(node);
    m_btnAgree->setTouchPriority(kTablePriority);
    m_btnRefuse->setTouchPriority(kTablePriority);
}

void NewFriendCell::reloadData(const Data::FriendItem& item) {
    // The note takes the label where an invite row shows the player's id.
    showPlayer(item, item.note);
    enableButtons(!item.handled);
}

void NewFriendCell::enableButtons(bool enabled) {
    m_btnAgree->setEnabled(enabled);
    m_btnRefuse->setEnabled(enabled);
}

void NewFriendCell::onBtnAgreeUnInside() {
    // Either answer disables both buttons, so a request cannot be accepted and then refused from
    // the same row before it is reloaded.
    enableButtons(false);
    agreeEvent.fire(m_uid);
}

void NewFriendCell::onBtnRefuseUnInside() {
    enableButtons(false);
    refuseEvent.fire(m_uid);
}

} // namespace UI
