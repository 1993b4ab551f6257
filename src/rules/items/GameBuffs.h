// The buffs that are chosen before a game. Each adds to one of the game's values until the game ends, or until another
// level of the same buff replaces it.
#pragma once

#include "rules/AffectableProviders.h"
#include "rules/items/ItemBase.h"

namespace Model {

class RegularGame;

class GameBuffItem : public ItemBase {
public:
    ~GameBuffItem() override { endEffect(); }

    int getBuffValue() const { return m_buff.getAdditionValue(); }

    void updateMS(std::int32_t) override {}

    void AddAffectTo(IItemAffectableProvider& provider) override { m_buff.affcetTo(affectedValue(provider)); }
    void RemoveAffectTo(IItemAffectableProvider& provider) override { m_buff.removeAffectTo(affectedValue(provider)); }

protected:
    // `lowest` and `highest` are the ids of the buff's first and last level.
    GameBuffItem(_item_id id, int value, _item_id lowest, _item_id highest)
        : ItemBase(id, _item_door_id::None, _item_type::GameBuff, 0), m_buff(value), m_lowest(lowest),
          m_highest(highest) {}

private:
    friend class RegularGame;

    // The game calls this once it owns the buff.
    void useTo(RegularGame& game);

    virtual Affectable<int>& affectedValue(IItemAffectableProvider& provider) const = 0;
    void fillCoflictItemIds(std::vector<_item_id>& ids) const override;

    AdditionBuff m_buff;
    _item_id m_lowest;
    _item_id m_highest;
};

class HighScoreStartItem : public GameBuffItem {
public:
    HighScoreStartItem(_item_id id, int points)
        : GameBuffItem(id, points, _item_id::HighScoreStart_Lv1, _item_id::HighScoreStart_Lv4) {}

private:
    Affectable<int>& affectedValue(IItemAffectableProvider& game) const override { return game.getHighScoreStart(); }
};

class MistakeShieldItem : public GameBuffItem {
public:
    MistakeShieldItem(_item_id id, int mistakes)
        : GameBuffItem(id, mistakes, _item_id::MistakeShield_Lv1, _item_id::MistakeShield_Lv3) {}

private:
    Affectable<int>& affectedValue(IItemAffectableProvider& game) const override { return game.getMistakeShield(); }
};

class ScoreAdditionRateItem : public GameBuffItem {
public:
    ScoreAdditionRateItem(_item_id id, int percent)
        : GameBuffItem(id, percent, _item_id::ScoreAddition_Lv1, _item_id::ScoreAddition_Lv4) {}

private:
    Affectable<int>& affectedValue(IItemAffectableProvider& game) const override { return game.getScoreAddition(); }
};

class CoinAdditionRateItem : public GameBuffItem {
public:
    CoinAdditionRateItem(_item_id id, int percent)
        : GameBuffItem(id, percent, _item_id::CoinAddition_Lv1, _item_id::CoinAddition_Lv4) {}

private:
    Affectable<int>& affectedValue(IItemAffectableProvider& game) const override { return game.getCoinAddtion(); }
};

} // namespace Model
