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

constexpr const char* kNewLeagues =
    R"({"Version": 5, "Config": [{"Level": 1, "CoinAddition": 7, "Name": "Tub", "UpgradeRate": 0, "DrawRate": 100}]})";

ConfigClient& config() {
    return ConfigClient::sharedShareClient();
}

LeagueFactory& leagues() {
    return LeagueFactory::sharedLeagueFactory();
}

std::string foods(int count) {
    std::string list;
    for (int id = 0; id < count; ++id)
        list += fmt::format(R"({}{{"FoodId": {}, "Coin": 10, "Diamond": 0, "LovePoints": 5}})", id ? "," : "", 30 + id);
    return R"({"Config": [)" + list + "]}";
}

class Config : public testing::Test, public Korvlib::EventTarget {
public:
    void successSlot(const Korvlib::HttpSuccessData& answer) { heard.push_back(answer.body); }
    void failedSlot(const Korvlib::HttpFailedData&) { heard.emplace_back("failed"); }

protected:
    void startLoading(const HttpServer& service) {
        Korvlib::Settings::shared().configServiceUrl = service.url();
        ConfigLoaderManager& manager = ConfigLoaderManager::sharedConfigManager();
        for (auto& loader : makeConfigLoaders())
            manager.add(std::move(loader));
        manager.allLoadedEvent.connect(this, [this] { heard.emplace_back("loaded"); });
        manager.load();
    }

    bool hear(std::size_t count = 1) {
        return tickUntil([&] { return heard.size() == count; });
    }

    std::vector<std::string> heard;
};

TEST_F(Config, TheAssetsFillEveryList) {
    EXPECT_EQ(leagues().getLeague(_league_id::Lowest), nullptr);
    std::vector<Data::PetItem> pets;
    config().setPetPricesHandler([&](const auto& prices) { pets = prices; });
    loadLocalConfigs();

    EXPECT_THAT(pets, SizeIs(8));
    EXPECT_THAT(config().getFirstPetFoods(), SizeIs(6));
    EXPECT_THAT(config().getSecondPetFoods(), SizeIs(6));
    EXPECT_THAT(config().getDailySignInGifts(), SizeIs(7));
    ASSERT_THAT(leagues().getLeagues(), SizeIs(6));
    EXPECT_EQ(leagues().getLeague(_league_id{4}), &leagues().getLeagues()[3]);
    EXPECT_EQ(leagues().getLeague(_league_id{9}), &leagues().getLeagues()[0]);
}

TEST_F(Config, FoodsFillOnlyWholeLists) {
    for (const auto& [count, first, second] : {std::array{12, 6, 6}, {10, 6, 0}, {5, 0, 0}, {11, 6, 5}, {0, 6, 5}}) {
        EXPECT_EQ(config().parsePetFoodConfig(foods(count)), count > 0);
        EXPECT_EQ(std::ssize(config().getFirstPetFoods()), first) << count;
        EXPECT_EQ(std::ssize(config().getSecondPetFoods()), second) << count;
    }
    EXPECT_EQ(config().getPetFoodById(38), (Client::PetFood{38, 10, 0, 5}));
    EXPECT_EQ(config().getPetFoodById(99), Client::PetFood{});
}

TEST_F(Config, ADayGivesItsLastReward) {
    ASSERT_TRUE(config().parseDailySignInConfig(R"({"Config": [
        {"Day": 1, "Reward": [{"Coin": 5}, {"Item": {"Id": 3, "Number": 2}, "Diamond": 9}]},
        {"Day": 2, "Reward": [{"Diamond": 9}, {"Coin": 5}, {}]}]})"));
    EXPECT_THAT(config().getDailySignInGifts(),
                ElementsAre(testing::FieldsAre(1, Data::GiftData(Data::GiftType::Item, 3, 2)),
                            testing::FieldsAre(2, Data::GiftData(Data::GiftType::Coin, 0, 5))));
}

