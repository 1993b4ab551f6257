// The rows of the friends scene. A button that asks the server for something disables itself at once, and stays so
// until its row is reloaded. Their factories throw UI::MissingAsset when a file of the row is missing or damaged.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "korvlib/events/Event.h"
#include "screens/social/friends/FriendItem.h"

#include <string>

namespace engine {
class Button;
class EditBox;
class Label;
} // namespace engine

namespace UI {

class PlayerAvatarSprite;

class FriendSearchCell : public engine::TableCell,
                         public engine::LayoutBindable,
                         public engine::LayoutListener,
                         public Korvlib::EventTarget {
public:
    static FriendSearchCell& createFromLayout();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<const std::string&> searchEvent; // With whatever was typed.

private:
    void onBtnSearchUnInside();
    void onClearTouched();

    engine::Node* m_nodeEtbSearch = nullptr;
    engine::Button* m_btnSearch = nullptr;
    engine::EditBox* m_idBox = nullptr;
};

// What the rows that show a player share. Their events carry that player's id.
class FriendCellBase : public engine::TableCell,
                       public engine::LayoutBindable,
                       public engine::LayoutListener,
                       public Korvlib::EventTarget {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<unsigned> avatarEvent;

protected:
    void showPlayer(const Data::FriendItem& item, const std::string& detail);

    unsigned m_uid = 0;

private:
    PlayerAvatarSprite* m_avatarSprite = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_idLabel = nullptr;
};

// A recommended player, or the one that a search found.
class InviteFriendCell : public FriendCellBase {
public:
    static InviteFriendCell& createFromLayout();

    void reloadData(const Data::FriendItem& item);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<unsigned> inviteEvent;

private:
    void onBtnInviteUnInside();

    engine::Label* m_commenLabel = nullptr;
    engine::Button* m_btnInvite = nullptr;
};

// A player who asks to become a friend.
class NewFriendCell : public FriendCellBase {
public:
    static NewFriendCell& createFromLayout();

    void reloadData(const Data::FriendItem& item);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<unsigned> agreeEvent;
    Korvlib::Event<unsigned> refuseEvent;

private:
    void enableButtons(bool enabled);
    void onBtnAgreeUnInside();
    void onBtnRefuseUnInside();

    engine::Button* m_btnAgree = nullptr;
    engine::Button* m_btnRefuse = nullptr;
};

} // namespace UI
