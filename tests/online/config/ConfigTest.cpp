/*
 * Checks how configuration text becomes the lists that the game uses, and what HTTP requests the
 * game sends for it and for its other actions. The text comes from three places: the installed
 * files, the copies saved through SqliteHelper, and a local HttpServer that plays the service. The
 * loaders hand it to ConfigClient, LeagueFactory and ItemFactory, which are shared objects, so
 * what one parse leaves behind is what the next one in the same test starts from. Many checks rest
 * on that: a good list is parsed first and must survive a bad one. Events and HTTP answers are
 * collected in the fixture's list while the test ticks, and an error that is meant to be logged is
 * announced with expectError before the call that logs it.
 */
#include "engine/io/Files.h"
#include "korvlib/config/Settings.h"
#include "online/config/ConfigClient.h"
#include "online/config/ConfigLoaderManager.h"
#include "online/config/ConfigRequest.h"
#include "online/config/HttpRequestManager.h"
#include "online/config/LeagueFactory.h"
#include "player/SqliteHelper.h"
#include "rules/items/ItemFactory.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>

using namespace Model;
using namespace test;
using Client::ConfigClient;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// Differs from the installed table in every way that the tests look at: one league instead of six,
// a version of 5, and a name of its own.
constexpr const char* kNewLeagues =
    R"({"Version": 5, "Config": [{"Level": 1, "CoinAddition": 7, "Name": "Tub", "UpgradeRate": 0, "DrawRate": 100}]})";

ConfigClient& config() {
    return ConfigClient::sharedShareClient();
}

LeagueFactory& leagues() {
    return LeagueFactory::sharedLeagueFactory();
}

// Builds a food list with ids from 30 upwards, so foods(12) covers 30 to 41. The comma goes before
// each entry but the first, and a count of 0 gives an empty but well-formed list.
std::string foods(int count) {
    std::string list;
    for (int id = 0; id < count; ++id)
        list += fmt::format(R"({}{{"FoodId": {}, "Coin": 10, "Diamond": 0, "LovePoints": 5}})", id ? "," : "", 30 + id);
    return R"({"Config": [)" + list + "]}";
}

// Being an EventTarget, the fixture can receive events and HTTP answers itself. Both end up as
// strings in one list, so a test can wait for a number of them and then compare what came.
class Config : public testing::Test, public Korvlib::EventTarget {
public:
    void successSlot(const Korvlib::HttpSuccessData& answer) { heard.push_back(answer.body); }
    void failedSlot(const Korvlib::HttpFailedData&) { heard.emplace_back("failed"); }

protected:
    // The caller must keep the service alive until the loading is over, as only its address is
    // stored here. The address is set before load(), which starts the requests, and the event is
    // connected before it too, so that a loading that ends at once is heard as well.
    void startLoading(const HttpServer& service) {
        Korvlib::Settings::shared().configServiceUrl = service.url();
        ConfigLoaderManager& manager = ConfigLoaderManager::sharedConfigManager();
        for (auto& loader : makeConfigLoaders())
            manager.add(std::move(loader));
        manager.allLoadedEvent.connect(this, [this] { heard.emplace_back("loaded"); });
        manager.load();
    }

    // Waits for exactly this many entries since the list was last cleared, not for this many new
    // ones. A second wait without clear() therefore asks for 2, and a list that has already grown
    // past the count never matches.
    bool hear(std::size_t count = 1) {
        return tickUntil([&] { return heard.size() == count; });
    }

    std::vector<std::string> heard;
};

TEST_F(Config, TheAssetsFillEveryList) {
    // With no table there is no lowest league to fall back on, so the result is null. Once a table
    // is loaded, an unknown id such as 9 gives the first league instead.
    EXPECT_EQ(leagues().getLeague(_league_id::Lowest), nullptr);
    std::vector<Data::PetItem> pets;
    // Pet prices are handed to a handler and not kept for a getter, so it has to be set before the
    // files are read.
    config().setPetPricesHandler([&](const auto& prices) { pets = prices; });
    loadLocalConfigs();

    EXPECT_THAT(pets, SizeIs(8));
    EXPECT_THAT(config().getFirstPetFoods(), SizeIs(6));
    EXPECT_THAT(config().getSecondPetFoods(), SizeIs(6));
    EXPECT_THAT(config().getDailySignInGifts(), SizeIs(7));
    ASSERT_THAT(leagues().getLeagues(), SizeIs(6));
    // Levels count from 1 and places from 0, so league 4 is at place 3.
    EXPECT_EQ(leagues().getLeague(_league_id{4}), &leagues().getLeagues()[3]);
    EXPECT_EQ(leagues().getLeague(_league_id{9}), &leagues().getLeagues()[0]);
}

