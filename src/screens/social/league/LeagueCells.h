// The rows of the league's standings, and the rungs of its ladder.
#pragma once

#include "data/League.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class PetAvatarSprite;
class PlayerAvatarSprite;

// The heading of the standings: the league's cup, its name, its addition and the time left.
class LeagueTitleCell : public engine::TableCell, public engine::LayoutBindable {
public:
    // The time is turned into text once, and no timer runs here, so the text stands still until
    // the next call.
    void setData(_league_id id, unsigned secondsLeft);
    void bind(engine::LayoutBinder& layout) override;

private:
    engine::Sprite* m_cup = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_countDown = nullptr;
    engine::BitmapLabel* m_addition = nullptr;
};

// The base of the rows that show one player. It owns the nodes both layouts must contain, and a
// derived bind() has to call this one before adding its own.
class LeaguePlayerCell : public engine::TableCell, public engine::LayoutBindable {
public:
    void bind(engine::LayoutBinder& layout) override;

protected:
    // Fills the shared nodes only; call it after bind().
    void showPlayer(const Data::LeagueListItemData& entry);

    PlayerAvatarSprite* m_avatar = nullptr;
    PetAvatarSprite* m_petAvatar = nullptr;
    engine::BitmapLabel* m_score = nullptr;
};

// For a player who is too far down to be listed.
class LeagueTopSelfCell : public LeaguePlayerCell {
public:
    void setData(const Data::LeagueListItemData& entry);
    void bind(engine::LayoutBinder& layout) override;

private:
    engine::Label* m_title = nullptr;
    engine::Label* m_subTitle = nullptr;
};

// One listed player. The same layout serves the player's own row and the others, which differ in
// background, score font and name colour.
class LeagueRankCell : public LeaguePlayerCell {
public:
    void setData(const Data::LeagueListItemData& entry);
    void bind(engine::LayoutBinder& layout) override;

private:
    void setIsSelf(bool isSelf);
    // Switches between the medal and the number, so that at most one of them is visible.
    void setRank(int place);

    engine::Sprite* m_bg = nullptr;
    engine::Label* m_name = nullptr;
    engine::BitmapLabel* m_rank = nullptr;
    engine::Sprite* m_rankIcon = nullptr;
};

// One rung of the ladder, for a single league.
class LeagueLevelCell : public engine::TableCell, public engine::LayoutBindable, public engine::LayoutListener {
public:
    // With an address, the player's avatar marks the league.
    void setData(_league_id id, const std::string& avatarUrl);
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    engine::Sprite* m_cup = nullptr;
    // Its visibility is the mark; m_avatar is filled whether it shows or not.
    engine::Node* m_avatarLayer = nullptr;
    PlayerAvatarSprite* m_avatar = nullptr;
    engine::BitmapLabel* m_addition = nullptr;
};

} // namespace UI
