// A wave file that is well formed, but holds what a stage cannot play, is refused as a missing one: the stage's check
// names the file and where in it, and the stage's build does not escape.
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/stages/RegularStage.h"
#include "rules/stages/StageFactory.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

namespace Model {

namespace {

using testing::HasSubstr;

constexpr Data::StageInfo kRegular{0, 0};
constexpr Data::StageInfo kBoss{0, 3};

constexpr std::string_view kWave = R"({"delay": 800, "troubleCustomerRate": 0, "richCustomerRate": 0,
                                      "top_door": [17]})";

std::string itemWave(std::string_view items, std::string_view doors = "[0, 1]") {
    return fmt::format(R"({{"index": 1, "around_into_customers": "1-2", "possible_item_ids": {}, "door_ids": {}}})",
                       items, doors);
}

// The stage's file, with `members` in its section.
void writeWaves(Data::StageInfo stage, std::string_view members) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    test::writeFile(StageFactory::waveFileOf(stage),
                    fmt::format(R"({{"{}": {{{}}}}})", stage.isBossStage() ? "Boss" : "regular", members));
    Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
}

std::string regular(std::string_view wave, std::string_view items = "") {
    return fmt::format(R"("waves": [{}], "items": [{}])", wave, items);
}

std::string boss(std::string_view hitPoints, std::string_view moreMembers = "") {
    return fmt::format(R"("waves": [{}], "items": [], "hp": {}{})", kWave, hitPoints, moreMembers);
}

std::string ice(std::string_view start, std::string_view end) {
    return boss("10", fmt::format(R"(, "icebound": [{{"star": 1000, "end": 2000, "icebound_object": [0]}},
                                                    {{"star": {}, "end": {}, "icebound_object": [1]}}])",
                                  start, end));
}

std::string darkness(std::string_view trigger, std::string_view rate) {
    return boss("10", fmt::format(R"(, "putout": [{{"trigger_time": {}, "dark_rate": {}}}])", trigger, rate));
}

struct Refused {
    Data::StageInfo stage;
    std::string members;
    const char* where;
};

} // namespace

