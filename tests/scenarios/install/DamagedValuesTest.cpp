// A damaged install whose files are well formed, but hold a value that the game cannot use: a weight below 0, a price
// that overflows, a flower's number of two digits, a gauge's areas that do not fit on it, a layout whose tags are not
// the expected ones. The screen that reads it does not open, as if the file were missing, and the log names the file
// and where in it.
#include "dev/game/Pets.h"
#include "dev/game/Road.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/text/StringHelper.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/minigames/flowers/FlowerValley.h"
#include "screens/minigames/gauges/ThermometerScene.h"
#include "screens/minigames/gauges/ThrowSoapScene.h"
#include "screens/pets/feeding/PetFeedScene.h"
#include "screens/shop/markets/MarketScenes.h"
#include "support_game/DamagedAssets.h"
#include "support_game/Scenario.h"

#include <fmt/format.h>

#include <ostream>
#include <string>

namespace {

using test::replaceInAsset;

using namespace Controller;
using dev::Leg;

// One damage to one file, as an aggregate whose fields are filled in this order by the tables
// below. It holds bare pointers and owns nothing, so the texts must outlive the tests, as string
// literals do.
struct DamagedValue {
    // It becomes the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores and wants no name twice in a suite. DamagedValueScenes also compares it with
    // "PetFeedTiles" to prepare the server, so renaming that case drops its preparation.
    const char* name;
    // Besides being the file to change, it is expected in the log, and DamagedValueScenes picks
    // the screen to open by how it starts.
    const char* file;
    // Spelled as the file spells it, runs of spaces included: "delay" is followed by two spaces
    // before its 800.
    const char* text;
    const char* replacement;
    const char* where; // What the log says of the place in the file.
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// DamagedValue. A failure then shows the case's name instead of the struct's pointers.
void PrintTo(const DamagedValue& damage, std::ostream* out) {
    *out << damage.name;
}

// Changes the installed file and announces both parts of the log line, the file and the place in
// it. It has to run before the scene under test reads the file, or that scene would be built from
// the whole one.
void damage(const DamagedValue& damage) {
    replaceInAsset(damage.file, damage.text, damage.replacement);
    test::expectError(damage.file);
    test::expectError(damage.where);
}

// Launches nothing itself, unlike the two fixtures below, so the file is damaged before playRoad
// begins.
class DamagedStageFiles : public test::Scenario, public testing::WithParamInterface<DamagedValue> {};

// The road's first stage is refused, and the player stays at the stage chooser.
TEST_P(DamagedStageFiles, TheStageDoesNotOpen) {
    damage(GetParam());

    // The leg that playRoad returns is where the road ended: at the chooser, not in the stage.
    EXPECT_EQ(dev::playRoad(*this), Leg::StageChooser);
    // The scene's type alone could be that of a chooser with nothing in it, so one of its members
    // is looked up as well.
    EXPECT_TRUE(isAt<RoundChooserScene>() && find("m_labelButtons")) << dev::className(typeid(scene()));
}

constexpr const char* kFirstWaves = "conf/Stage/waves/customerwaves1-1.conf";
constexpr const char* kMoods = "conf/customer_mood.conf";

// Each place counts from 0 and follows the replacement: in [[0, -1]] the -1 is entry 1 of list 0,
// hence possible_item_ids[0][1]. 2147483647 is the largest 32-bit int and 2147483648 the first
// number beyond it, so the two delays test a value that fits but is refused, and one that does not
// fit. RepeatedMood turns the second status, 2, into another 1, which is why the log names
// statuses[1].
INSTANTIATE_TEST_SUITE_P(
    OneValueDamaged, DamagedStageFiles,
    testing::Values(DamagedValue{"NegativeItemWeight", kFirstWaves, R"("items": [])",
                                 R"("items": [{"index": 1, "around_into_customers": "1-2",
                                               "possible_item_ids": [[0, -1]], "door_ids": [0]}])",
                                 "regular.items[0].possible_item_ids[0][1] is -1"},
                    DamagedValue{"NoItemToDraw", kFirstWaves, R"("items": [])",
                                 R"("items": [{"index": 1, "around_into_customers": "1-2", "door_ids": [0]}])",
                                 "regular.items[0].possible_item_ids names no item"},
                    DamagedValue{"LargestRichRate", kFirstWaves, R"("richCustomerRate":  0)",
                                 R"("richCustomerRate": 2147483647)",
                                 "regular.waves[0].richCustomerRate is 2147483647"},
                    DamagedValue{"DelayBeyondAnInt", kFirstWaves, R"("delay":  800)", R"("delay": 2147483648)",
                                 "regular.waves[0].delay is 2147483648"},
                    // The bath house would stand empty for days.
                    DamagedValue{"DelayLongerThanAStageWaits", kFirstWaves, R"("delay":  800)",
                                 R"("delay": 1000000000)", "regular.waves[0].delay is 1000000000"},
                    DamagedValue{"LargestDelay", kFirstWaves, R"("delay":  800)", R"("delay": 2147483647)",
                                 "regular.waves[0].delay is 2147483647"},
                    // The times of a customer's moods add up.
                    DamagedValue{"LargestMoodTime", kMoods, R"({"status": 1, "time": 4500})",
                                 R"({"status": 1, "time": 2147483647})", "[0].statuses[0].time is 2147483647"},
                    DamagedValue{"MoodTimeBelow0", kMoods, R"({"status": 1, "time": 4500})",
                                 R"({"status": 1, "time": -1})", "[0].statuses[0].time is -1"},
                    DamagedValue{"UnknownMood", kMoods, R"({"status": 1, "time": 4500})",
                                 R"({"status": 99, "time": 4500})", "[0].statuses[0].status is 99"},
                    // A customer would go back and forth between its first two moods, and never explode.
                    DamagedValue{"RepeatedMood", kMoods, R"({"status": 2, "time": 3000})",
                                 R"({"status": 1, "time": 3000})", "[0].statuses[1].status 1 is listed twice"},
                    DamagedValue{"MissingMood", kMoods, R"({"status": 1, "time": 4500})", R"({"time": 4500})",
                                 "[0].statuses[0] has no \"status\""}),
    [](const auto& info) { return std::string(info.param.name); });

