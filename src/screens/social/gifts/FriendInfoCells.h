// The cells of the friend grid: a row, and each of the five avatars in it. They point into the grid's list of friends,
// and are loaded anew whenever that changes.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "korvlib/events/Event.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class Label;
class NineSlice;
class Sprite;
} // namespace engine

namespace Data {

struct AskForFriendInfo {
    std::uint32_t uid = 0;
    bool asked = false;
    bool ticked = false;
    std::string name;
    std::string avatarUrl;
};

} // namespace Data

namespace UI {

class PlayerAvatarSprite;

class FriendInfoCell : public engine::Node,
                       public engine::LayoutBindable,
                       public engine::LayoutListener,
                       public Korvlib::EventTarget {
public:
    void setData(Data::AskForFriendInfo* info);

    // Ticks or unticks the friend.
    void checked();
    bool isChecked() const { return m_info && m_info->ticked; }
    bool isDisable() const { return m_info && m_info->asked; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<FriendInfoCell*> avatarTouchedEvent;

private:
    void updateUI();
    void onAvatarTouchededSlot();

    Data::AskForFriendInfo* m_info = nullptr;
    PlayerAvatarSprite* m_avatarSprite = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Sprite* m_checkIcon = nullptr;
    engine::NineSlice* m_maskSprite = nullptr;
};

class SimpleFriendInfoCell : public engine::TableCell,
                             public engine::LayoutBindable,
                             public engine::LayoutListener,
                             public Korvlib::EventTarget {
public:
    static constexpr int kFriendsPerRow = 5;

    // Throws MissingAsset when the layout is missing, damaged, or lacks one of the five avatars.
    static SimpleFriendInfoCell& createFromLayout();

    // Shows the first five. Avatars that are left over are hidden.
    void loadData(std::span<Data::AskForFriendInfo> friends);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<FriendInfoCell*> avatarTouchedEvent;

private:
    FriendInfoCell& avatarAt(int column) const;
};

} // namespace UI
