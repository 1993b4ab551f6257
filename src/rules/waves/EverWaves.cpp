/*
 * Computes endless waves from their index. Customer waves take their size and delay from curves,
 * and toss coins for each customer's type and door; item waves share one table of weights, with a
 * window that moves on by a fixed number of customers.
 */
#include "rules/waves/EverWaves.h"

#include "korvlib/random/Random.h"

#include <cmath>

namespace Model {

namespace {

constexpr std::int32_t kFirstDelay = 300;
constexpr int kTroubleRate = 30;
constexpr int kRichRate = 30;

constexpr int kCustomersBetweenItems = 40;
constexpr ItemWave::Window kFirstItemWindow{15, 25};

bool coinToss() {
    return Korvlib::Random::getValue(0, 1) == 1;
}

// The crowd swells from one customer to five and ebbs again, every fifty waves or so.
void fillCustomerVector(int index, CustomerList& topDoor, CustomerList& bottomDoor) {
    // The sine swings between 1.2 and 4.8, which round to 1 and 5. Wave 1 gives about 1.47, so one
    // customer; wave 18 gives exactly 3.
    const int count = static_cast<int>(std::lround(std::sin((index - 18) * 0.125) * 1.8 + 3));
    for (int made = 0; made < count; ++made) {
        // Type is drawn before door; swapping the two would change the waves that a given random
        // stream yields.
        const auto type = coinToss() ? _customer_type::NormalWoman : _customer_type::NormalMan;
        (coinToss() ? bottomDoor : topDoor).push_back(type);
    }
}

} // namespace

CustomerRegularWave CustomerEverWaveHelper::createCustomerWave(int index) {
    kv::check(index >= 1, kBadWaveIndex);
    CustomerList topDoor;
    CustomerList bottomDoor;
    fillCustomerVector(index, topDoor, bottomDoor);
    return {index, getDelay(index), kTroubleRate, kRichRate, std::move(topDoor), std::move(bottomDoor)};
}

// Falls from 1.8 s towards 1 s, with a ripple.
std::int32_t CustomerEverWaveHelper::getDelay(int index) {
    // The formula would make the first wave wait about 1.8 seconds.
    if (index == 1)
        return kFirstDelay;
    // At index 4 the tanh is 0 and the ripple takes off about 126, giving 1674 ms.
    return static_cast<std::int32_t>(
        std::lround(1800 - std::tanh((index - 4) / 40.0) * 800 - std::sin(index * 0.25) * 150));
}

ItemWave ItemEverWaveHelper::createItemWave(int index) {
    const std::map<_item_id, int> weights{
        {_item_id::DoubleScore, 30},    {_item_id::HappyCandy, 40},       {_item_id::ManDoorPlate, 20},
        {_item_id::WomanDoorPlate, 20}, {_item_id::ManTransformDoor, 40}, {_item_id::WomanTransformDoor, 40},
        {_item_id::FrozenIce, 20},      {_item_id::DuckTransform, 40},
    };
    return {index, getAroundCustomers(index), weights, {_item_door_id::First, _item_door_id::Second}};
}

ItemWave::Window ItemEverWaveHelper::getAroundCustomers(int index) {
    // Wave 1 gets 15 to 25, wave 2 gets 55 to 65.
    const int earlier = kCustomersBetweenItems * (index - 1);
    return {earlier + kFirstItemWindow.low, earlier + kFirstItemWindow.high};
}

} // namespace Model