// What the service gives is outside input, as the installed files are: an entry with a value that the screens cannot
// show or compute with is left out and named with its place, and the others are used.
TEST_F(Config, AnEntryThatCannotBeUsedIsLeftOutAndNamed) {
    std::vector<Data::PetItem> pets;
    config().setPetPricesHandler([&](const auto& prices) { pets = prices; });
    const auto pet = [](std::string_view bad) {
        return fmt::format(R"({{"Config": [{{"PetId": 1, "Coin": 5, "Diamond": 0, "HighestLevel": 40}},
            {{{}, "PetId": 2, "Coin": 5, "Diamond": 0, "HighestLevel": 40}}]}})",
                           bad);
    };
    const auto food = [](std::string_view bad) {
        std::string list;
        for (int id = 30; id < 41; ++id)
            list += fmt::format(R"({{"FoodId": {}, "Coin": 10, "Diamond": 0, "LovePoints": 5}},)", id);
        return fmt::format(R"({{"Config": [{}{{{}, "FoodId": 41, "Coin": 0, "Diamond": 1, "LovePoints": 5}}]}})", list,
                           bad);
    };
    const auto league = [](std::string_view bad) {
        return fmt::format(R"({{"Config": [{{"Level": 1, "CoinAddition": 0, "UpgradeRate": 50, "DrawRate": 50,
            "Name": "Tub"}}, {{{}, "Level": 2, "CoinAddition": 5, "UpgradeRate": 40, "DrawRate": 40, "Name": "Pot"}}]}})",
                           bad);
    };
    const auto buff = [](std::string_view bad) {
        return fmt::format(R"({{"Config": [{{"BuffId": 15, "Desc": "a"}}, {{"BuffId": {}, "Desc": "b"}}]}})", bad);
    };
    const auto onePet = [&] { return pets.size() == 1 && pets[0].id == _pet_id::Lion; };
    const auto noCrab = [] {
        return config().getPetFoodById(_pet_food_id::Crab) == Client::PetFood{} &&
               config().getSecondPetFoods().size() == 5;
    };
    const auto oneLeague = [] { return leagues().getLeagues().size() == 1; };
    const auto oneBuff = [] {
        const auto& items = Utils::ItemFactory::shareInstance();
        return items.getItemBuff(_item_id::HighScoreStart_Lv1) &&
               items.getItemBuff(_item_id::HighScoreStart_Lv2)->m_desc == "c";
    };
    struct Case {
        std::string text;
        bool (*parse)(std::string_view, std::string_view);
        std::string said;
        std::function<bool()> leftOut;
    };
    const auto pets_ =
        +[](std::string_view text, std::string_view source) { return config().parsePetConfig(text, source); };
    const auto foods_ =
        +[](std::string_view text, std::string_view source) { return config().parsePetFoodConfig(text, source); };
    const auto leagues_ = +[](std::string_view text, std::string_view source) { return leagues().init(text, source); };
    const auto buffs_ = +[](std::string_view text, std::string_view source) {
        Utils::ItemFactory::shareInstance().initItemBuffConf(R"({"Config": [{"BuffId": 16, "Desc": "c"}]})");
        return Utils::ItemFactory::shareInstance().initItemBuffConf(text, source);
    };
    const Case cases[] = {
        // Multiplied by the pet shop's discount, this one would overflow.
        {pet(R"("Coin": 268435456)"), pets_, "Config[1].Coin is 268435456, outside 0 to 10000000", onePet},
        {pet(R"("Diamond": -268435456)"), pets_, "Config[1].Diamond is -268435456", onePet},
        {pet(R"("Coin": "300")"), pets_, R"(Config[1].Coin is "300", not a number)", onePet},
        {pet(R"("HighestLevel": 0)"), pets_, "Config[1].HighestLevel is 0, outside 1 to 1000", onePet},
        {pet(R"("PetId": 8)"), pets_, "Config[1].PetId is 8, outside 0 to 7", onePet},
        {food(R"("FoodId": -2147483648)"), foods_, "Config[11].FoodId is -2147483648, outside 30 to 41", noCrab},
        {food(R"("Coin": -1)"), foods_, "Config[11].Coin is -1", noCrab},
        {food(R"("Diamond": 1e30)"), foods_, "Config[11].Diamond is 1e30", noCrab},
        {food(R"("LovePoints": [5])"), foods_, "Config[11].LovePoints is [5], not a number", noCrab},
        {league(R"("CoinAddition": -2147483648)"), leagues_, "Config[1].CoinAddition is -2147483648", oneLeague},
        {league(R"("UpgradeRate": 70)"), leagues_, "Config[1].DrawRate is 40, outside 0 to 30", oneLeague},
        {league(R"("Level": 7)"), leagues_, "Config[1].Level is 7, outside 1 to 6", oneLeague},
        {league(R"("Name": "")"), leagues_, "Config[1].Name is empty", oneLeague},
        {buff("14"), buffs_, "Config[1].BuffId is 14, outside 15 to 29", oneBuff},
        {buff(R"("16")"), buffs_, R"(Config[1].BuffId is "16", not a number)", oneBuff},
    };
    for (const auto& [text, parse, said, leftOut] : cases) {
        SCOPED_TRACE(said);
        pets.clear();
        expectError("the service's answer: " + said);
        EXPECT_TRUE(parse(text, "the service's answer"));
        EXPECT_TRUE(leftOut());
    }
}