class DamagedValueScenes : public test::Scenario, public testing::WithParamInterface<DamagedValue> {
protected:
    // The members are constructed before this body runs, so the server is there when the game
    // launches.
    DamagedValueScenes() { launchEmpty(); }

    test::GameServer server;
};

// The game already runs here. The order matters: the server's answers, then the damage, then the
// scene to compare with, and only then the opening.
TEST_P(DamagedValueScenes, DoNotOpen) {
    const DamagedValue& damaged = GetParam();
    if (std::string_view(damaged.name) == "PetFeedTiles") {
        using namespace dev::literals;
        dev::becomePetKeeper(server, 1000, 15);
        // The answer has to be in place before PetFeedScene is opened, so that the damaged layout,
        // and not a missing pet, is what stops it.
        server.reply(test::ProtocolId::PetInfo, dev::wire(1_u8, 12_u8, 10_u16, 40_u16, 0_u32));
    }
    damage(damaged);
    SceneBase& before = scene();

    // The longer prefix is tested first, because "conf/market/" matches the coin file too.
    // market_diamond.conf falls to the second branch and PetFeed.xml to the last.
    if (std::string_view(damaged.file).starts_with("conf/market/market_coin"))
        open(MarketScene::create(Market::Coin));
    else if (std::string_view(damaged.file).starts_with("conf/market/"))
        open(MarketScene::create(Market::Diamond));
    else
        open(PetFeedScene::create(dev::kPetKeeperUid, _pet_id::Lion));
    ASSERT_TRUE(dev::ScriptedServer::settle());
    settle();
    // Compares addresses, not types: a new scene of the same class would fail too.
    EXPECT_EQ(&scene(), &before) << dev::className(typeid(scene()));
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

// PetFeedTiles gives the tile tagged 1 the tag 7. Each number in the layout is then still valid,
// and what the log names is the tag that is gone, not a position.
INSTANTIATE_TEST_SUITE_P(
    OneValueDamaged, DamagedValueScenes,
    testing::Values(DamagedValue{"NegativeCoinPrice", "conf/market/market_coin.conf", R"("price":  10)",
                                 R"("price": -1)", "[0].price is -1"},
                    // Ten diamonds a yuan.
                    DamagedValue{"LargestDiamondPrice", "conf/market/market_diamond.conf", R"("price":   2)",
                                 R"("price": 2147483647)", "[0].price is 2147483647"},
                    DamagedValue{"PetFeedTiles", "PetFeed.xml", R"(<include file="Pets/FoodTile" tag="1")",
                                 R"(<include file="Pets/FoodTile" tag="7")", "has no food tagged 1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedMiniGame {
    DamagedValue damage;
    // A plain function pointer, so a maker takes no arguments and returns exactly engine::Scene*;
    // a function returning a pointer to a derived class would not convert.
    engine::Scene* (*make)();
};

void PrintTo(const DamagedMiniGame& damage, std::ostream* out) {
    *out << damage.damage.name;
}

class DamagedMiniGameValues : public test::Scenario, public testing::WithParamInterface<DamagedMiniGame> {
protected:
    DamagedMiniGameValues() { launchEmpty(); }
};

// These games are refused earlier than the screens above: the maker itself returns null, so no
// scene is opened and no tip is looked for.
TEST_P(DamagedMiniGameValues, AreNotMade) {
    damage(GetParam().damage);

    EXPECT_EQ(GetParam().make(), nullptr);
}

// Wraps create() in the exact signature that DamagedMiniGame::make asks for.
// ThermometerScene::scene already has it and is listed without a wrapper.
engine::Scene* makeValley() {
    return FlowerValley::create();
}

engine::Scene* makeSoapThrow() {
    return ThrowSoapScene::create();
}

constexpr const char* kFlowers = "conf/flowerwaves.json";
constexpr const char* kSoapThrow = "conf/throwsoapwaves.json";
constexpr const char* kThermometer = "conf/thermometerwaves.json";

// The comma in a text such as "number": 1, ends the number, so it cannot match the start of a
// longer one. The emptied lists put "waves": [], "unread": [ in place of the opening bracket: the
// old entries move under another key and the file stays well-formed JSON. In
// ThermometerAreasOverlap a hot area of 0.7 leaves 1 - 0.7 = 0.3 of the dial, so the untouched
// cold area of 0.38 is the one that the log names.
INSTANTIATE_TEST_SUITE_P(
    OneValueDamaged, DamagedMiniGameValues,
    testing::Values(
        // A flower shows its number as one digit.
        DamagedMiniGame{
            {"FlowerNumberBelow0", kFlowers, R"("number": 1,)", R"("number": -1,)", "waves[0].number is -1"},
            makeValley},
        DamagedMiniGame{
            {"FlowerNumberOfTwoDigits", kFlowers, R"("number": 1,)", R"("number": 10,)", "waves[0].number is 10"},
            makeValley},
        DamagedMiniGame{{"LargestFlowerNumber", kFlowers, R"("number": 1,)", R"("number": 2147483647,)",
                         "waves[0].number is 2147483647"},
                        makeValley},
        // The ring would grow away from the flower for ever.
        DamagedMiniGame{{"FlowerRingInsideTheFlower", kFlowers, R"("external_r": 150,)", R"("external_r": 40,)",
                         "waves[0].external_r is 40"},
                        makeValley},
        DamagedMiniGame{{"FlowerDelayLongerThanAGameWaits", kFlowers, R"("delay": 1500,)", R"("delay": 1000000000,)",
                         "waves[0].delay is 1000000000"},
                        makeValley},
        DamagedMiniGame{{"FlowerAimBeyondTheBar", kFlowers, R"("aim": 60)", R"("aim": 101)", "aim is 101"}, makeValley},
        DamagedMiniGame{
            {"SoapAreaBelow0", kSoapThrow, R"("light_area": 0.55)", R"("light_area": -1)", "light_area is -1"},
            makeSoapThrow},
        DamagedMiniGame{{"SoapActionTimeBelow0", kSoapThrow, R"({ "action_time": 1600 })", R"({ "action_time": -1 })",
                         "waves[0].action_time is -1"},
                        makeSoapThrow},
        DamagedMiniGame{{"LargestSoapTimeLimit", kSoapThrow, R"("time_limit": 8000)", R"("time_limit": 2147483647)",
                         "time_limit is 2147483647"},
                        makeSoapThrow},
        // What is no number, which would read as 0, or be skipped.
        DamagedMiniGame{{"SoapActionTimeAsText", kSoapThrow, R"({ "action_time": 1600 })",
                         R"({ "action_time": "1600" })", "waves[0].action_time is \"1600\", not a number"},
                        makeSoapThrow},
        DamagedMiniGame{{"FlowerColourAsText", kFlowers, R"("inner_color": 1,)", R"("inner_color": "1",)",
                         "waves[0].inner_color is \"1\""},
                        makeValley},
        // A game with no wave would have nothing to play.
        DamagedMiniGame{
            {"FlowerWavesEmptied", kFlowers, R"("waves": [)", R"("waves": [], "unread": [)", "waves is an empty list"},
            makeValley},
        DamagedMiniGame{{"SoapWavesMadeANumber", kSoapThrow, R"("waves": [)", R"("waves": 1, "unread": [)",
                         "waves is 1, not a list"},
                        makeSoapThrow},
        DamagedMiniGame{{"ThermometerWavesEmptied", kThermometer, R"("waves": [)", R"("waves": [], "unread": [)",
                         "waves is an empty list"},
                        &ThermometerScene::scene},
        // Hot and cold do not fit on one dial.
        DamagedMiniGame{{"ThermometerAreasOverlap", kThermometer, R"("hot_area": 0.38)", R"("hot_area": 0.7)",
                         "cold_area is 0.38, outside 0 to 0.3"},
                        &ThermometerScene::scene}),
    [](const auto& info) { return std::string(info.param.damage.name); });

} // namespace
