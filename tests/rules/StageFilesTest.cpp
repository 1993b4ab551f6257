// What a stage's files hold that the stage cannot play, beyond the wave file's own values: moods that lead nowhere, an
// endless file whose waits are too long.
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/customers/CustomerFactory.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/stages/RegularStage.h"
#include "rules/stages/StageFactory.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

namespace Model {

namespace {

using testing::HasSubstr;

constexpr std::string_view kMoodFile = "conf/customer_mood.conf";

std::string moods(std::string_view normal, std::string_view trouble = R"({"status": 1, "time": 2000})") {
    return fmt::format(R"([{{"customer_ids": [17, 18, 33, 34], "statuses": [{}]}},
                           {{"customer_ids": [67, 131], "statuses": [{}]}}])",
                       normal, trouble);
}

void writeAsset(std::string_view file, std::string_view content) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    test::writeFile(file, content);
    Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
}

} // namespace

TEST(MoodFile, WhatNoCustomerCanLiveByIsRefused) {
    const std::pair<std::string, const char*> cases[] = {
        // The customer would go from the first 1 to 2, and from 2 back to the first 1, for ever.
        {moods(R"({"status": 1, "time": 3000}, {"status": 2, "time": 2000}, {"status": 1, "time": 2000},
                  {"status": 4, "time": 500})"),
         "[0].statuses[2].status 1 is listed twice"},
        {moods(R"({"status": 1, "time": 3000}, {"status": 4, "time": 500})",
               R"({"status": 1, "time": 2000}, {"status": 2, "time": 100}, {"status": 2, "time": 100})"),
         "[1].statuses[2].status 2 is listed twice"},
        // A missing status would read as the happy mood, which never ages.
        {moods(R"({"status": 1, "time": 3000}, {"time": 2000}, {"status": 4, "time": 500})"),
         "[0].statuses[1] has no \"status\""},
        {moods(R"({"status": 1, "time": 3000}, {"status": 4})"), "[0].statuses[1] has no \"time\""},
        // A customer who would keep one mood for a good part of a stage, or for days.
        {moods(R"({"status": 1, "time": 60001}, {"status": 4, "time": 500})"),
         "[0].statuses[0].time is 60001, outside 0 to 60000"},
        {moods(R"({"status": 1, "time": 3000})", R"({"status": 1, "time": 86400000})"),
         "[1].statuses[0].time is 86400000"},
        // Timelines for no customer that the game makes, or lists that would read as lists of nothing.
        {R"([{"customer_ids": [17, 20], "statuses": [{"status": 1, "time": 3000}]}])",
         "[0].customer_ids[1] is 20, which is no customer that the game knows"},
        {R"([{"customer_ids": [0], "statuses": [{"status": 1, "time": 3000}]}])", "[0].customer_ids[0] is 0"},
        {R"([{"customer_ids": [67, 135], "statuses": [{"status": 1, "time": 3000}]}])", "[0].customer_ids[1] is 135"},
        {R"([{"customer_ids": 17, "statuses": [{"status": 1, "time": 3000}]}])", "[0].customer_ids is 17, not a list"},
        {R"([{"customer_ids": [17], "statuses": {"status": 1, "time": 3000}}])", "[0].statuses is {"},
        // A timeline for no one, and customers without one, who would never lose their temper.
        {R"([{"customer_ids": [], "statuses": [{"status": 1, "time": 3000}]},
             {"customer_ids": [17, 18], "statuses": [{"status": 1, "time": 3000}]}])",
         "[0].customer_ids is an empty list"},
        {R"([{"statuses": [{"status": 1, "time": 3000}]}])", "[0].customer_ids is missing"},
        {moods("", R"({"status": 1, "time": 3000})"), "[0].statuses is an empty list"},
        {R"([{"customer_ids": [17, 18]}])", "[0].statuses is missing"},
        // The first element that lists a customer gives its timeline, and hides one given later.
        {R"([{"customer_ids": [17, 18], "statuses": [{"status": 1, "time": 3000}]},
             {"customer_ids": [33, 18], "statuses": [{"status": 1, "time": 500}]}])",
         "[1].customer_ids[1] is 18, as [0].customer_ids[1] is"},
    };
    for (const auto& [content, where] : cases) {
        SCOPED_TRACE(where);
        writeAsset(kMoodFile, content);
        try {
            CustomerFactory::checkMoods();
            ADD_FAILURE() << "not refused";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), kMoodFile);
            EXPECT_THAT(missing.what(), HasSubstr(where));
        }
    }

    // Two customers may share a mood, each in its own element, and a mood may last up to a minute. A customer written
    // twice in one list hides nothing.
    writeAsset(kMoodFile, moods(R"({"status": 1, "time": 3000}, {"status": 2, "time": 2000}, {"status": 4, "time": 1})",
                                R"({"status": 1, "time": 60000}, {"status": 2, "time": 100})"));
    EXPECT_NO_THROW(CustomerFactory::checkMoods());
    writeAsset(kMoodFile, R"([{"customer_ids": [17, 18, 17], "statuses": [{"status": 1, "time": 3000}]}])");
    EXPECT_NO_THROW(CustomerFactory::checkMoods());
}

// The endless stages play without a file they cannot use, on the waves that they make themselves.
TEST(EverWaveFile, ADelayLongerThanAStageWaitsIsNamedAndTheStagePlaysItsOwnWaves) {
    constexpr Data::StageInfo kEndless{0, 4};
    for (const std::string_view delay : {"1000000000", "2147483647", "-1"}) {
        SCOPED_TRACE(delay);
        writeAsset("conf/Stage/waves/everwaves.conf",
                   fmt::format(R"({{"regular": {{"waves": [{{"delay": 0, "top_door": [17]}},
                                                         {{"delay": {}, "top_door": [18]}}]}}}})",
                               delay));
        test::expectError(fmt::format("conf/Stage/waves/everwaves.conf: regular.waves[1].delay is {}", delay));
        std::unique_ptr<RegularStage> stage = StageFactory::createStage(kEndless);

        Korvlib::EventTarget listener;
        int arrived = 0;
        stage->topDoorCustomerEvent.connect(&listener, [&arrived](CustomerBase*) { ++arrived; });
        stage->bottomDoorCustomerEvent.connect(&listener, [&arrived](CustomerBase*) { ++arrived; });
        for (int tick = 0; tick < 10; ++tick)
            stage->updateMS(1000);
        EXPECT_GE(arrived, 5) << "a made wave comes within two seconds of the one before";
    }
}

// Named as it is read, and not again for the waves that it cannot give.
TEST(EverWaveFile, OneThatIsNotAsInstalledIsNamedOnce) {
    constexpr std::string_view kEverWaves = "conf/Stage/waves/everwaves.conf";
    test::useScratchAssets();
    test::writeFile(kEverWaves, engine::files::read(kEverWaves).value() + " ");
    test::expectError("conf/Stage/waves/everwaves.conf: it is not the file that was installed");
    EXPECT_NE(StageFactory::createStage(Data::StageInfo{0, 4}), nullptr);
    EXPECT_EQ(test::errorsLogged().size(), 1u);
}

// A stage that its checks refuse is built without its waves, before any of them draws: the attempt after it meets the
// stream of chance as it would have without the refused one.
} // namespace Model