TEST_F(Config, FoodsFillOnlyWholeLists) {
    // The first six foods fill the first list, and fewer than six fill neither. The rest go to the
    // second list only if there are enough of them: ten foods leave four, which are dropped, while
    // eleven leave five, which are taken. The case with 0 has to come right after the one with 11,
    // because an empty list is refused and the 6 and 5 it expects are what that one left.
    for (const auto& [count, first, second] : {std::array{12, 6, 6}, {10, 6, 0}, {5, 0, 0}, {11, 6, 5}, {0, 6, 5}}) {
        EXPECT_EQ(config().parsePetFoodConfig(foods(count)), count > 0);
        EXPECT_EQ(std::ssize(config().getFirstPetFoods()), first) << count;
        EXPECT_EQ(std::ssize(config().getSecondPetFoods()), second) << count;
    }
    // Runs on the eleven foods with ids 30 to 40. Id 38 is the ninth and so comes from the second
    // list, which shows that the search covers both; an unknown id gives an empty food, not an
    // error.
    EXPECT_EQ(config().getPetFoodById(38), (Client::PetFood{38, 10, 0, 5}));
    EXPECT_EQ(config().getPetFoodById(99), Client::PetFood{});
}

TEST_F(Config, ADayGivesItsLastReward) {
    // Day 1 shows that the last reward counts, and that within one reward an item goes before
    // diamonds. Day 2 shows that an empty reward at the end is passed over, so the 5 coins before
    // it are the gift.
    ASSERT_TRUE(config().parseDailySignInConfig(R"({"Config": [
        {"Day": 1, "Reward": [{"Coin": 5}, {"Item": {"Id": 3, "Number": 2}, "Diamond": 9}]},
        {"Day": 2, "Reward": [{"Diamond": 9}, {"Coin": 5}, {}]}]})"));
    EXPECT_THAT(config().getDailySignInGifts(),
                ElementsAre(testing::FieldsAre(1, Data::GiftData(Data::GiftType::Item, 3, 2)),
                            testing::FieldsAre(2, Data::GiftData(Data::GiftType::Coin, 0, 5))));
}

// What the service gives is outside input, as the installed files are: a buff with a value that cannot be used, or
// with an id that an earlier one gave, is left out and named with its place, and keeps what it had.
TEST_F(Config, ABuffThatCannotBeUsedIsLeftOutAndNamed) {
    Utils::ItemFactory& items = Utils::ItemFactory::shareInstance();
    // The id is pasted into the text as it stands, which is why the second case brings its own
    // quotes and becomes a string in the JSON.
    for (const auto& [id, said] : {std::pair{"14", "Config[1].BuffId is 14, outside 15 to 29"},
                                   {R"("16")", R"(Config[1].BuffId is "16", not a number)"},
                                   {"15", "Config[1].BuffId is 15, as Config[0].BuffId is; the entry is left out"}}) {
        SCOPED_TRACE(said);
        // Gives buff 16 a known description before each case. Without it there would be nothing to
        // show that the entry left out has not touched what was there.
        ASSERT_TRUE(items.initItemBuffConf(R"({"Config": [{"BuffId": 16, "Desc": "c"}]})"));
        expectError("the service's answer: " + std::string(said));
        // Still true, because the first entry is usable: one bad buff costs only itself, unlike in
        // the lists that are taken whole.
        EXPECT_TRUE(items.initItemBuffConf(
            fmt::format(R"({{"Config": [{{"BuffId": 15, "Desc": "a"}}, {{"BuffId": {}, "Desc": "b"}}]}})", id),
            "the service's answer"));
        EXPECT_EQ(items.getItemBuff(_item_id::HighScoreStart_Lv1)->m_desc, "a");
        EXPECT_EQ(items.getItemBuff(_item_id::HighScoreStart_Lv2)->m_desc, "c");
    }
}