TEST(WaveFiles, AValueThatNoStageCanPlayRefusesTheFileAndSaysWhere) {
    const Refused cases[] = {
        {kRegular, regular(kWave, itemWave("[[0, -1]]")), "regular.items[0].possible_item_ids[0][1] is -1"},
        {kRegular, regular(kWave, itemWave("[[0, 5], [1, 2147483647]]")),
         "regular.items[0].possible_item_ids[1][1] is 2147483647"},
        {kRegular, regular(kWave, itemWave("[]")), "regular.items[0].possible_item_ids names no item"},
        {kRegular, regular(kWave, itemWave("[[0, 1]]", "[]")), "regular.items[0].door_ids names no door"},
        {kRegular, regular(R"({"richCustomerRate": 2147483647})"), "regular.waves[0].richCustomerRate is 2147483647"},
        {kRegular, regular(R"({"troubleCustomerRate": -2147483648})"),
         "regular.waves[0].troubleCustomerRate is -2147483648"},
        {kRegular, regular(fmt::format(R"({}, {{"delay": 4294967296}})", kWave)),
         "regular.waves[1].delay is 4294967296"},
        // The bath house would stand empty for a good part of a stage, or for days.
        {kRegular, regular(fmt::format(R"({}, {{"delay": 60001, "top_door": [18]}})", kWave)),
         "regular.waves[1].delay is 60001, outside 0 to 60000"},
        {kRegular, regular(R"({"delay": 86400000, "top_door": [17]})"), "regular.waves[0].delay is 86400000"},
        {kRegular, regular(R"({"delay": 2147483647, "top_door": [17]})"), "regular.waves[0].delay is 2147483647"},
        {kRegular, regular(R"({"delay": -1, "top_door": [17]})"), "regular.waves[0].delay is -1"},
        {kBoss, R"("waves": [{"delay": 1000000000, "top_door": [17]}], "hp": 10)", "Boss.waves[0].delay is 1000000000"},
        {kBoss, ice("-1", "2000"), "Boss.icebound[1].star is -1"},
        {kBoss, ice("2000000000", "2000000000"), "Boss.icebound[1].star is 2000000000"},
        {kBoss, ice("3000", "2147483647"), "Boss.icebound[1].end is 2147483647"},
        // It would ice the pool and thaw it in the same moment.
        {kBoss, ice("3000", "2999"), "Boss.icebound[1].end is 2999, outside 3000 to 86400000"},
        {kBoss, darkness("-1", "8000"), "Boss.putout[0].trigger_time is -1"},
        {kBoss, darkness("1000000000", "8000"), "Boss.putout[0].trigger_time is 1000000000"},
        {kBoss, darkness("4000", "0"), "Boss.putout[0].dark_rate is 0"},
        {kBoss, darkness("4000", "2147483647"), "Boss.putout[0].dark_rate is 2147483647"},
        {kBoss, boss("-1"), "Boss.hp is -1"},
        {kBoss, boss("0"), "Boss.hp is 0"},
        {kBoss, boss("2147483647"), "Boss.hp is 2147483647"},
        // A boss that would take thousands of hits, and stall the stage.
        {kBoss, boss("99999"), "Boss.hp is 99999, outside 1 to 10000"},
        {kBoss, boss("10001"), "Boss.hp is 10001"},
        // A slot that makes no customer, or one that no floor shows and that never leaves: the stage would wait for it
        // for ever.
        {kRegular, regular(R"({"top_door": [17, 5]})"),
         "regular.waves[0].top_door[1] is 5, which is no customer that a door lets in"},
        {kRegular, regular(R"({"top_door": [0]})"), "regular.waves[0].top_door[0] is 0, which is no customer"},
        {kRegular, regular(R"({"bottom_door": [19]})"), "regular.waves[0].bottom_door[0] is 19, which is no customer"},
        {kRegular, regular(R"({"bottom_door": [-1]})"), "regular.waves[0].bottom_door[0] is -1, which is no customer"},
        {kRegular, regular(R"({"top_door": [131]})"), "regular.waves[0].top_door[0] is 131, which is no customer"},
        {kBoss, R"("waves": [{"top_door": [2147483647]}], "hp": 10)", "Boss.waves[0].top_door[0] is 2147483647"},
        {kRegular, regular(R"({"top_door": []}, {"bottom_door": []})"), "no \"regular\" wave brings a customer"},
        // A number or an object where a list belongs, which would read as a list of nothing.
        {kRegular, regular(R"({"top_door": 17})"), "regular.waves[0].top_door is 17, not a list"},
        {kRegular, regular(R"({"top_door": [17], "bottom_door": {"slot": 18}})"),
         "regular.waves[0].bottom_door is {\"slot\":18}, not a list"},
        {kRegular, R"("waves": [{"top_door": [17]}], "items": 5)", "regular.items is 5, not a list"},
        {kRegular, regular(kWave, itemWave("7")), "regular.items[0].possible_item_ids is 7, not a list"},
        {kRegular, regular(kWave, itemWave("[3, 1]")), "regular.items[0].possible_item_ids[0] is 3, not a list"},
        {kRegular, regular(kWave, itemWave("[[3]]")),
         "regular.items[0].possible_item_ids[0] is [3], not [ITEM, WEIGHT]"},
        {kRegular, regular(kWave, itemWave("[[0, 1]]", "1")), "regular.items[0].door_ids is 1, not a list"},
        {kBoss, boss("10", R"(, "icebound": {"star": 1000})"), "Boss.icebound is {\"star\":1000}, not a list"},
        {kBoss, boss("10", R"(, "icebound": [{"star": 1000, "end": 2000, "icebound_object": 0}])"),
         "Boss.icebound[0].icebound_object is 0, not a list"},
        {kBoss, boss("10", R"(, "putout": 4000)"), "Boss.putout is 4000, not a list"},
        // An ice phase that ices no pool shows nothing, and holds the phases after it back until its end.
        {kBoss, boss("10", R"(, "icebound": [{"star": 1000, "end": 2000, "icebound_object": []}])"),
         "Boss.icebound[0].icebound_object names no pool"},
        {kBoss,
         boss("10",
              R"(, "icebound": [{"star": 1000, "end": 2000, "icebound_object": [1]}, {"star": 3000, "end": 4000}])"),
         "Boss.icebound[1].icebound_object names no pool"},
        // An item that no stage uses would give nothing when its wave comes.
        {kRegular, regular(kWave, itemWave("[[9, 1]]")),
         "regular.items[0].possible_item_ids[0][0] is 9, outside 0 to 8"},
        {kRegular, regular(kWave, itemWave("[[0, 1], [-1, 0]]")), "regular.items[0].possible_item_ids[1][0] is -1"},
        // Ids that are no whole numbers, which would read as 0 and make a customer or item of another kind.
        {kRegular, regular(R"({"top_door": ["17"]})"), "regular.waves[0].top_door[0] is \"17\", not a number"},
        {kRegular, regular(R"({"bottom_door": [17, 1e30]})"), "regular.waves[0].bottom_door[1] is 1e30"},
        {kRegular, regular(kWave, itemWave("[[\"0\", 1]]")), "regular.items[0].possible_item_ids[0][0] is \"0\""},
        {kRegular, regular(kWave, itemWave("[[0, 1]]", "[0.5]")), "regular.items[0].door_ids[0] is 0.5"},
        // A stage has two doors for its items, 0 and 1.
        {kRegular, regular(kWave, itemWave("[[0, 1]]", "[0, 2]")), "regular.items[0].door_ids[1] is 2, outside 0 to 1"},
        {kRegular, regular(kWave, itemWave("[[0, 1]]", "[-1]")), "regular.items[0].door_ids[0] is -1"},
        {kBoss, fmt::format(R"("waves": [{}], "items": [{}], "hp": 10)", kWave, itemWave("[[0, 1]]", "[7]")),
         "Boss.items[0].door_ids[0] is 7"},
        // A window read loosely would be one from 1, or from 0 to 0.
        {kRegular,
         regular(kWave, R"({"around_into_customers": "1e30-2", "possible_item_ids": [[0, 1]], "door_ids": [0]})"),
         "regular.items[0].around_into_customers is \"1e30-2\", not LOW-HIGH"},
        {kRegular,
         regular(kWave, R"({"around_into_customers": "many-2", "possible_item_ids": [[0, 1]], "door_ids": [0]})"),
         "regular.items[0].around_into_customers is \"many-2\""},
        {kRegular, regular(kWave, R"({"around_into_customers": 12, "possible_item_ids": [[0, 1]], "door_ids": [0]})"),
         "regular.items[0].around_into_customers is 12"},
        // A count of served customers below 0.
        {kRegular,
         regular(kWave, R"({"around_into_customers": "-3-5", "possible_item_ids": [[0, 1]], "door_ids": [0]})"),
         "regular.items[0].around_into_customers is \"-3-5\", below 0"},
        {kRegular,
         regular(kWave, R"({"around_into_customers": "3--5", "possible_item_ids": [[0, 1]], "door_ids": [0]})"),
         "regular.items[0].around_into_customers is \"3--5\", below 0"},
        // Cut short.
        {kRegular, R"("waves": [{"delay": 8)", "line 1: Missing a comma or ']' after an array element"},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.members);
        writeWaves(refused.stage, refused.members);

        try {
            StageFactory::checkWaves(refused.stage);
            ADD_FAILURE() << "not refused";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), StageFactory::waveFileOf(refused.stage));
            EXPECT_THAT(missing.what(), HasSubstr(refused.where));
        }
        // Its build does not escape.
        EXPECT_NO_THROW(StageFactory::createStage(refused.stage));
    }
}

