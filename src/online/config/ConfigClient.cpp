#include "online/config/ConfigClient.h"

#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/ConfEntries.h"
#include "online/config/ConfigRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace Client {

using Korvlib::Json;

namespace {

constexpr std::ptrdiff_t kFirstFoods = 6;
constexpr std::ptrdiff_t kFewestSecondFoods = 5;

// A price is multiplied by the pet shop's discount, and the sum of a few by the player's purchases; this keeps both
// within an int with room to spare, and is far beyond what any configuration asks.
constexpr int kLargestPrice = 10'000'000;
constexpr int kHighestLevel = 1'000;
constexpr int kLargestLove = 1'000'000;
// A gift's count travels to the server in 16 bits.
constexpr int kLargestGift = 65'535;
constexpr int kDaysOfWeek = 7;

std::string memberOf(std::size_t index, std::string_view key) {
    return fmt::format("{}.{}", Korvlib::elementOf("Config", index), key);
}

// One record for each element of the text's "Config", each with an id that no earlier one gave (`read` notes it in
// `ids` once the entry is whole), or none at all: the first entry that `read` refuses is named, with `what` left out.
// Every list that the client keeps would mislead without one of its entries. A "Config" that is not a list is named
// too, while a text that is no JSON or holds no "Config" gives nothing in silence: the loader names an installed one.
template <class Record>
std::vector<Record> readConfig(std::string_view text, std::string_view source,
                               Record (*read)(const Json&, std::size_t, Korvlib::UniqueIds&), std::string_view what) {
    std::vector<Json> entries;
    try {
        entries = Korvlib::checkedList(Json::parse(text)["Config"], "Config");
    } catch (const Korvlib::BadEntry& bad) {
        engine::reportLeftOut(source, bad, "the configuration");
        return {};
    }
    std::vector<Record> records;
    Korvlib::UniqueIds ids;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            records.push_back(read(entries[index], index, ids));
        } catch (const Korvlib::BadEntry& bad) {
            engine::reportLeftOut(source, bad, what);
            return {};
        }
    }
    return records;
}

int checked(const Json& entry, std::size_t index, std::string_view key, int low, int high) {
    return Korvlib::requiredInt(entry[key], low, high, memberOf(index, key));
}

Data::PetItem readPet(const Json& entry, std::size_t index, Korvlib::UniqueIds& ids) {
    Data::PetItem pet{.id = static_cast<_pet_id>(checked(entry, index, "PetId", static_cast<int>(_pet_id::Eggy),
                                                         static_cast<int>(_pet_id::Mimi))),
                      .coin = checked(entry, index, "Coin", 0, kLargestPrice),
                      .diamond = checked(entry, index, "Diamond", 0, kLargestPrice),
                      .highestLevel = checked(entry, index, "HighestLevel", 1, kHighestLevel)};
    ids.note(static_cast<int>(pet.id), memberOf(index, "PetId"));
    return pet;
}

PetFood readFood(const Json& entry, std::size_t index, Korvlib::UniqueIds& ids) {
    const PetFood food{checked(entry, index, "FoodId", static_cast<int>(_pet_food_id::Strawberry),
                               static_cast<int>(_pet_food_id::Crab)),
                       checked(entry, index, "Coin", 0, kLargestPrice),
                       checked(entry, index, "Diamond", 0, kLargestPrice),
                       checked(entry, index, "LovePoints", 0, kLargestLove)};
    ids.note(food.id, memberOf(index, "FoodId"));
    return food;
}