// The pets' prices, the foods and the leagues are taken whole or not at all: a pet left out would have no price, a
// food left out would move an advanced one among the normal ones, and a league left out would show its players the
// lowest one's name.
TEST_F(Config, APetFoodOrLeagueThatCannotBeUsedRefusesItsWholeList) {
    std::vector<Data::PetItem> pets;
    config().setPetPricesHandler([&](const auto& prices) { pets = prices; });
    // The bad pair is put in front of a good one with the same name, so the object holds that name
    // twice. The messages expected below quote the bad value, so the parser has to take the first
    // of the two. The other two builders work in the same way.
    const auto pet = [](std::string_view bad) {
        return fmt::format(R"({{"Config": [{{"PetId": 1, "Coin": 5, "Diamond": 0, "HighestLevel": 40}},
            {{{}, "PetId": 2, "Coin": 5, "Diamond": 0, "HighestLevel": 40}}]}})",
                           bad);
    };
    // Twelve foods in all: the one with the bad pair, then ids 31 to 41. With a bad id of 33 the
    // clash is therefore reported at Config[3], the place of the ordinary 33, and not at the entry
    // that was changed.
    const auto food = [](std::string_view bad) {
        std::string list;
        for (int id = 31; id < 42; ++id)
            list += fmt::format(R"(,{{"FoodId": {}, "Coin": 10, "Diamond": 0, "LovePoints": 5}})", id);
        return fmt::format(R"({{"Config": [{{{}, "FoodId": 30, "Coin": 0, "Diamond": 1, "LovePoints": 5}}{}]}})", bad,
                           list);
    };
    const auto league = [](std::string_view bad) {
        return fmt::format(R"({{"Config": [{{"Level": 1, "CoinAddition": 0, "UpgradeRate": 50, "DrawRate": 50,
            "Name": "Tub"}}, {{{}, "Level": 2, "CoinAddition": 5, "UpgradeRate": 40, "DrawRate": 40, "Name": "Pot"}}]}})",
                           bad);
    };
    // The plus sign turns the lambda into a plain function pointer, so that parsers of different
    // classes fit into one table.
    const auto pets_ =
        +[](std::string_view text, std::string_view source) { return config().parsePetConfig(text, source); };
    const auto foods_ =
        +[](std::string_view text, std::string_view source) { return config().parsePetFoodConfig(text, source); };
    const auto leagues_ = +[](std::string_view text, std::string_view source) { return leagues().init(text, source); };
    // Each case has a text, the parser for it and the start of the message. Some bounds depend on
    // other fields: the two rates of a league may not pass 100 together, so an UpgradeRate of 70
    // leaves 0 to 30 for the DrawRate, and 40 is refused although it is fine beside the usual 40.
    const std::tuple<std::string, bool (*)(std::string_view, std::string_view), std::string> cases[] = {
        // Multiplied by the pet shop's discount, this one would overflow.
        {pet(R"("Coin": 268435456)"), pets_, "Config[1].Coin is 268435456, outside 0 to 10000000"},
        {pet(R"("Diamond": -268435456)"), pets_, "Config[1].Diamond is -268435456"},
        {pet(R"("Coin": "300")"), pets_, R"(Config[1].Coin is "300", not a number)"},
        {pet(R"("HighestLevel": 0)"), pets_, "Config[1].HighestLevel is 0, outside 1 to 1000"},
        {pet(R"("PetId": 8)"), pets_, "Config[1].PetId is 8, outside 0 to 7"},
        // The second would take the first one's prices.
        {pet(R"("PetId": 1)"), pets_, "Config[1].PetId is 1, as Config[0].PetId is"},
        {food(R"("FoodId": -2147483648)"), foods_, "Config[0].FoodId is -2147483648, outside 30 to 41"},
        {food(R"("Coin": -1)"), foods_, "Config[0].Coin is -1"},
        {food(R"("Diamond": 1e30)"), foods_, "Config[0].Diamond is 1e30"},
        {food(R"("LovePoints": [5])"), foods_, "Config[0].LovePoints is [5], not a number"},
        {food(R"("FoodId": 33)"), foods_, "Config[3].FoodId is 33, as Config[0].FoodId is"},
        {league(R"("CoinAddition": -2147483648)"), leagues_, "Config[1].CoinAddition is -2147483648"},
        {league(R"("UpgradeRate": 70)"), leagues_, "Config[1].DrawRate is 40, outside 0 to 30"},
        {league(R"("Level": 7)"), leagues_, "Config[1].Level is 7, outside 1 to 6"},
        {league(R"("Name": "")"), leagues_, "Config[1].Name is empty"},
        {league(R"("Level": 1)"), leagues_, "Config[1].Level is 1, as Config[0].Level is"},
    };
    // What has to survive the cases. It differs from what the bad texts hold: food 30 costs 10
    // coins here and 1 diamond there, and there is one league here and two there. A list that was
    // taken in part would show.
    ASSERT_TRUE(config().parsePetFoodConfig(foods(12)));
    ASSERT_TRUE(leagues().init(kNewLeagues));
    for (const auto& [text, parse, said] : cases) {
        SCOPED_TRACE(said);
        const std::size_t before = errorsLogged().size();
        expectError("the service's answer: " + said);
        EXPECT_FALSE(parse(text, "the service's answer"));
        // One line for each refused text: the first problem ends the parsing, and the entries
        // after it add no messages.
        EXPECT_EQ(errorsLogged().size(), before + 1);
        EXPECT_THAT(errorsLogged().back(), testing::EndsWith(" is left out"));
        // Still empty after each case, so the handler is not called for a refused list, not even
        // with the good pet that comes first.
        EXPECT_THAT(pets, testing::IsEmpty());
        EXPECT_EQ(config().getPetFoodById(_pet_food_id::Strawberry), (Client::PetFood{30, 10, 0, 5}));
        EXPECT_THAT(config().getSecondPetFoods(), SizeIs(6));
        ASSERT_THAT(leagues().getLeagues(), SizeIs(1));
        EXPECT_EQ(leagues().getLeagues()[0].getName(), "Tub");
    }
}

