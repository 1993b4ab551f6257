#include "rules/waves/WaveParsers.h"

#include "korvlib/config/ConfEntries.h"
#include "rules/Schedulable.h"
#include "rules/customers/CustomerFactory.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace Model {

namespace {

using Korvlib::checkedInt;
using Korvlib::checkedList;
using Korvlib::elementOf;
using Korvlib::Json;

// A weight or a rate is weighed against a slot's 100 and against the others of its draw: this keeps their sum within
// an int with room to spare, and is far beyond what any wave file asks for.
constexpr int kMaxWeight = 1'000'000;
// A boss falls after 70 to 100 hits at the installed hit points (at most 1,020), in under two minutes of play, as long
// as a regular stage lasts. Ten times that is a fight of a quarter of an hour or more; beyond it the boss would outlast
// anyone's patience, and a stage of 99,999 would never end.
constexpr int kMaxHitPoints = 10'000;
// The installed waves follow one another by 4.6 seconds at most, and a whole stage lasts one and a half to three
// minutes. A wave a minute after the one before would leave the bath house empty for a third of a stage or more: no
// stage is meant to stand still that long.
constexpr int kLongestWaveDelayMs = 60'000;
// The darkness deepens by a level every fifth of its rate: at a rate of 0 it would never come, which a boss without
// darkness says with an empty "putout".
constexpr int kShortestDarkRate = 1;

std::string memberOf(std::string_view where, std::string_view key) {
    return fmt::format("{}.{}", where, key);
}

int numberOf(const Json& object, std::string_view where, std::string_view key) {
    return checkedInt(object[key], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                      memberOf(where, key));
}

// An id of a list: any whole number, which its reader then takes or skips.
int idOf(const Json& value, std::string_view where) {
    return checkedInt(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), where);
}

// A wait on the stage's clock, from 0 (at once) to the longest that a stage waits for anything.
int timeOf(const Json& object, std::string_view where, std::string_view key, int low = 0) {
    return checkedInt(object[key], low, kLongestWaitMs, memberOf(where, key));
}

int delayOf(const Json& wave, std::string_view where) {
    return checkedInt(wave["delay"], 0, kLongestWaveDelayMs, memberOf(where, "delay"));
}

int weightOf(const Json& object, std::string_view where, std::string_view key) {
    return checkedInt(object[key], -kMaxWeight, kMaxWeight, memberOf(where, key));
}

// Each slot a customer that the door can let in: one of another type would make no customer, or one that no floor
// shows and that never leaves, and the stage would wait for it for ever.
CustomerList readDoor(const Json& wave, std::string_view where, std::string_view key, bool (*letsIn)(_customer_type)) {
    const std::string door = memberOf(where, key);
    CustomerList slots;
    std::size_t index = 0;
    for (const Json& slot : checkedList(wave[key], door)) {
        const std::string at = elementOf(door, index++);
        const auto type = static_cast<_customer_type>(idOf(slot, at));
        if (!letsIn(type))
            throw Korvlib::BadEntry(
                fmt::format("{} is {}, which is no customer that a door lets in", at, slot.toString()));
        slots.push_back(type);
    }
    return slots;
}

// "LOW-HIGH", or "LOW" alone; a number that is not there stays 0. Anything else is refused: read loosely, "1e30-26"
// would be a window from 1, and a word one from 0 to 0.
ItemWave::Window readWindow(const Json& text, std::string_view where) {
    ItemWave::Window window;
    if (!text)
        return window;
    const std::string written = text.asString();
    const char* const end = written.data() + written.size();
    std::from_chars_result read = std::from_chars(written.data(), end, window.low);
    if (read.ec == std::errc() && read.ptr != end && *read.ptr == '-')
        read = std::from_chars(read.ptr + 1, end, window.high);
    if (!text.isString() || read.ec != std::errc() || read.ptr != end)
        throw Korvlib::BadEntry(fmt::format("{} is {}, not LOW-HIGH", where, text.toString()));
    // A count of served customers: "-3-5" would read as a window from -3.
    if (window.low < 0 || window.high < 0)
        throw Korvlib::BadEntry(fmt::format("{} is {}, below 0", where, text.toString()));
    return window;
}

// Each entry [ITEM, WEIGHT], of an item that the stage uses: one that the stage does not know would give nothing when
// its wave comes, and a pair of less would read as item 0.
std::map<_item_id, int> readItemWeights(const Json& wave, std::string_view where) {
    const std::string list = memberOf(where, "possible_item_ids");
    std::map<_item_id, int> weights;
    std::size_t index = 0;
    for (const Json& pair : checkedList(wave["possible_item_ids"], list)) {
        const std::string entry = elementOf(list, index++);
        if (Korvlib::checkedList(pair, entry).size() != 2)
            throw Korvlib::BadEntry(fmt::format("{} is {}, not [ITEM, WEIGHT]", entry, pair.toString()));
        weights[static_cast<_item_id>(checkedInt(pair.at(0), static_cast<int>(_item_id::DoubleScore),
                                                 static_cast<int>(_item_id::DuckTransform), entry + "[0]"))] =
            checkedInt(pair.at(1), 0, kMaxWeight, entry + "[1]");
    }
    if (weights.empty())
        throw Korvlib::BadEntry(fmt::format("{} names no item", list));
    return weights;
}

