/*
 * Fills the avatars of a row from a slice of the grid's list and passes their touches upwards. A
 * touch goes from the avatar picture to its FriendInfoCell, then through the row's event to
 * whoever listens there. The cell does not tick itself: the listener decides and calls checked(),
 * which writes through the pointer into the list.
 */
#include "screens/social/gifts/FriendInfoCells.h"

#include "engine/controls/NineSlice.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneBase.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/Avatars.h"

#include <fmt/format.h>

#include <optional>

namespace UI {

using namespace engine;

namespace {

constexpr std::size_t kNameBytes = 4;
constexpr int kFirstAvatarTag = 1;

// Cuts at whole characters, so the text stays valid UTF-8: "abcdef" becomes "abcd", while of two
// three-byte characters only the first fits, since 3 + 3 > 4. The loop stops at the first
// character that is too long, even if a shorter one follows.
std::string shortName(const std::string& name) {
    std::string shown;
    for (const std::string& character : StringHelper::parseUTF8(name)) {
        if (shown.size() + character.size() > kNameBytes)
            break;
        shown += character;
    }
    return shown;
}

} // namespace

void FriendInfoCell::bind(LayoutBinder& layout) {
    layout.member("m_avatarSprite", m_avatarSprite);
    layout.member("m_nameLabel", m_nameLabel);
    layout.member("m_checkIcon", m_checkIcon);
    layout.member("m_maskSprite", m_maskSprite);
}

void FriendInfoCell::onNodeLoaded(Node*) {
    m_avatarSprite->setTouchPriority(kModalListItemPriority);
    m_avatarSprite->setSwallowTouches(Swallow::No); // The grid can be dragged by its avatars.
    m_avatarSprite->userTouchedEvent.connect(this, &FriendInfoCell::onAvatarTouchededSlot);
}

// Null empties the cell without redrawing it; the old picture stays, so the row hides the avatar
// as well. Touches are then ignored.
void FriendInfoCell::setData(Data::AskForFriendInfo* info) {
    m_info = info;
    if (m_info)
        updateUI();
}

void FriendInfoCell::updateUI() {
    m_avatarSprite->setData(m_info->uid, m_info->avatarUrl);
    m_checkIcon->setVisible(m_info->ticked);
    m_maskSprite->setVisible(m_info->asked);
    m_nameLabel->setString(shortName(m_info->name));
}

// Needs a friend to be set. The tick is kept in the list, not in the cell, so it survives the
// reuse of the row.
void FriendInfoCell::checked() {
    m_info->ticked = !m_info->ticked;
    m_checkIcon->setVisible(m_info->ticked);
}

void FriendInfoCell::onAvatarTouchededSlot() {
    if (!m_info)
        return;
    // The sound comes before the listener has decided, so it is also heard when the tick is
    // refused.
    Controller::SceneBase::playButtonClickedSfx();
    avatarTouchedEvent.fire(this);
}

SimpleFriendInfoCell& SimpleFriendInfoCell::createFromLayout() {
    return LayoutFileHelper::create<SimpleFriendInfoCell>("TableCell/SimpleFriendInfoCell");
}

void SimpleFriendInfoCell::bind(LayoutBinder& layout) {
    layout.check([this]() -> std::optional<std::string> {
        for (int column = 0; column < kFriendsPerRow; ++column) {
            if (!dynamic_cast<FriendInfoCell*>(childByTag(kFirstAvatarTag + column)))
                return fmt::format("no avatar is tagged {}", kFirstAvatarTag + column);
        }
        return std::nullopt;
    });
}

void SimpleFriendInfoCell::onNodeLoaded(Node*) {
    // Chains each avatar's event to the row's own, so that a listener needs one connection for
    // each row.
    for (int column = 0; column < kFriendsPerRow; ++column)
        avatarAt(column).avatarTouchedEvent.connect(this, avatarTouchedEvent);
}

// The span runs to the end of the list and may hold more than a row. With 7 friends, the second
// row gets a span of 2 and hides its last three avatars.
void SimpleFriendInfoCell::loadData(std::span<Data::AskForFriendInfo> friends) {
    for (int column = 0; column < kFriendsPerRow; ++column) {
        const bool isFilled = column < std::ssize(friends);
        avatarAt(column).setVisible(isFilled);
        avatarAt(column).setData(isFilled ? &friends[static_cast<std::size_t>(column)] : nullptr);
    }
}

// The layout is refused without one.
FriendInfoCell& SimpleFriendInfoCell::avatarAt(int column) const {
    return dynamic_cast<FriendInfoCell&>(*childByTag(kFirstAvatarTag + column));
}

} // namespace UI