// Where a list belongs, a number or an object is no list of nothing: the text is not used, and that is named.
TEST_F(Config, AListThatIsNoListIsNamed) {
    const auto pets_ = +[](std::string_view text) { return config().parsePetConfig(text, "the answer"); };
    const auto foods_ = +[](std::string_view text) { return config().parsePetFoodConfig(text, "the answer"); };
    const auto days_ = +[](std::string_view text) { return config().parseDailySignInConfig(text, "the answer"); };
    const auto leagues_ = +[](std::string_view text) { return leagues().init(text, "the answer"); };
    const auto items_ =
        +[](std::string_view text) { return Utils::ItemFactory::shareInstance().initItemConf(text, "the answer"); };
    const auto buffs_ =
        +[](std::string_view text) { return Utils::ItemFactory::shareInstance().initItemBuffConf(text, "the answer"); };
    // The parsers belong to three classes, but all have to answer the same way: false, and one
    // message that begins with the name of the source.
    const std::pair<bool (*)(std::string_view), const char*> parsers[] = {
        {pets_, "pets"},       {foods_, "foods"}, {days_, "days"},
        {leagues_, "leagues"}, {items_, "items"}, {buffs_, "buffs"},
    };
    for (const auto& [parse, name] : parsers) {
        // The string looks like a list but is none. The object is written without a space because
        // the message quotes values in that compact form.
        for (const char* list : {"5", R"({"PetId":1})", R"("[]")", "true"}) {
            SCOPED_TRACE(fmt::format("{}: {}", name, list));
            expectError(fmt::format("the answer: Config is {}, not a list; the configuration is left out", list));
            EXPECT_FALSE(parse(fmt::format(R"({{"Version": 2, "Config": {}}})", list)));
        }
    }
    // Three texts are refused below but only the first is named. An empty list and a page that is
    // no JSON give false without a message, and it is left to the caller to say something about
    // them.
    const std::size_t before = errorsLogged().size();
    expectError("the answer: Config[0].Reward is missing; the whole calendar is left out");
    EXPECT_FALSE(days_(R"({"Config": [{"Day": 1}]})"));
    EXPECT_FALSE(days_(R"({"Config": []})"));
    EXPECT_FALSE(days_("<html>"));
    EXPECT_EQ(errorsLogged().size(), before + 1); // Only what is there and wrong is named.
    EXPECT_THAT(config().getDailySignInGifts(), testing::IsEmpty());
}

// A calendar is taken whole: a day left out would give the next day's gift.
TEST_F(Config, ASignInCalendarWithADayThatCannotBeUsedIsNotUsed) {
    // Day 1 gives 5 coins here and 9 in each text below, so the check at the end of the loop can
    // tell the kept calendar from one that was taken up to its bad day.
    ASSERT_TRUE(config().parseDailySignInConfig(R"({"Config": [{"Day": 1, "Reward": [{"Coin": 5}]}]})"));
    // Wraps one reward into day 7, the last day allowed, so that the day itself is never what is
    // wrong.
    const auto seventh = [](std::string_view reward) { return fmt::format(R"({{"Day": 7, "Reward": [{}]}})", reward); };
    // The numbers sit just past their bounds: 0 coins is one below the least gift, 65536 items one
    // above the most, and day 8 one after the last. A reward that names nothing is passed over
    // when another one names a gift, but is an error when it is the only one.
    for (const auto& [day, said] :
         {std::pair{seventh(R"({"Diamond": -2147483648})"), "Reward[0].Diamond is -2147483648"},
          {seventh(R"({"Coin": 0})"), "Reward[0].Coin is 0, outside 1 to 65535"},
          {seventh(R"({"Coin": 1.5})"), "Reward[0].Coin is 1.5, not a whole number"},
          {seventh(R"({"Item": {"Id": 30, "Number": 1}})"), "Reward[0].Item.Id is 30"},
          {seventh(R"({"Item": {"Id": 3, "Number": 65536}})"), "Reward[0].Item.Number is 65536"},
          {seventh(R"({"Item": {"Id": 3}})"), "Reward[0].Item.Number is missing"},
          {seventh("{}"), "Config[1].Reward names no gift"},
          // The calendar would show day 1 twice.
          {std::string(R"({"Day": 1, "Reward": [{"Coin": 5}]})"), "Config[1].Day is 1, as Config[0].Day is"},
          {std::string(R"({"Day": 8, "Reward": [{"Coin": 5}]})"), "Config[1].Day is 8, outside 1 to 7"},
          {std::string(R"({"Day": 7, "Reward": 5})"), "Config[1].Reward is 5, not a list"},
          {std::string(R"({"Day": 7, "Reward": {"Coin": 5}})"), R"(Config[1].Reward is {"Coin":5}, not a list)"},
          {std::string(R"({"Day": 7, "Reward": []})"), "Config[1].Reward is an empty list"},
          {std::string(R"({"Day": 7})"), "Config[1].Reward is missing"}}) {
        SCOPED_TRACE(day);
        const std::size_t before = errorsLogged().size();
        expectError(said);
        EXPECT_FALSE(config().parseDailySignInConfig(
            fmt::format(R"({{"Config": [{{"Day": 1, "Reward": [{{"Coin": 9}}]}}, {}]}})", day),
            "the service's answer"));
        EXPECT_EQ(errorsLogged().size(), before + 1);
        EXPECT_THAT(errorsLogged().back(), testing::EndsWith("; the whole calendar is left out"));
        EXPECT_THAT(config().getDailySignInGifts(),
                    ElementsAre(testing::FieldsAre(1, Data::GiftData(Data::GiftType::Coin, 0, 5))));
    }
}

