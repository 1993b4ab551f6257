/*
 * Draws the random parts of a stage's waves. A regular wave keeps its slots as written and
 * resolves them on request, one customer for each slot and in the same order, while an item wave
 * settles its draws in its constructor.
 */
#include "rules/waves/Waves.h"

#include "korvlib/random/Random.h"

#include <algorithm>
#include <utility>

namespace Model {

namespace {

using Korvlib::Random;

// What the rich and the trouble rate are weighed against.
constexpr int kSlotWeight = 100;

} // namespace

CustomerRegularWave::CustomerRegularWave(int index, std::int32_t delay, int troubleRate, int richRate,
                                         CustomerList topDoor, CustomerList bottomDoor)
    : SingleWaveBase(index), m_delay(delay), m_troubleRate(troubleRate), m_richRate(richRate),
      m_topDoor(std::move(topDoor)), m_bottomDoor(std::move(bottomDoor)) {}

// With a trouble rate of 10, a rich rate of 30 and additions of 5 and 0, an ordinary slot that has
// a pool gets the weights 100, 30 and 15.
CustomerList CustomerRegularWave::resolveCustomervector(const CustomerList& slots, int troubleAddition,
                                                        int richAddition) const {
    CustomerList resolved;
    for (const _customer_type slot : slots) {
        // A slot that is itself rich, or a trouble-maker, has its own weight replaced by that rate.
        std::map<_customer_type, int> weights{{slot, kSlotWeight}};
        // A negative addition can outweigh the rate, so the sum is held at 0 or above.
        if (hasPool(genderOf(slot)))
            weights[customerType(CustomerKind::Rich, genderOf(slot))] = std::max(m_richRate + richAddition, 0);
        weights[_customer_type::Trouble] = std::max(m_troubleRate + troubleAddition, 0);
        resolved.push_back(Random::getRandomValue(weights));
    }
    return resolved;
}

// The members are initialised in the order of their declaration, so reordering them in the class
// also reorders the three draws.
ItemWave::ItemWave(int index, Window window, const std::map<_item_id, int>& itemWeights,
                   const std::vector<_item_door_id>& doorIds)
    : SingleWaveBase(index), m_customerIndex(Random::getValue(window.low, window.high)),
      m_itemId(Random::getRandomValue(itemWeights)), m_itemDoorId(Random::getRandomValue(doorIds)) {}

CustomerBonusWave::CustomerBonusWave(int index, std::int32_t delay, CustomerList top, CustomerList bottom,
                                     CustomerList left, CustomerList right)
    : SingleWaveBase(index), m_delay(delay), m_topDoor(std::move(top)), m_bottomDoor(std::move(bottom)),
      m_leftDoor(std::move(left)), m_rightDoor(std::move(right)) {}

} // namespace Model
