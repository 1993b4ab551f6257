// The nine items that come as bubbles on the pools, or from the slots of the HUD.
#pragma once

#include "rules/AffectableProviders.h"
#include "rules/items/ItemBase.h"

namespace Model {

// Lasts for its duration and the time addition that its stage gives it.
class ContinuousItem : public ItemBase {
protected:
    ContinuousItem(_item_id id, _item_door_id door, std::int32_t duration)
        : ItemBase(id, door, _item_type::StageItem, duration) {}
};

// Acts once, as it starts, and ends with the next tick.
class ImmediateItem : public ItemBase {
public:
    // Nothing is taken back when the item ends, so a subclass must not put in a buff here that
    // would need removing.
    void RemoveAffectTo(IItemAffectableProvider&) override {}

protected:
    // The duration is 0, so subclasses take none from their maker.
    ImmediateItem(_item_id id, _item_door_id door) : ItemBase(id, door, _item_type::StageItem, 0) {}

    // Leaves the list as it came: an immediate item names no conflicting ids.
    void fillCoflictItemIds(std::vector<_item_id>&) const override {}
};

class DoubleScoreItem : public ContinuousItem {
public:
    DoubleScoreItem(_item_door_id door, std::int32_t duration)
        : ContinuousItem(_item_id::DoubleScore, door, duration) {}

    void AddAffectTo(IItemAffectableProvider& provider) override {
        // The factor goes in before doubleScoreStart() is called, so code run from there finds the
        // score value already affected. The end keeps the same order.
        m_buff.affcetTo(provider.getScorePerCustomer());
        provider.doubleScoreStart();
    }

    void RemoveAffectTo(IItemAffectableProvider& provider) override {
        m_buff.removeAffectTo(provider.getScorePerCustomer());
        provider.doubleScoreEnd();
    }

private:
    // One object serves both the adding and the removing, so the factor that is taken out is the
    // same 2 that was put in.
    MultiplyBuff m_buff{2};
};

class HappyCandyItem : public ContinuousItem {
public:
    HappyCandyItem(_item_door_id door, std::int32_t duration) : ContinuousItem(_item_id::HappyCandy, door, duration) {}

    void AddAffectTo(IItemAffectableProvider& provider) override { provider.happyStart(); }
    void RemoveAffectTo(IItemAffectableProvider& provider) override { provider.happyEnd(); }
};

// Customers of one gender find their pool by themselves.
template <_item_id Id, _game_gender Gender>
class DoorPlateItem : public ContinuousItem {
public:
    // Id and Gender are set together in the aliases below; the arguments carry only the door and
    // the time.
    DoorPlateItem(_item_door_id door, std::int32_t duration) : ContinuousItem(Id, door, duration) {}

    void AddAffectTo(IItemAffectableProvider& provider) override { provider.doorPlateStart(Gender); }
    // Passes the same gender as the start, so that the provider can tell which of the two plates
    // has ended.
    void RemoveAffectTo(IItemAffectableProvider& provider) override { provider.doorPlateEnd(Gender); }
};

using ManDoorPlateItem = DoorPlateItem<_item_id::ManDoorPlate, _game_gender::Man>;
using WomanDoorPlateItem = DoorPlateItem<_item_id::WomanDoorPlate, _game_gender::Woman>;

// Whoever comes through a door is of one gender.
template <_item_id Id, _game_gender Gender>
class TransformDoorItem : public ContinuousItem {
public:
    TransformDoorItem(_item_door_id door, std::int32_t duration) : ContinuousItem(Id, door, duration) {}

    void AddAffectTo(IItemAffectableProvider& provider) override { provider.transformDoorStart(Gender); }
    void RemoveAffectTo(IItemAffectableProvider& provider) override { provider.transformDoorEnd(Gender); }

private:
    // Names both doors whichever gender this item is for, its own id included: the man's and the
    // woman's item each give ManTransformDoor and WomanTransformDoor. The ids are appended, and
    // what the list already holds stays.
    void fillCoflictItemIds(std::vector<_item_id>& ids) const override {
        ids.push_back(_item_id::ManTransformDoor);
        ids.push_back(_item_id::WomanTransformDoor);
    }
};

using ManTransformDoorItem = TransformDoorItem<_item_id::ManTransformDoor, _game_gender::Man>;
using WomanTransformDoorItem = TransformDoorItem<_item_id::WomanTransformDoor, _game_gender::Woman>;

class FrozenIceItem : public ContinuousItem {
public:
    FrozenIceItem(_item_door_id door, std::int32_t duration) : ContinuousItem(_item_id::FrozenIce, door, duration) {}

    void AddAffectTo(IItemAffectableProvider& provider) override { provider.frozenStart(); }
    void RemoveAffectTo(IItemAffectableProvider& provider) override { provider.frozenEnd(); }
};

// Several may run side by side.
class DuckTransformItem : public ContinuousItem {
public:
    DuckTransformItem(_item_door_id door, std::int32_t duration)
        : ContinuousItem(_item_id::DuckTransform, door, duration) {}

    void AddAffectTo(IItemAffectableProvider& provider) override { provider.duckTransformStart(); }
    void RemoveAffectTo(IItemAffectableProvider& provider) override { provider.duckTransformEnd(); }

private:
    void fillCoflictItemIds(std::vector<_item_id>&) const override {}
};

class RestoreHPItem : public ImmediateItem {
public:
    explicit RestoreHPItem(_item_door_id door) : ImmediateItem(_item_id::RestoreHP, door) {}

    // Lowers the base value itself rather than adding a buff, so the heart stays restored after
    // the item has ended. With 2 hearts lost, 1 is left lost and the change is raised.
    void AddAffectTo(IItemAffectableProvider& provider) override {
        Affectable<int>& heartLost = provider.getHeartLost();
        // With no heart lost nothing changes and raiseHeartChanged() is not called, and the count
        // is not taken below 0.
        if (heartLost.getBaseValue() > 0) {
            heartLost.addToBaseValue(-1);
            provider.raiseHeartChanged();
        }
    }
};

} // namespace Model