// What the stage has its own answer for is played: a rate below 0 weighs nothing, an item of weight 0 never comes, a
// stage may have no items, a boss no ice and no darkness, a door no customers; and the waits at their bounds.
TEST(WaveFiles, WhatTheStageHasAnAnswerForIsPlayed) {
    for (const std::string& members :
         {regular(R"({"troubleCustomerRate": -1, "richCustomerRate": -1, "top_door": [17, 18, 33, 34, 67]})"),
          regular(R"({"top_door": [], "bottom_door": [67]})"), regular(kWave, itemWave("[[8, 1], [0, 0]]", "[1]")),
          regular(kWave, R"({"around_into_customers": "0-0", "possible_item_ids": [[0, 1]], "door_ids": [0]})"),
          boss("1"), boss("10000"), boss("10", R"(, "icebound": [], "putout": [])"),
          regular(R"({"delay": 60000, "top_door": [17]})"), ice("0", "0"), ice("3000", "86400000"), darkness("0", "1"),
          darkness("86400000", "86400000")}) {
        SCOPED_TRACE(members);
        const Data::StageInfo stage = members.find("hp") == std::string::npos ? kRegular : kBoss;
        writeWaves(stage, members);
        EXPECT_NO_THROW(StageFactory::checkWaves(stage));
        EXPECT_TRUE(StageFactory::createStage(stage)->hasWaves());
    }
}

} // namespace Model
