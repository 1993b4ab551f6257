// Something that changes the rules for a while, and does so only through the provider. A stage item belongs to its
// stage from the moment it appears, and a game buff to its game; both are deleted inside their own effectEndEvent.
#pragma once

#include "data/ItemTypes.h"
#include "korvlib/events/Event.h"
#include "rules/Affectable.h"
#include "rules/Schedulable.h"

#include <vector>

namespace Model {

struct IItemAffectableProvider;

class ItemBase : public Korvlib::EventTarget, public Schedulable {
public:
    Korvlib::Event<ItemBase*> effectStartEvent;
    Korvlib::Event<ItemBase*> effectEndEvent;
    Korvlib::Event<ItemBase*> missedEvent;
    Korvlib::Event<int> livePercentEvent; // on each tick while the effect runs

    _item_id getId() const { return m_id; }
    _item_door_id getDoorId() const { return m_doorId; }
    _item_type getType() const { return m_type; }

    void setTimeAddition(const Affectable<int>* addition) { m_timeAddition = addition; }
    int getTimeAddition() const { return valueOrZero(m_timeAddition); }

    // The whole lifetime, in milliseconds, and the share of it that has been used.
    std::int32_t getLastTime() const { return m_duration + getTimeAddition(); }
    int getLivePercent() const;

    void updateMS(std::int32_t ms) override;

    virtual void AddAffectTo(IItemAffectableProvider& provider) = 0;
    virtual void RemoveAffectTo(IItemAffectableProvider& provider) = 0;

    // Appends those of `active` that must end when this item starts.
    void fillConflictItems(const std::vector<ItemBase*>& active, std::vector<ItemBase*>& conflicts) const;

    void endEffect() { effectEndEvent.fire(this); }

    // Slots for the bubble.
    void clicked(int);
    void missed(int) { missedEvent.fire(this); }

protected:
    ItemBase(_item_id id, _item_door_id doorId, _item_type type, std::int32_t duration)
        : m_duration(duration), m_id(id), m_doorId(doorId), m_type(type) {}

    // Unless an item knows better, it replaces a running one of its own id.
    virtual void fillCoflictItemIds(std::vector<_item_id>& ids) const { ids.push_back(m_id); }

private:
    std::int32_t m_duration;
    _item_id m_id;
    _item_door_id m_doorId;
    _item_type m_type;
    const Affectable<int>* m_timeAddition = nullptr;
};

} // namespace Model