// A calendar is taken whole: a day left out would give the next day's gift.
TEST_F(Config, ASignInCalendarWithADayThatCannotBeUsedIsNotUsed) {
    ASSERT_TRUE(config().parseDailySignInConfig(R"({"Config": [{"Day": 1, "Reward": [{"Coin": 5}]}]})"));
    for (const auto& [reward, said] : {std::pair{R"({"Diamond": -2147483648})", "Reward[0].Diamond is -2147483648"},
                                       {R"({"Coin": 0})", "Reward[0].Coin is 0, outside 1 to 65535"},
                                       {R"({"Coin": 1.5})", "Reward[0].Coin is 1.5, not a whole number"},
                                       {R"({"Item": {"Id": 30, "Number": 1}})", "Reward[0].Item.Id is 30"},
                                       {R"({"Item": {"Id": 3, "Number": 65536}})", "Reward[0].Item.Number is 65536"},
                                       {R"({"Item": {"Id": 3}})", "Reward[0].Item.Number is missing"},
                                       {R"({})", "Config[1].Reward names no gift"}}) {
        SCOPED_TRACE(reward);
        expectError(said);
        EXPECT_FALSE(config().parseDailySignInConfig(
            fmt::format(R"({{"Config": [{{"Day": 1, "Reward": [{{"Coin": 9}}]}}, {{"Day": 7, "Reward": [{}]}}]}})",
                        reward),
            "the service's answer"));
        EXPECT_THAT(config().getDailySignInGifts(),
                    ElementsAre(testing::FieldsAre(1, Data::GiftData(Data::GiftType::Coin, 0, 5))));
    }
}

TEST_F(Config, OnlyNewerVersionsAreDownloadedAndTheyOutliveTheRun) {
    const HttpServer service([](const HttpServer::Request& request) -> HttpServer::Reply {
        if (request.field("ac") == "get_config_versions")
            return {R"({"get_league_conf": 5, "get_pets_config": 1, "get_pet_food_config": 2})"};
        return {request.field("ac") == "get_league_conf" && request.field("conf_ver") == "1" ? kNewLeagues : "0"};
    });
    startLoading(service);
    ASSERT_TRUE(hear());
    EXPECT_EQ(service.requests().at(0).field("configs"),
              "get_items_config,get_lucky_blessing_bag_config,get_pets_config,get_pet_food_config,"
              "get_daily_signin_config,get_league_conf");
    EXPECT_THAT(service.requests(), SizeIs(3));

    restart();
    startLoading(service);
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(service.requests(), SizeIs(5));
    EXPECT_EQ(leagues().getLeague(_league_id::Lowest)->getName(), "Tub");
}

TEST_F(Config, AnUnusableDownloadIsNeitherUsedNorKept) {
    for (const char* page : {"<html>Bad gateway</html>", R"({"Version": 9})", R"({"Config": []})"}) {
        const HttpServer service([page](const HttpServer::Request& request) -> HttpServer::Reply {
            if (request.field("ac") != "get_config_versions")
                return {page};
            return {R"({"get_pets_config": 9, "get_pet_food_config": 9, "get_daily_signin_config": 9,
                        "get_league_conf": 9})"};
        });
        heard.clear();
        startLoading(service);
        ASSERT_TRUE(hear());
        EXPECT_THAT(service.requests(), SizeIs(5));
        for (const auto& loader : makeConfigLoaders())
            EXPECT_FALSE(Utils::SqliteHelper::shareSqliteHelper().getString(loader->getLocalKey())) << page;
        expectError("the league configuration: Config[0].CoinAddition is missing; the league is left out");
        EXPECT_FALSE(leagues().init(R"({"Config": [{"Level": 1, "Name": 2}]})"));
        EXPECT_THAT(leagues().getLeagues(), SizeIs(6));
        restart();
    }
}