TEST_F(Config, OnlyNewerVersionsAreDownloadedAndTheyOutliveTheRun) {
    const HttpServer service([](const HttpServer::Request& request) -> HttpServer::Reply {
        if (request.field("ac") == "get_config_versions")
            return {R"({"get_league_conf": 5, "get_pets_config": 1, "get_pet_food_config": 2})"};
        // The new table is given only to a request that names version 1 as the one the game has.
        // Anything else gets "0", which is no configuration and does not keep the loading from
        // ending.
        return {request.field("ac") == "get_league_conf" && request.field("conf_ver") == "1" ? kNewLeagues : "0"};
    });
    startLoading(service);
    ASSERT_TRUE(hear());
    // One request asks for the versions of all six configurations, with the names joined by
    // commas.
    EXPECT_EQ(service.requests().at(0).field("configs"),
              "get_items_config,get_lucky_blessing_bag_config,get_pets_config,get_pet_food_config,"
              "get_daily_signin_config,get_league_conf");
    // The versions and two downloads. Configurations whose offered version is not newer, or that
    // the service does not mention, cost no request.
    EXPECT_THAT(service.requests(), SizeIs(3));

    restart();
    startLoading(service);
    // The list still holds the "loaded" of the first run, so the second makes two.
    ASSERT_TRUE(hear(2));
    // Only two more requests: the versions again, and the download that got "0" before and so left
    // nothing to keep. The league table is not asked for again, since the saved copy already has
    // version 5.
    EXPECT_THAT(service.requests(), SizeIs(5));
    EXPECT_EQ(leagues().getLeague(_league_id::Lowest)->getName(), "Tub");
}

TEST_F(Config, AnUnusableDownloadIsNeitherUsedNorKept) {
    // Three ways of being unusable: no JSON at all, JSON without a list, and a list without
    // entries.
    for (const char* page : {"<html>Bad gateway</html>", R"({"Version": 9})", R"({"Config": []})"}) {
        const HttpServer service([page](const HttpServer::Request& request) -> HttpServer::Reply {
            if (request.field("ac") != "get_config_versions")
                return {page};
            return {R"({"get_pets_config": 9, "get_pet_food_config": 9, "get_daily_signin_config": 9,
                        "get_league_conf": 9})"};
        });
        // Drops the "loaded" of the page before, or hear() would return at once.
        heard.clear();
        startLoading(service);
        ASSERT_TRUE(hear());
        // The versions and one request for each of the four configurations offered. A bad page is
        // not asked for again here, as the installed lists are there to go on with.
        EXPECT_THAT(service.requests(), SizeIs(5));
        // A page saved by mistake would be read in place of the installed file on the next start.
        for (const auto& loader : makeConfigLoaders())
            EXPECT_FALSE(Utils::SqliteHelper::shareSqliteHelper().getString(loader->getLocalKey())) << page;
        expectError(
            "the league configuration: Config[0].CoinAddition is missing; the whole table of leagues is left out");
        // Called without a source, so the message begins with the parser's own name for it. The
        // six leagues that remain are the installed ones, untouched by the downloads and by this
        // text.
        EXPECT_FALSE(leagues().init(R"({"Config": [{"Level": 1, "Name": 2}]})"));
        EXPECT_THAT(leagues().getLeagues(), SizeIs(6));
        restart();
    }
}

