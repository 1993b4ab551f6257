// The view of the friends scene, in three tabs: finding players, invitation codes, and requests. It passes the events
// of its two tables on; its buttons call the scene, which owns the layout.
#pragma once

#include "screens/social/friends/FriendItem.h"
#include "screens/social/shared/TabbedLayer.h"

#include <string>
#include <vector>

namespace engine {
class BitmapLabel;
class Button;
class EditBox;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class FriendsTabViewLayer;
class NewFriendsTabViewLayer;

class FriendInviteLayer : public TabbedLayer {
public:
    // The tab numbers double as the tags of the menu items: the scene passes a pressed item's tag
    // straight to switchToTab. A changed number must be changed in the layout too.
    static constexpr int kFindTab = 1;
    static constexpr int kInvitationTab = 2;
    static constexpr int kRequestsTab = 3;

    static FriendInviteLayer* createWithOwner(engine::Object* owner);

    void setFriendsLimit(unsigned count, unsigned limit);
    // The text as typed; the scene takes the number out of it.
    const std::string& getInviteCode() const;

    // Replaces the rows under the search field, for recommendations and for the single player that
    // a search finds.
    void setFriendRecommendList(std::vector<Data::FriendItem> items);
    void inviteFriendSuccess(unsigned uid);

    void setFriendRequestList(std::vector<Data::FriendItem> items);
    // Returns a copy, or a blank item when no request has this uid. Ask before
    // verifyAddFriendsSuccess, which removes the request.
    Data::FriendItem getInfoById(unsigned uid) const;
    void verifyAddFriendsSuccess(unsigned uid);
    void verifyAddFriendsFail(unsigned uid);
    void oneKeyVerifyAddFriendsSuccess();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    // These carry the uid of the row that was touched, except searchEvent, which carries text.
    Korvlib::Event<unsigned> agreeEvent;
    Korvlib::Event<unsigned> refuseEvent;
    Korvlib::Event<unsigned> inviteEvent;
    Korvlib::Event<const std::string&> searchEvent;
    Korvlib::Event<unsigned> avatarEvent;

private:
    void updateInviteTipUI();
    void updateSelfIDUI();
    void refreshNewFriendsLayerButtons();

    // Null until bind() has run.
    FriendsTabViewLayer* m_friendsTabViewLayer = nullptr;
    NewFriendsTabViewLayer* m_newFriendsTabViewLayer = nullptr;
    engine::Node* m_nodeEtbInvite = nullptr;
    // Not bound from the layout but made in onNodeLoaded.
    engine::EditBox* m_codeBox = nullptr;
    engine::BitmapLabel* m_labelInvite = nullptr;
    engine::Label* m_labelID = nullptr;
    engine::Label* m_friendLimitLabel1 = nullptr;
    engine::Label* m_friendLimitLabel3 = nullptr;
    engine::Sprite* m_noResult = nullptr;
    engine::Button* m_agreeNewFriendsAll = nullptr;
    engine::Button* m_denyNewFriendsAll = nullptr;
};

} // namespace UI
