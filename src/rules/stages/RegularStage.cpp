/*
 * Plays customer waves by time and item waves by the number of bathers served. updateMS runs the
 * wave clock, updateCustomer plays a due wave, and each customer is connected to the stage's slots
 * before being announced at a door. A bather in the right pool raises m_servedCount and may bring
 * an item, whose events lead to ItemEffectStart, ItemEffectEnd or ItemMissed. m_items owns the
 * items and m_runningItems only points at them, so an item leaves the second before it is deleted
 * from the first.
 */
#include "rules/stages/RegularStage.h"

#include "rules/customers/CustomerFactory.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/items/ItemBase.h"
#include "rules/items/ItemFactory.h"
#include "rules/scoring/GameValues.h"

#include <algorithm>
#include <utility>

namespace Model {

namespace {

using Data::GameValues;

constexpr int kPathCount = 3;

} // namespace

RegularStage::RegularStage(Data::StageInfo info, std::vector<CustomerRegularWave> customerWaves,
                           std::vector<ItemWave> itemWaves, int bonusTarget)
    : StageBase(info), m_customerWaves(std::move(customerWaves)),
      m_itemWaves(std::move(itemWaves)), m_bonus{bonusTarget, 0} {}

// Defined here because the header only declares ItemBase, and deleting the owned items needs the
// whole type.
RegularStage::~RegularStage() = default;

const Affectable<int>* RegularStage::addition(Addition value) const {
    // This points into the game's values, so a later change there shows.
    return m_additions ? &(m_additions->*value) : nullptr;
}

void RegularStage::updateMS(std::int32_t ms) {
    StageBase::updateMS(ms);
    // In these two states the wave clock stands still, but the stage can still end.
    if (!isStatus(_stage_status::Frozen) && !isStatus(_stage_status::DuckTransform)) {
        m_waveClock = advanced(m_waveClock, ms);
        if (updateCustomer(m_waveClock))
            m_waveClock = 0;
    }
    if (checkStageOver())
        raiseStageOverEvent();
}

bool RegularStage::wavesAreDone() {
    return m_nextCustomerWave == m_customerWaves.size() && !hasCustomers();
}

bool RegularStage::checkStageOver() {
    return m_anyoneCame && wavesAreDone();
}

void RegularStage::raiseStageOverEvent() {
    // An item that an earlier one's end took away is passed over.
    for (ItemBase* item : std::vector(m_runningItems)) {
        // Only the address is compared, so an item already deleted is not read.
        if (isEffectRunning(item))
            item->endEffect();
    }
    StageBase::raiseStageOverEvent();
}

void RegularStage::resurgence() {
    StageBase::resurgence();
    // The index names the next wave: after the fifth wave it is 5, and 4 plays the fifth again.
    if (m_nextCustomerWave > 0)
        --m_nextCustomerWave;
    clearCustomer();
}

bool RegularStage::updateCustomer(std::int32_t waveClock) {
    // The size test comes first, as it guards the index. A delay of 3000 is due at the first tick
    // past 3000.
    if (m_nextCustomerWave == m_customerWaves.size() || waveClock <= m_customerWaves[m_nextCustomerWave].getDelay())
        return false;
    doCustomerRegularWave(m_customerWaves[m_nextCustomerWave++]);
    return true;
}

void RegularStage::doCustomerRegularWave(const CustomerRegularWave& wave) {
    const int troubleAddition = valueOrZero(addition(&GameValues::troubleRate));
    const int richAddition = valueOrZero(addition(&GameValues::richRate));
    doDoorCustomers(wave.getTopDoorCustomers(troubleAddition, richAddition), topDoorCustomerEvent);
    doDoorCustomers(wave.getBottomDoorCustomers(troubleAddition, richAddition), bottomDoorCustomerEvent);
}

void RegularStage::doDoorCustomers(const CustomerList& types, Korvlib::Event<CustomerBase*>& doorEvent) {
    // A pair takes the two slanted paths, and leaves the straight one empty.
    int path = static_cast<int>(types.size() == 2 ? _customer_path::Left : _customer_path::Straight);
    for (const _customer_type type : types) {
        std::unique_ptr<CustomerBase> made = CustomerFactory::create(transFormCustomerType(type));
        if (!made)
            continue;
        // The move below hands over only the ownership, so this reference stays good for the door
        // event.
        CustomerBase& customer = *made;
        connectCustomer(customer);
        customer.setPath(static_cast<_customer_path>(path++ % kPathCount));
        addCustomer(std::move(made));
        m_anyoneCame = true;
        doorEvent.fire(&customer);
    }
}

_customer_type RegularStage::transFormCustomerType(_customer_type type) const {
    // Behind a transforming door a trouble-maker turns into a normal bather, while a rich one
    // stays rich.
    const CustomerKind kind = isBather(type) ? kindOf(type) : CustomerKind::Normal;
    if (isStatus(_stage_status::ManTransformDoor))
        return customerType(kind, _game_gender::Man);
    if (isStatus(_stage_status::WomanTransformDoor))
        return customerType(kind, _game_gender::Woman);
    return type;
}

void RegularStage::connectCustomer(CustomerBase& customer) {
    customer.enteredEvent.connect(this, &RegularStage::CustomerEntered);
    customer.clearEvent.connect(this, &RegularStage::CustomerCleared);
    customer.rightPoolEvent.connect(this, &RegularStage::CustomerInRightPool);
    if (auto* bather = dynamic_cast<NormalCustomer*>(&customer)) {
        bather->setNormalMoodAddition(addition(&GameValues::customerNormalTime));
        // Only a normal bather's explosion pauses the moods; a rich one's is not followed.
        if (kindOf(bather->getType()) == CustomerKind::Normal)
            bather->explodeEvent.connect(this, &RegularStage::onCustomerExplode);
    }
}

void RegularStage::CustomerInRightPool(CustomerBase* customer) {
    auto* bather = dynamic_cast<NormalCustomer*>(customer);
    if (!bather)
        return;
    // Counted before the item wave is looked up, so a wave for customer 5 comes with the fifth
    // bather. Customers of other classes are not counted.
    ++m_servedCount;

    const _game_gender pool = bather->getGender();
    if (const ItemWave* wave = dealItemWave()) {
        if (auto item = Utils::ItemFactory::shareInstance().createItem(wave->getItemId(), wave->getItemDoorId()))
            bather->poolItemEvent.fire({pool, &registerItemEvents(std::move(item))});
    } else if (isStatus(_stage_status::DoubleScore)) {
        bather->servedDoubleEvent.fire(pool);
    } else {
        bather->servedEvent.fire(pool);
    }
}

const ItemWave* RegularStage::dealItemWave() {
    if (m_nextItemWave == m_itemWaves.size() || m_itemWaves[m_nextItemWave].getCustomerIndex() > m_servedCount)
        return nullptr;
    // At most one wave is taken per bather: two waves for the same count go to two bathers in a
    // row.
    return &m_itemWaves[m_nextItemWave++];
}

ItemBase& RegularStage::registerItemEvents(std::unique_ptr<ItemBase> item) {
    item->effectStartEvent.connect(this, &RegularStage::ItemEffectStart);
    item->effectEndEvent.connect(this, &RegularStage::ItemEffectEnd);
    item->missedEvent.connect(this, &RegularStage::ItemMissed);
    item->setTimeAddition(solveItemAddition(item->getId()));
    // The item itself does not move when the vector grows, so the reference holds until
    // deleteItem.
    return *m_items.emplace_back(std::move(item));
}

const Affectable<int>* RegularStage::solveItemAddition(_item_id id) const {
    switch (id) {
    case _item_id::DoubleScore: return addition(&GameValues::doubleScoreTime);
    case _item_id::HappyCandy: return addition(&GameValues::happyCandyTime);
    case _item_id::ManDoorPlate:
    case _item_id::WomanDoorPlate: return addition(&GameValues::doorPlateTime);
    case _item_id::ManTransformDoor:
    case _item_id::WomanTransformDoor: return addition(&GameValues::transformDoorTime);
    case _item_id::FrozenIce: return addition(&GameValues::frozenIceTime);
    default: return nullptr;
    }
}

bool RegularStage::isEffectRunning(const ItemBase* item) const {
    return std::ranges::count(m_runningItems, item) > 0;
}

void RegularStage::deleteItem(const ItemBase* item) {
    std::erase_if(m_items, [item](const auto& owned) { return owned.get() == item; });
}

// Clicked twice, an item would end itself as its own conflict.
void RegularStage::ItemEffectStart(ItemBase* item) {
    if (isEffectRunning(item))
        return;
    m_runningItems.push_back(item);
    itemEffectStartEvent.fire(item);
}

void RegularStage::ItemEffectEnd(ItemBase* item) {
    // Taken off the list first, so that a stage end set off by a listener does not end it twice;
    // deleted last, as listeners still get the pointer.
    std::erase(m_runningItems, item);
    itemEffectEndEvent.fire(item);
    deleteItem(item);
}

void RegularStage::ItemMissed(ItemBase* item) {
    // A running item stays until ItemEffectEnd.
    if (!isEffectRunning(item))
        deleteItem(item);
}

void RegularStage::IncrBonus(int scoreDelta) {
    if (m_bonus.total <= 0)
        return;
    const auto report = [this] {
        // The event hands out a changeable reference, so listeners get a copy and cannot alter
        // m_bonus.
        Data::ProgressData progress = m_bonus;
        bonusProgressEvent.fire(progress);
    };

    m_bonus.current += scoreDelta;
    report();
    if (m_bonus.current >= m_bonus.total) {
        // The surplus is dropped: 950 of 1000 plus 100 reports 1050, then 0, and the next bonus
        // starts from nothing.
        m_bonus.current = 0;
        report();
        bonusCompleteEvent.fire(true);
    }
}

} // namespace Model
