#include "rules/waves/WaveParsers.h"

#include <cstdio>

namespace Model {

namespace {

using Korvlib::Json;

template <class Enum>
std::vector<Enum> readList(const Json& numbers) {
    std::vector<Enum> values;
    for (const Json& number : numbers.elements())
        values.push_back(static_cast<Enum>(number.asInt()));
    return values;
}

CustomerList readDoor(const Json& slots) {
    return readList<_customer_type>(slots);
}

// A number that is not there stays 0.
ItemWave::Window readWindow(const Json& text) {
    ItemWave::Window window;
    std::sscanf(text.asString().c_str(), "%d-%d", &window.low, &window.high);
    return window;
}

std::map<_item_id, int> readItemWeights(const Json& pairs) {
    std::map<_item_id, int> weights;
    for (const Json& pair : pairs.elements())
        weights[static_cast<_item_id>(pair.at(0).asInt())] = pair.at(1).asInt();
    return weights;
}

} // namespace

std::vector<CustomerRegularWave> RegularWaveParser::getWaves(const Json& waves) {
    std::vector<CustomerRegularWave> result;
    for (const Json& wave : waves.elements()) {
        result.emplace_back(wave["wave"].asInt(), wave["delay"].asInt(), wave["troubleCustomerRate"].asInt(),
                            wave["richCustomerRate"].asInt(), readDoor(wave["top_door"]),
                            readDoor(wave["bottom_door"]));
    }
    return result;
}

std::vector<ItemWave> ItemWaveParser::getWaves(const Json& waves) {
    std::vector<ItemWave> result;
    for (const Json& wave : waves.elements()) {
        result.emplace_back(wave["index"].asInt(), readWindow(wave["around_into_customers"]),
                            readItemWeights(wave["possible_item_ids"]), readList<_item_door_id>(wave["door_ids"]));
    }
    return result;
}

std::vector<CustomerBonusWave> BonusWaveParser::getWaves(const Json& waves) {
    std::vector<CustomerBonusWave> result;
    for (const Json& wave : waves.elements()) {
        result.emplace_back(wave["wave"].asInt(), wave["delay"].asInt(), readDoor(wave["top_door"]),
                            readDoor(wave["bottom_door"]), readDoor(wave["left_door"]), readDoor(wave["right_door"]));
    }
    return result;
}

std::vector<IceBoundWave> BossWaveParser::getIceBoundWaves(const Json& phases) {
    std::vector<IceBoundWave> result;
    for (const Json& phase : phases.elements()) {
        result.emplace_back(phase["time"].asInt(), phase["star"].asInt(), phase["end"].asInt(),
                            getGender(phase["icebound_object"]));
    }
    return result;
}

std::optional<BossStageDarkData> BossWaveParser::getBossStageDarkData(const Json& putOut) {
    const Json darkness = putOut.at(0);
    if (!darkness)
        return std::nullopt;
    return BossStageDarkData(darkness["trigger_time"].asInt(), darkness["dark_rate"].asInt());
}

_IceBoundGender BossWaveParser::getGender(const Json& pools) {
    auto iced = _IceBoundGender::None;
    for (const Json& pool : pools.elements())
        iced = withPool(iced, pool.asInt() == 0 ? _game_gender::Man : _game_gender::Woman);
    return iced;
}

} // namespace Model
