/*
 * Fills a row of fixed size with one picture, the add-friends button.
 */
#include "screens/social/friends/InvitFriendCell.h"

#include "engine/scene/Sprite.h"
#include "ui/resources/SharedAssets.h"

namespace UI {

InvitFriendCell::InvitFriendCell() {
    setContentSize(kSize);
    auto* picture = engine::make<engine::Sprite>();
    picture->setFrame(frameOf("img/RankTable.plist", "img/RankTable/btn_add_friends.png"));
    // Anchored at the middle of its lower edge, so it stands centred at x = 251.
    picture->setAnchor({0.5f, 0});
    picture->setPosition({kSize.width / 2, 0});
    addChild(picture);
}

} // namespace UI