// An installed file is ours: one that is there but cannot be used is named with what was wrong, in one line, as a
// missing one is, and the game goes on without it. A saved copy comes from the service: what is wrong in it is named,
// and that it cannot be used is only warned of.
TEST_F(Config, AnUnusableInstalledFileIsNamedOnce) {
    struct Case {
        std::string path;
        std::string text;
        std::string problem; // The one line that names the file.
    };
    // Five kinds of damage for each installed file, then three that only one parser can find.
    // Cutting a file in half leaves broken JSON, whose message gives the line where the reading
    // stopped.
    std::vector<Case> cases;
    for (const auto& loader : makeConfigLoaders()) {
        const std::string path(loader->getLocalPath());
        const std::string whole = engine::files::read(path).value_or("");
        cases.push_back({path, whole.substr(0, whole.size() / 2), "line "});
        cases.push_back({path, "", "is empty"});
        cases.push_back({path, R"({"Version": 3, "Config": []})", "holds no entries that the game can use"});
        cases.push_back({path, R"({"Version": 3})", "holds no entries that the game can use"});
        cases.push_back({path, R"({"Version": 3, "Config": 5})", "Config is 5, not a list; the configuration"});
    }
    const std::string leagues = "conf/league/league_matches_reward.conf";
    const std::string days = "conf/mission/daily_sign.conf";
    const std::string day = R"({"Day": 1, "Reward": [{"Coin": 5}]})";
    const std::string pet = R"({"PetId": 1, "Coin": 5, "Diamond": 0, "HighestLevel": 40})";
    cases.push_back({leagues, R"({"Config": [{"Level": 1, "Name": 2}]})",
                     "Config[0].CoinAddition is missing; the whole table of leagues is left out"});
    cases.push_back({days, fmt::format(R"({{"Config": [{}, {}]}})", day, day),
                     "Config[1].Day is 1, as Config[0].Day is; the whole calendar is left out"});
    cases.push_back({"conf/pet/pets.conf", fmt::format(R"({{"Config": [{}, {}]}})", pet, pet),
                     "Config[1].PetId is 1, as Config[0].PetId is; the whole list of pets is left out"});
    for (const auto& [path, text, problem] : cases) {
        const std::string named = path + ": " + problem;
        SCOPED_TRACE(named);
        useScratchAssets();
        // The text written below is not the installed one, so the check of files against their
        // list is switched off; it could otherwise get in the way of the parser's message.
        engine::files::checkAgainstList(false);
        writeFile(path, text);
        const std::size_t before = errorsLogged().size();
        expectError(named);
        // The item factory reads the installed item files as it is made, and the loaders do not name them again.
        for (auto& loader : makeConfigLoaders()) {
            // Reads only the damaged file, so that the one error counted below can come from
            // nowhere else.
            if (loader->getLocalPath() != path)
                continue;
            loader->loadedEvent.connect(this, [this] { heard.emplace_back("loaded"); });
            loader->read();
        }
        EXPECT_EQ(errorsLogged().size(), before + 1);
        // The loader reports that it is done even when its file is of no use; otherwise whoever
        // waits for all loaders would wait forever.
        EXPECT_THAT(heard, ElementsAre("loaded"));
        heard.clear();
        // Takes the damaged file away, and the restart then clears what the shared objects and
        // loaders remember, so that each case begins anew.
        std::filesystem::remove(scratchFolder() / path);
        restart();
    }

    // Broken JSON in a saved copy brings the warning alone, and no error is announced for it. The
    // calendar below is well-formed but has day 1 twice, so it brings both an error for the entry
    // and the warning.
    Utils::SqliteHelper::shareSqliteHelper().setString("KEY_PET_CONFIG", R"({"Config": [)");
    PetConfigLoader().read();
    EXPECT_TRUE(logged("conf/pet/pets.conf: the copy saved under KEY_PET_CONFIG cannot be used"));

    Utils::SqliteHelper::shareSqliteHelper().setString("KEY_DAILY_SIGNIN_CONFIG",
                                                       fmt::format(R"({{"Config": [{}, {}]}})", day, day));
    expectError(days + " (the copy saved under KEY_DAILY_SIGNIN_CONFIG): Config[1].Day is 1, as Config[0].Day is");
    DailySignInConfigLoader().read();
    EXPECT_TRUE(logged(days + ": the copy saved under KEY_DAILY_SIGNIN_CONFIG cannot be used"));
    // An unusable saved copy is not replaced by the installed file: the calendar stays empty.
    EXPECT_THAT(config().getDailySignInGifts(), testing::IsEmpty());
}

