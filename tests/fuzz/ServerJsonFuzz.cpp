// The server's JSON: the configurations that the configuration service sends, and the other answers of its HTTP
// services (the login's, the configurations' versions), which are read through the same JSON reader. The first byte
// picks the reader. A text that is refused must change nothing, and one that is read must still be JSON once written.
#include "FuzzSupport.h"
#include "korvlib/config/Json.h"
#include "online/config/ConfigClient.h"
#include "online/config/LeagueFactory.h"
#include "rules/items/ItemBase.h"
#include "rules/items/ItemFactory.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using Korvlib::Json;

// Reads a value every way that a caller may, and walks into what it holds.
void readEveryWay(const Json& value, int depth) {
    constexpr int kDeepest = 8;
    (void)value.asInt(-1);
    (void)value.asUint(1);
    (void)value.asInt64();
    (void)value.asFloat();
    (void)value.asDouble();
    (void)value.asBool();
    (void)value.asString("fallback");
    (void)value["result"];
    (void)value.at(0);
    (void)value.size();
    if (depth == kDeepest)
        return;
    for (const auto& [name, member] : value.members())
        readEveryWay(value[name], depth + 1);
    for (const Json& element : value.elements())
        readEveryWay(element, depth + 1);
}

void check(bool holds) {
    if (!holds)
        std::abort();
}

// What the reader takes, the writer must give back as JSON. (Not always to the last digit: the reader rounds.)
void readAnswer(std::string_view text) {
    std::string problem;
    const Json document = Json::parse(text, &problem);
    readEveryWay(document, 0);
    if (document)
        check(static_cast<bool>(Json::parse(document.toString())));
}

void readItems(std::string_view text) {
    Utils::ItemFactory& items = Utils::ItemFactory::shareInstance();
    items.initItemConf(text);
    for (const auto& [id, item] : items.getItems())
        (void)items.createItem(id, _item_door_id::First);
}

void readItemBuffs(std::string_view text) {
    Utils::ItemFactory::shareInstance().initItemBuffConf(text);
}

void readPets(std::string_view text) {
    Client::ConfigClient::sharedShareClient().parsePetConfig(text);
}

// A text that is refused changes nothing.
void readPetFood(std::string_view text) {
    Client::ConfigClient& config = Client::ConfigClient::sharedShareClient();
    const auto first = config.getFirstPetFoods();
    const auto second = config.getSecondPetFoods();
    if (!config.parsePetFoodConfig(text))
        check(config.getFirstPetFoods() == first && config.getSecondPetFoods() == second);
    for (const Client::PetFood& food : config.getSecondPetFoods())
        (void)config.getPetFoodById(food.id);
}

void readDailySignIn(std::string_view text) {
    Client::ConfigClient& config = Client::ConfigClient::sharedShareClient();
    const std::size_t days = config.getDailySignInGifts().size();
    if (!config.parseDailySignInConfig(text))
        check(config.getDailySignInGifts().size() == days);
}

void readLeagues(std::string_view text) {
    Model::LeagueFactory& leagues = Model::LeagueFactory::sharedLeagueFactory();
    const std::size_t count = leagues.getLeagues().size();
    const int version = leagues.getVersion();
    if (!leagues.init(text))
        check(leagues.getLeagues().size() == count && leagues.getVersion() == version);
    (void)leagues.getLeague(_league_id{});
}

constexpr std::array<void (*)(std::string_view), 7> kReaders{readAnswer,  readItems,       readItemBuffs, readPets,
                                                             readPetFood, readDailySignIn, readLeagues};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUp();
    fuzz::Choice choice{};
    if (fuzz::choose(data, size, kReaders.size(), choice))
        kReaders[choice.pick](choice.text());
    return 0;
}