// An installed file is ours: one that is there but cannot be used is named with what was wrong, as a missing one is,
// and the game goes on without it. A saved copy comes from the service, and is only warned of.
TEST_F(Config, AnUnusableInstalledFileIsNamed) {
    struct Case {
        std::string path;
        std::string text;
        std::string problem;
        std::string leftOut; // Named before the file is.
    };
    std::vector<Case> cases;
    for (const auto& loader : makeConfigLoaders()) {
        const std::string path(loader->getLocalPath());
        const std::string whole = engine::files::read(path).value_or("");
        cases.push_back({path, whole.substr(0, whole.size() / 2), "line "});
        cases.push_back({path, "", "is empty"});
        cases.push_back({path, R"({"Version": 3, "Config": []})", "holds no entries that the game can use"});
    }
    cases.push_back({"conf/league/league_matches_reward.conf", R"({"Config": [{"Level": 1, "Name": 2}]})",
                     "holds no entries that the game can use", "Config[0].CoinAddition is missing"});
    for (const auto& [path, text, problem, leftOut] : cases) {
        const std::string named = path + ": " + problem;
        expectError(named);
        if (!leftOut.empty())
            expectError(path + ": " + leftOut);
        useScratchAssets();
        engine::files::checkAgainstList(false);
        writeFile(path, text);
        for (auto& loader : makeConfigLoaders()) {
            if (loader->getLocalPath() != path)
                continue;
            loader->loadedEvent.connect(this, [this] { heard.emplace_back("loaded"); });
            loader->read();
        }
        EXPECT_TRUE(logged(named)) << named;
        EXPECT_THAT(heard, ElementsAre("loaded")) << named;
        heard.clear();
        restart();
    }

    Utils::SqliteHelper::shareSqliteHelper().setString("KEY_PET_CONFIG", R"({"Config": [)");
    PetConfigLoader().read();
    EXPECT_TRUE(logged("conf/pet/pets.conf: the copy saved under KEY_PET_CONFIG cannot be used"));
}

TEST_F(Config, LoadingNeverGivesUp) {
    Utils::SqliteHelper::shareSqliteHelper().setString("KEY_LEAGUE_CONFIG", "damaged");
    const std::vector<HttpServer::Reply> script{{"", 500}, {"<html>"}, {R"({"get_league_conf": 5})"},
                                                {"", 500}, {"<html>"}, {kNewLeagues}};
    std::atomic<std::size_t> served = 0;
    const HttpServer service([&](const HttpServer::Request&) { return script[served++ % script.size()]; });
    startLoading(service);

    ASSERT_TRUE(tickUntil([&] {
        tickFor(0.1F);
        return !heard.empty();
    }));
    EXPECT_EQ(served, script.size());
    EXPECT_EQ(leagues().getVersion(), 5);
}

TEST_F(Config, PlainRequestsAnswerWhetherOrNotTheySucceed) {
    const HttpServer service(foods(6));
    config().petFoodConfigEvent.connect(this, [this] { heard.emplace_back("foods"); });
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
    ASSERT_TRUE(hear(2));
    EXPECT_EQ(heard[1], foods(6));
    EXPECT_EQ(service.requests().at(0).target, "/?ac=get_pet_food_config");
    EXPECT_EQ(service.requests().at(1).target, "/?ac=get_items_config");
}

TEST_F(Config, HttpActionsCarryTheUserAndEscapeTheirTexts) {
    const HttpServer echo([](const HttpServer::Request& request) { return HttpServer::Reply{request.body}; });
    Korvlib::Settings::shared().requestServiceUrl = echo.url();
    const HttpRequestManager::Caller caller{this, &Config::successSlot, &Config::failedSlot};
    HttpRequestManager::updateComment("a&id=2", caller);
    HttpRequestManager::getRankList("0", "10", caller);
    HttpRequestManager::getLastVersion(caller);
    Korvlib::Settings::shared().requestServiceUrl = kUnreachableUrl;
    HttpRequestManager::useSoap(caller);

    ASSERT_TRUE(hear(4));
    EXPECT_THAT(heard, testing::UnorderedElementsAre(StartsWith("ac=update_comment&id=1&comment=a%26id%3D2&ts="),
                                                     StartsWith("ac=rank&uid=1&start=0&limit=10&ts="),
                                                     StartsWith("ac=version&ts="), "failed"));
}

TEST_F(Config, EveryHttpActionPostsItsPairsInOrder) {
    using Manager = HttpRequestManager;
    using Call = std::function<void(const Manager::Caller&)>;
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
        EXPECT_THAT(body, testing::MatchesRegex(".*&ts=[0-9]+&ver=.*&v=[0-9a-f]{32}")) << body;
        body.resize(body.find("&ts="));
    }
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(expected));
}

} // namespace