// The installed files do not change while the game runs: the screens that ask for the configurations each time they
// open, and a loader that is run again until the service answers, name a damaged one no more than once. Each keeps
// what the file gave: the version of one that cannot be used, the entries of one that can.
TEST_F(Config, AnInstalledFileIsNamedOnceARunHoweverOftenItIsRead) {
    const std::string petFile = "conf/pet/pets.conf";
    const std::string leagueFile = "conf/league/league_matches_reward.conf";
    useScratchAssets();
    engine::files::checkAgainstList(false);
    // The version can be read although the entries are of no use. The loader further down relies
    // on this 3.
    writeFile(petFile, R"({"Version": 3, "Config": []})");
    // A file that cannot be used is named for that alone, though its version is no number either.
    writeFile("conf/pet/pet_food_price.conf", R"({"Version": -1, "Config": [{"FoodId": -1}]})");
    writeFile("conf/mission/daily_sign.conf", R"({"Version": -1, "Config": []})");
    // The reverse of the pets' file: the version is a string and counts as 0, but the entries are
    // good and are used.
    writeFile(leagueFile, R"({"Version": "4", "Config": [
        {"Level": 1, "CoinAddition": 7, "Name": "Tub", "UpgradeRate": 0, "DrawRate": 100}]})");
    const std::size_t before = errorsLogged().size();
    expectError(petFile + ": holds no entries that the game can use");
    expectError(leagueFile + R"(: Version is "4", not a number; it is taken as 0)");
    expectError("conf/pet/pet_food_price.conf: Config[0].FoodId is -1");
    expectError("conf/mission/daily_sign.conf: holds no entries that the game can use");
    for (int screen = 0; screen < 3; ++screen)
        loadLocalConfigs();
    PetConfigLoader again;
    // The service offers the version that the damaged file already gave. Had the file's version
    // been dropped along with its entries, 3 would count as newer and the loader would have to ask
    // for a download.
    again.setRemoteVersion(3);
    again.loadedEvent.connect(this, [this] { heard.emplace_back("loaded"); });
    again.read();

    // One error for each of the four damaged files, although three rounds and one more loader have
    // read them.
    EXPECT_EQ(errorsLogged().size(), before + 4) << testing::PrintToString(errorsLogged());
    EXPECT_THAT(heard, ElementsAre("loaded")); // At once: the version is the file's, and no newer one is asked for.
    ASSERT_THAT(leagues().getLeagues(), SizeIs(1));
    EXPECT_EQ(leagues().getLeagues()[0].getName(), "Tub");
}

TEST_F(Config, LoadingNeverGivesUp) {
    // The saved copy is read in place of the installed file, so the loader has no usable table to
    // fall back on. That is why it asks again after a bad page, where the loaders with good
    // installed files go on without one.
    Utils::SqliteHelper::shareSqliteHelper().setString("KEY_LEAGUE_CONFIG", "damaged");
    // The answers in the order they are given: the request for the versions fails with status 500,
    // then with a page that is no JSON, then succeeds, and the download of the league table goes
    // the same way.
    const std::vector<HttpServer::Reply> script{{"", 500}, {"<html>"}, {R"({"get_league_conf": 5})"},
                                                {"", 500}, {"<html>"}, {kNewLeagues}};
    // Atomic because the server's handler counts while the test reads. The remainder keeps the
    // index within the script if more requests come than it has answers.
    std::atomic<std::size_t> served = 0;
    const HttpServer service([&](const HttpServer::Request&) { return script[served++ % script.size()]; });
    startLoading(service);

    // Lets a tenth of a second pass at each look, so that the pauses between the attempts run out.
    ASSERT_TRUE(tickUntil([&] {
        tickFor(0.1F);
        return !heard.empty();
    }));
    // Each answer was used exactly once: no attempt was left out, and none followed the good
    // table.
    EXPECT_EQ(served, script.size());
    EXPECT_EQ(leagues().getVersion(), 5);
}

TEST_F(Config, PlainRequestsAnswerWhetherOrNotTheySucceed) {
    const HttpServer service(foods(6));
    config().petFoodConfigEvent.connect(this, [this] { heard.emplace_back("foods"); });
    // The order matters: the first address fills the list, and the second, where nobody answers,
    // has to raise the same event and leave the six foods as they are.
    for (const std::string& url : {service.url(), std::string(kUnreachableUrl)}) {
        Korvlib::Settings::shared().configServiceUrl = url;
        heard.clear();
        config().requestPetFoodConfig();
        ASSERT_TRUE(hear());
        EXPECT_THAT(config().getFirstPetFoods(), SizeIs(6));
    }

    Korvlib::Settings::shared().configServiceUrl = service.url();
    auto* items = engine::make<Utils::ItemConfRequestHelper>();
    items->successEvent.connect(this, [this](const std::string& text) { heard.push_back(text); });
    items->requestItemConfig();
    // The loop left one "foods" in the list, so the text of the items is the second entry. The
    // helper hands it on as it came, unparsed, so a food list will do as an answer.
    ASSERT_TRUE(hear(2));
    EXPECT_EQ(heard[1], foods(6));
    EXPECT_EQ(service.requests().at(0).target, "/?ac=get_pet_food_config");
    EXPECT_EQ(service.requests().at(1).target, "/?ac=get_items_config");
}

TEST_F(Config, HttpActionsCarryTheUserAndEscapeTheirTexts) {
    // Sends each request's body back as the answer, so the text that arrives is the text that was
    // posted.
    const HttpServer echo([](const HttpServer::Request& request) { return HttpServer::Reply{request.body}; });
    Korvlib::Settings::shared().requestServiceUrl = echo.url();
    const HttpRequestManager::Caller caller{this, &Config::successSlot, &Config::failedSlot};
    // Without escaping, this comment would end at the ampersand and add a second id to the
    // request.
    HttpRequestManager::updateComment("a&id=2", caller);
    HttpRequestManager::getRankList("0", "10", caller);
    HttpRequestManager::getLastVersion(caller);
    // Changed while the three requests above may still be under way. They keep the address they
    // were made with, so only useSoap fails.
    Korvlib::Settings::shared().requestServiceUrl = kUnreachableUrl;
    HttpRequestManager::useSoap(caller);

    ASSERT_TRUE(hear(4));
    // Requests that run at the same time may be answered in any order, so the order is not
    // compared.
    EXPECT_THAT(heard, testing::UnorderedElementsAre(StartsWith("ac=update_comment&id=1&comment=a%26id%3D2&ts="),
                                                     StartsWith("ac=rank&uid=1&start=0&limit=10&ts="),
                                                     StartsWith("ac=version&ts="), "failed"));
}

