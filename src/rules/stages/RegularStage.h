// A stage played from its waves. It sends customers through the doors, counts those served, hands out an item whenever
// an item wave is due, and is over when every wave has come and everyone has left. It owns each item from the moment
// it appears until its effect ends or it is missed. A stage to which nobody has come is never over, so a missing or
// broken wave file wins nothing.
#pragma once

#include "rules/Affectable.h"
#include "rules/stages/StageBase.h"
#include "rules/waves/Waves.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Data {
struct GameValues;
}

namespace Model {

class ItemBase;

class RegularStage : public StageBase {
public:
    Korvlib::Event<CustomerBase*> topDoorCustomerEvent;
    Korvlib::Event<CustomerBase*> bottomDoorCustomerEvent;
    Korvlib::Event<ItemBase*> itemEffectStartEvent;
    Korvlib::Event<ItemBase*> itemEffectEndEvent; // the item is deleted right after
    Korvlib::Event<bool> bonusCompleteEvent;
    Korvlib::Event<Data::ProgressData&> bonusProgressEvent;

    // A bonus target of 0 or less switches the bonus off.
    RegularStage(Data::StageInfo info, std::vector<CustomerRegularWave> customerWaves, std::vector<ItemWave> itemWaves,
                 int bonusTarget = 0);
    ~RegularStage() override;

    // The game's additions to the rich and trouble rates, to the customers' patience and to the life of items. They
    // have to outlive the stage. With null, nothing is added.
    void setAdditions(const Data::GameValues* values) { m_additions = values; }

    void updateMS(std::int32_t ms) override;

    // The last wave comes again, to an empty floor.
    void resurgence() override;

    // Takes the item over. Its effect starts when it is clicked.
    ItemBase& registerItemEvents(std::unique_ptr<ItemBase> item);

    virtual void IncrBonus(int scoreDelta);
    Data::ProgressData getBonusProgress() const { return m_bonus; }

    // False for a stage from a missing or broken wave file, which would never end.
    bool hasWaves() const { return !m_customerWaves.empty(); }

protected:
    // Plays the next wave if `waveClock`, the time since the last, has passed its delay, and says whether it did.
    virtual bool updateCustomer(std::int32_t waveClock);

    // Takes the next item wave if enough customers have been served for it.
    virtual const ItemWave* dealItemWave();

    virtual bool checkStageOver();
    void raiseStageOverEvent() override;

    void doCustomerRegularWave(const CustomerRegularWave& wave);
    int getServedCount() const { return m_servedCount; }

    // Every wave has come, and everyone has left.
    bool wavesAreDone();
    void rewindWaves() { m_nextCustomerWave = 0; }

private:
    using Addition = Affectable<int> Data::GameValues::*;

    const Affectable<int>* addition(Addition value) const;
    const Affectable<int>* solveItemAddition(_item_id id) const;

    void doDoorCustomers(const CustomerList& types, Korvlib::Event<CustomerBase*>& doorEvent);
    _customer_type transFormCustomerType(_customer_type type) const;
    void connectCustomer(CustomerBase& customer);

    void CustomerEntered(CustomerBase* customer) { applyRunningEffects(*customer); }
    void CustomerCleared(CustomerBase* customer) { removeCustomer(customer); }
    void CustomerInRightPool(CustomerBase* customer);
    void onCustomerExplode() { pauseUpdateMoodStart(); }

    bool isEffectRunning(const ItemBase* item) const;
    void deleteItem(const ItemBase* item);
    void ItemEffectStart(ItemBase* item);
    void ItemEffectEnd(ItemBase* item);
    void ItemMissed(ItemBase* item);

    std::vector<CustomerRegularWave> m_customerWaves;
    std::size_t m_nextCustomerWave = 0;
    std::int32_t m_waveClock = 0;
    bool m_anyoneCame = false;

    std::vector<ItemWave> m_itemWaves;
    std::size_t m_nextItemWave = 0;
    int m_servedCount = 0;

    std::vector<std::unique_ptr<ItemBase>> m_items;
    std::vector<ItemBase*> m_runningItems; // in order of starting

    Data::ProgressData m_bonus;
    const Data::GameValues* m_additions = nullptr;
};

} // namespace Model