// A day has one gift: the last that is named.
Data::DailySignInGift readDay(const Json& entry, std::size_t index, Korvlib::UniqueIds& ids) {
    Data::DailySignInGift day{.day = static_cast<std::uint32_t>(checked(entry, index, "Day", 1, kDaysOfWeek))};
    const std::string rewards = memberOf(index, "Reward");
    std::size_t at = 0;
    for (const Json& reward : Korvlib::requiredList(entry["Reward"], rewards)) {
        const std::string where = Korvlib::elementOf(rewards, at++);
        if (const Json item = reward["Item"]) {
            day.gift = {Data::GiftType::Item,
                        Korvlib::requiredInt(item["Id"], static_cast<int>(_item_id::DoubleScore),
                                             static_cast<int>(_item_id::CoinAddition_Lv4), where + ".Item.Id"),
                        Korvlib::requiredInt(item["Number"], 1, kLargestGift, where + ".Item.Number")};
        } else if (const Json diamonds = reward["Diamond"]) {
            day.gift = {Data::GiftType::Diamond, 0,
                        Korvlib::requiredInt(diamonds, 1, kLargestGift, where + ".Diamond")};
        } else if (const Json coins = reward["Coin"]) {
            day.gift = {Data::GiftType::Coin, 0, Korvlib::requiredInt(coins, 1, kLargestGift, where + ".Coin")};
        }
    }
    if (day.gift.type == Data::GiftType::None)
        throw Korvlib::BadEntry(fmt::format("{} names no gift", rewards));
    ids.note(day.day, memberOf(index, "Day"));
    return day;
}

} // namespace

ConfigClient& ConfigClient::sharedShareClient() {
    return engine::singleton<ConfigClient>();
}

bool ConfigClient::parsePetConfig(std::string_view text, std::string_view source) {
    // A pet left out would have no price until another text gave it one: the shop would show it at nothing.
    const std::vector<Data::PetItem> pets = readConfig(text, source, readPet, "the whole list of pets");
    if (pets.empty())
        return false;
    if (m_petPricesHandler)
        m_petPricesHandler(pets);
    return true;
}

bool ConfigClient::parsePetFoodConfig(std::string_view text, std::string_view source) {
    // The first six are the normal foods and the rest the advanced ones, by their place in the list: one left out would
    // move an advanced food among the normal ones.
    const std::vector<PetFood> foods = readConfig(text, source, readFood, "the whole list of foods");
    if (foods.empty())
        return false;
    m_firstPetFoods.clear();
    m_secondPetFoods.clear();
    if (std::ssize(foods) >= kFirstFoods)
        m_firstPetFoods.assign(foods.begin(), foods.begin() + kFirstFoods);
    if (std::ssize(foods) >= kFirstFoods + kFewestSecondFoods)
        m_secondPetFoods.assign(foods.begin() + kFirstFoods, foods.end());
    return true;
}

bool ConfigClient::parseDailySignInConfig(std::string_view text, std::string_view source) {
    // The calendar shows the days by their place in it: a day left out would give the next day's gift.
    std::vector<Data::DailySignInGift> days = readConfig(text, source, readDay, "the whole calendar");
    if (days.empty())
        return false;
    m_dailySignInGifts = std::move(days);
    return true;
}

void ConfigClient::requestPetsConfig() {
    request(ConfigAction::kPets, &ConfigClient::parsePetConfig, petsConfigEvent);
}

void ConfigClient::requestPetFoodConfig() {
    request(ConfigAction::kPetFood, &ConfigClient::parsePetFoodConfig, petFoodConfigEvent);
}

void ConfigClient::requestDailySignInConfig() {
    request(ConfigAction::kDailySignIn, &ConfigClient::parseDailySignInConfig, dailySignInConfigEvent);
}

void ConfigClient::request(std::string_view action, Parser parse, Korvlib::Event<bool>& answeredEvent) {
    auto* download = engine::make<Utils::ConfigRequest>();
    download->successEvent.connect(this, [this, action, parse, &answeredEvent](const std::string& text) {
        (this->*parse)(text, fmt::format("the service's {}", action));
        answeredEvent.fire(true);
    });
    download->failedEvent.connect(this, [&answeredEvent] { answeredEvent.fire(true); });
    download->request(action);
}

PetFood ConfigClient::getPetFoodById(int id) const {
    for (const std::vector<PetFood>* foods : {&m_firstPetFoods, &m_secondPetFoods}) {
        if (const auto found = std::ranges::find(*foods, id, &PetFood::id); found != foods->end())
            return *found;
    }
    return {};
}

} // namespace Client