TEST_F(Config, EveryHttpActionPostsItsPairsInOrder) {
    using Manager = HttpRequestManager;
    using Call = std::function<void(const Manager::Caller&)>;
    // Each action takes the caller last, so bind_front can fix the arguments before it and leave
    // one type of call for the whole table. The bodies show the rules: a bool is sent as 1 or 0, a
    // negative count keeps its sign, and a comma within a value is escaped. The rank actions name
    // the player uid instead of id, and getLastVersion and newUser name none.
    const std::pair<Call, const char*> actions[] = {
        {Manager::getBindType, "ac=get_bind_type&id=1"},
        {Manager::consumePower, "ac=consume_power&id=1"},
        {std::bind_front(Manager::changePowerState, true), "ac=change_power_state&id=1&state=1"},
        {Manager::getAttentions, "ac=attentions&id=1"},
        {Manager::getLastVersion, "ac=version"},
        {Manager::recvAllAwards, "ac=recv_all_awards&id=1"},
        {std::bind_front(Manager::recvAwards, "5", "6"), "ac=recv_awards&id=1&mail_id=5&sys_mail_id=6"},
        {std::bind_front(Manager::getAwardsList, "0", "20"), "ac=awards_list&id=1&start=0&end=20"},
        {std::bind_front(Manager::getRankResultList, "3"), "ac=rank_result&uid=1&rid=3"},
        {std::bind_front(Manager::getRankList, "10", "30"), "ac=rank&uid=1&start=10&limit=30"},
        {Manager::getRecommendFriendlist, "ac=recommend_friend_list&id=1"},
        {Manager::getFriendRequestList, "ac=friend_request_list&id=1"},
        {std::bind_front(Manager::getFriendDealReqAll, false), "ac=friend_deal_req_all&id=1&accept=0"},
        {std::bind_front(Manager::getFriendDealReq, true, "7,8"), "ac=friend_deal_req&id=1&accept=1&friend_ids=7%2C8"},
        {std::bind_front(Manager::addFriend, "42"), "ac=add_friend&id=1&friend_id=42"},
        {std::bind_front(Manager::balanceGame, "900"), "ac=result_commit&id=1&cur_score=900"},
        {std::bind_front(Manager::sendSoapGift, "9"), "ac=power_send&id=1&to_id=9"},
        {Manager::recvSoapGiftAll, "ac=power_recv_all&id=1"},
        {std::bind_front(Manager::recvSoapGift, "11"), "ac=power_recv&id=1&power_id=11"},
        {Manager::getSoapGiftList, "ac=power_list&id=1"},
        {Manager::useSoap, "ac=use_soap&id=1"},
        {Manager::getSoap, "ac=get_soap&id=1"},
        {Manager::unlockItem2Slot, "ac=unlock_item2&id=1"},
        {std::bind_front(Manager::resurgenceGame, 2), "ac=resurgence_game&id=1&count=2"},
        {std::bind_front(Manager::buySoap, -3), "ac=buy_soap&id=1&count=-3"},
        {Manager::buyItems, "ac=buy_items&id=1"},
        {std::bind_front(Manager::updateComment, "hi"), "ac=update_comment&id=1&comment=hi"},
        {Manager::getUserInfo, "ac=get_userinfo&id=1"},
        {Manager::newUser, "ac=new_user&platform=android"},
    };

    const HttpServer echo([](const HttpServer::Request& request) { return HttpServer::Reply{request.body}; });
    Korvlib::Settings::shared().requestServiceUrl = echo.url();
    std::vector<std::string> expected;
    for (const auto& [call, body] : actions) {
        call({this, &Config::successSlot, &Config::failedSlot});
        expected.emplace_back(body);
    }
    ASSERT_TRUE(hear(std::size(actions)));

    // What the signing adds follows the pairs.
    for (std::string& body : heard) {
        // The time, the version and a value of 32 hex digits change from run to run or build to
        // build, so only their form is checked. They are then cut off, which leaves the pairs to
        // compare. A request that failed would stand here as "failed" and not match.
        EXPECT_THAT(body, testing::MatchesRegex(".*&ts=[0-9]+&ver=.*&v=[0-9a-f]{32}")) << body;
        body.resize(body.find("&ts="));
    }
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(expected));
}

} // namespace
