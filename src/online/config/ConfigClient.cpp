#include "online/config/ConfigClient.h"

#include "engine/core/Singleton.h"
#include "korvlib/config/Json.h"
#include "online/config/ConfigRequest.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Client {

using Korvlib::Json;

namespace {

constexpr std::ptrdiff_t kFirstFoods = 6;
constexpr std::ptrdiff_t kFewestSecondFoods = 5;

// One record for each element of the text's "Config".
template <class Record>
std::vector<Record> readConfig(std::string_view text, Record (*read)(const Json&)) {
    std::vector<Record> records;
    for (const Json& entry : Json::parse(text)["Config"].elements())
        records.push_back(read(entry));
    return records;
}

int integer(const Json& value) {
    return value.isInt() ? value.asInt() : 0;
}

Data::PetItem readPet(const Json& entry) {
    return {.id = static_cast<_pet_id>(integer(entry["PetId"])),
            .coin = integer(entry["Coin"]),
            .diamond = integer(entry["Diamond"]),
            .highestLevel = integer(entry["HighestLevel"])};
}

PetFood readFood(const Json& entry) {
    return {integer(entry["FoodId"]), integer(entry["Coin"]), integer(entry["Diamond"]), integer(entry["LovePoints"])};
}

// A day has one gift: the last that is named.
Data::DailySignInGift readDay(const Json& entry) {
    Data::DailySignInGift day{.day = static_cast<std::uint32_t>(integer(entry["Day"]))};
    for (const Json& reward : entry["Reward"].elements()) {
        if (const Json item = reward["Item"])
            day.gift = {Data::GiftType::Item, integer(item["Id"]), integer(item["Number"])};
        else if (const Json diamonds = reward["Diamond"])
            day.gift = {Data::GiftType::Diamond, 0, integer(diamonds)};
        else if (const Json coins = reward["Coin"])
            day.gift = {Data::GiftType::Coin, 0, integer(coins)};
    }
    return day;
}

} // namespace

ConfigClient& ConfigClient::sharedShareClient() {
    return engine::singleton<ConfigClient>();
}

bool ConfigClient::parsePetConfig(std::string_view text) {
    const std::vector<Data::PetItem> pets = readConfig(text, readPet);
    if (pets.empty())
        return false;
    if (m_petPricesHandler)
        m_petPricesHandler(pets);
    return true;
}

bool ConfigClient::parsePetFoodConfig(std::string_view text) {
    const std::vector<PetFood> foods = readConfig(text, readFood);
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

bool ConfigClient::parseDailySignInConfig(std::string_view text) {
    std::vector<Data::DailySignInGift> days = readConfig(text, readDay);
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
    download->successEvent.connect(this, [this, parse, &answeredEvent](const std::string& text) {
        (this->*parse)(text);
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