// Each door one of the stage's two, 0 or 1: an item is brought through one of them, and any other number names none.
std::vector<_item_door_id> readDoorIds(const Json& wave, std::string_view where) {
    const std::string list = memberOf(where, "door_ids");
    std::vector<_item_door_id> doors;
    std::size_t index = 0;
    for (const Json& door : checkedList(wave["door_ids"], list))
        doors.push_back(
            static_cast<_item_door_id>(checkedInt(door, static_cast<int>(_item_door_id::First),
                                                  static_cast<int>(_item_door_id::Second), elementOf(list, index++))));
    if (doors.empty())
        throw Korvlib::BadEntry(fmt::format("{} names no door", list));
    return doors;
}

} // namespace

std::vector<CustomerRegularWave> RegularWaveParser::getWaves(const Json& waves, std::string_view where) {
    std::vector<CustomerRegularWave> result;
    std::size_t index = 0;
    for (const Json& wave : checkedList(waves, where)) {
        const std::string at = elementOf(where, index++);
        result.emplace_back(numberOf(wave, at, "wave"), delayOf(wave, at), weightOf(wave, at, "troubleCustomerRate"),
                            weightOf(wave, at, "richCustomerRate"),
                            readDoor(wave, at, "top_door", CustomerFactory::entersRegularWaves),
                            readDoor(wave, at, "bottom_door", CustomerFactory::entersRegularWaves));
    }
    return result;
}

namespace {

struct ItemWaveEntry {
    int index;
    ItemWave::Window window;
    std::map<_item_id, int> weights;
    std::vector<_item_door_id> doors;
};

std::vector<ItemWaveEntry> readItemWaves(const Json& waves, std::string_view where) {
    std::vector<ItemWaveEntry> entries;
    std::size_t index = 0;
    for (const Json& wave : checkedList(waves, where)) {
        const std::string at = elementOf(where, index++);
        entries.push_back({numberOf(wave, at, "index"),
                           readWindow(wave["around_into_customers"], memberOf(at, "around_into_customers")),
                           readItemWeights(wave, at), readDoorIds(wave, at)});
    }
    return entries;
}

} // namespace

// Everything is read and checked before the first wave draws, so that a file refused leaves the stream of chance as
// it was.
std::vector<ItemWave> ItemWaveParser::getWaves(const Json& waves, std::string_view where) {
    std::vector<ItemWave> result;
    for (const ItemWaveEntry& entry : readItemWaves(waves, where))
        result.emplace_back(entry.index, entry.window, entry.weights, entry.doors);
    return result;
}

void ItemWaveParser::check(const Json& waves, std::string_view where) {
    readItemWaves(waves, where);
}

std::vector<CustomerBonusWave> BonusWaveParser::getWaves(const Json& waves, std::string_view where) {
    std::vector<CustomerBonusWave> result;
    std::size_t index = 0;
    for (const Json& wave : checkedList(waves, where)) {
        const std::string at = elementOf(where, index++);
        const auto door = [&](std::string_view key) { return readDoor(wave, at, key, CustomerFactory::makes); };
        result.emplace_back(numberOf(wave, at, "wave"), delayOf(wave, at), door("top_door"), door("bottom_door"),
                            door("left_door"), door("right_door"));
    }
    return result;
}

std::vector<IceBoundWave> BossWaveParser::getIceBoundWaves(const Json& phases, std::string_view where) {
    std::vector<IceBoundWave> result;
    std::size_t index = 0;
    for (const Json& phase : checkedList(phases, where)) {
        const std::string at = elementOf(where, index++);
        const int start = timeOf(phase, at, "star");
        // A phase that ended before it began would ice the pools and thaw them in the same moment.
        const int end = timeOf(phase, at, "end", start);
        // A phase that ices no pool would hold the boss's next phases back until its end, and show nothing.
        const std::string pools = memberOf(at, "icebound_object");
        if (Korvlib::checkedList(phase["icebound_object"], pools).empty())
            throw Korvlib::BadEntry(fmt::format("{} names no pool", pools));
        result.emplace_back(numberOf(phase, at, "time"), start, end, getGender(phase["icebound_object"], pools));
    }
    return result;
}

std::optional<BossStageDarkData> BossWaveParser::getBossStageDarkData(const Json& putOut, std::string_view where) {
    checkedList(putOut, where);
    const Json darkness = putOut.at(0);
    if (!darkness)
        return std::nullopt;
    const std::string at = elementOf(where, 0);
    return BossStageDarkData(timeOf(darkness, at, "trigger_time"),
                             timeOf(darkness, at, "dark_rate", kShortestDarkRate));
}

_IceBoundGender BossWaveParser::getGender(const Json& pools, std::string_view where) {
    auto iced = _IceBoundGender::None;
    std::size_t index = 0;
    for (const Json& pool : checkedList(pools, where))
        iced = withPool(iced, idOf(pool, elementOf(where, index++)) == 0 ? _game_gender::Man : _game_gender::Woman);
    return iced;
}

int BossWaveParser::getHitPoints(const Json& hitPoints, std::string_view where) {
    return checkedInt(hitPoints, 1, kMaxHitPoints, where);
}

} // namespace Model
