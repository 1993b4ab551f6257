/*
 * Checks the two logs that are saved on the device: errors, including those that end the process,
 * and what was played and used in each stage. Both are kept in the store as JSON arrays, so the
 * tests compare the exact text written, or plant a text and see which entries are read back.
 * Recording services supply fixed device facts and collect each batch of stage entries that is
 * sent.
 */
#include "engine/core/Clock.h"
#include "korvlib/errors/ErrorHook.h"
#include "player/ErrorList.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"
#include "player/StageStatistics.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <stdexcept>

namespace {

using Data::ErrorList;
using Utils::StageStatistics;
using Utils::StageStatisticsData;

Utils::SqliteHelper& store() {
    return Utils::SqliteHelper::shareSqliteHelper();
}

std::string savedStageLog() {
    return Data::GlobalData::sharedGlobalData().getStageLog();
}

// Ownership goes to PlayerServices, so the reference that install returns holds only until other
// services are installed.
struct Services : Data::PlayerServices {
    static Services& install() {
        // The qualified name is needed: this function hides the inherited install, and the bare
        // name would find only itself.
        PlayerServices::install(std::make_unique<Services>());
        return static_cast<Services&>(shared());
    }

    DeviceFacts deviceFacts() override { return {"1.0", "phone", "wifi"}; }
    void postStageLog(const std::vector<StageStatisticsData>& entries) override { posted.push_back(entries); }

    // One element per call, so the outer size tells how often a log was sent.
    std::vector<std::vector<StageStatisticsData>> posted;
};

// As in the game, nothing catches what `fault` throws.
void runUntil(void (*fault)()) noexcept {
    // Both handlers are set up inside the process that is about to die, so the test's own process
    // keeps its behaviour. As the function is noexcept, an escaping exception ends in
    // std::terminate, and the abort gives the SIGABRT that is expected.
    init_error_handler();
    ErrorList::collectFatalErrors();
    fault();
}

TEST(ErrorListDeathTest, AProcessThatDiesLeavesAReportOfTheHeldException) {
    const auto failedCheck = [] { kv::check(false, "no chance left"); };
    // Thrown without going through kv, so the handler has no held exception to name and the report
    // falls back to a general text.
    const auto unannouncedThrow = [] { throw std::logic_error("not handed over"); };
    const auto derivedType = [] {
        // Held as its derived type: the report must name std::out_of_range and not a base class.
        kv::set_current_exception(std::make_unique<std::out_of_range>("index"));
        kv::rethrow_exception(*kv::current_exception());
    };
    // The plus turns each lambda into a plain function pointer; without it the three closures have
    // different types and cannot share one list.
    for (void (*fault)() : {+failedCheck, +unannouncedThrow, +derivedType})
        EXPECT_EXIT(runUntil(fault), testing::KilledBySignal(SIGABRT), "");

    // The faults ran in child processes, whose memory is gone. What is found here came through the
    // disk, and three reports mean that each child added to the list instead of replacing it.
    const std::vector<Data::ErrorLogData>& reports = ErrorList::sharedErrorList().getList();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_THAT(reports[0].error, testing::MatchesRegex(R"(std::runtime_error: .*Test.cpp\([0-9]+\): no chance left)"));
    EXPECT_EQ(reports[1].error, "std::runtime_error: unkown error");
    EXPECT_EQ(reports[2].error, "std::out_of_range: index");
}

TEST(ErrorList, IsSavedAsAnArrayUntilItIsCleared) {
    Services::install();
    ErrorList::sharedErrorList().pushAndSave("\"oops\"");
    EXPECT_EQ(store().getString("ERROR_LIST_KEY"),
              R"([{"time":1705320000,"memoryUsage":0,"cpuUsage":0,"version":"1.0","device":"phone",)"
              R"("network":"wifi","error":"\"oops\""}])");
    ErrorList::sharedErrorList().clear();
    // Clearing removes the key itself and leaves no empty array behind.
    EXPECT_EQ(store().getString("ERROR_LIST_KEY"), std::nullopt);
}

TEST(ErrorList, SkipsWhatItCannotRead) {
    // One bad entry must not cost the others, so only the last is kept. A usage of 65539 would
    // wrap to 3 in 16 bits, while 65535 is the largest that fits. A number given as text is
    // refused, as is a time of 0.
    store().setString("ERROR_LIST_KEY", R"([7,
        {"time":0,"memoryUsage":0,"cpuUsage":0,"version":"","device":"","network":"","error":"no time"},
        {"time":1,"memoryUsage":0,"cpuUsage":0,"version":"","device":"","error":"no network"},
        {"time":1,"memoryUsage":0,"cpuUsage":0,"version":2,"device":"","network":"","error":"wrong type"},
        {"time":1,"memoryUsage":0,"cpuUsage":65539,"version":"","device":"","network":"","error":"wraps"},
        {"time":-1,"memoryUsage":0,"cpuUsage":0,"version":"","device":"","network":"","error":"negative"},
        {"time":1e30,"memoryUsage":0,"cpuUsage":0,"version":"","device":"","network":"","error":"too large"},
        {"time":1,"memoryUsage":1.5,"cpuUsage":0,"version":"","device":"","network":"","error":"fraction"},
        {"time":1,"memoryUsage":"2","cpuUsage":0,"version":"","device":"","network":"","error":"a text"},
        {"time":1,"memoryUsage":2,"cpuUsage":65535,"version":"v","device":"d","network":"n","error":"sound"}])");
    EXPECT_THAT(ErrorList::sharedErrorList().getList(),
                testing::ElementsAre(testing::FieldsAre(1u, 2u, 65535, "v", "d", "n", "sound")));
}

TEST(StageStatistics, SavesEachChangeAndKeepsTheLogUntilTheNextGame) {
    StageStatistics& log = StageStatistics::shareInstance();
    // No stage has been started, so there is no entry to add the item to.
    log.useItem(_item_id::FrozenIce);
    EXPECT_EQ(savedStageLog(), "");

    log.startStage(65536);
    log.useItem(_item_id::WomanDoorPlate);
    log.useItem(_item_id::WomanDoorPlate);
    engine::clock::advance(30);
    // With false the entry stays open and its saved duration is still 0. The start of the next
    // stage closes it, which gives 30 + 10 = 40.
    log.stageOver(false);
    EXPECT_EQ(savedStageLog(), R"([{"stage":65536,"item":[3,3],"duration":0}])");

    engine::clock::advance(10);
    log.startStage(1);
    engine::clock::advance(5);
    log.stageOver(true);
    StageStatistics::purge();
    EXPECT_EQ(savedStageLog(), R"([{"stage":65536,"item":[3,3],"duration":40},{"stage":1,"item":[],"duration":5}])");

    // The purge ended the old instance, so it is asked for anew and `log` is no longer used. The
    // first stage of the new instance replaces the saved log.
    StageStatistics::shareInstance().startStage(2);
    EXPECT_EQ(savedStageLog(), R"([{"stage":2,"item":[],"duration":0}])");
}

TEST(StageStatistics, SendsTheEntriesThatItCanReadOnce) {
    const Services& services = Services::install();
    Data::GlobalData::sharedGlobalData().writeStageLog(
        R"([null, {"stage":1}, {"stage":2,"item":5,"duration":1}, {"stage":3,"item":[6,"x",-1,30,1.5],"duration":9},)"
        R"( {"stage":0,"item":[],"duration":1}, {"stage":4,"item":[],"duration":-5}, {"stage":5e9,"item":[],"duration":1}])");
    StageStatistics::shareInstance().sendLog();
    // The first call empties the saved log, so the second has nothing to send.
    StageStatistics::shareInstance().sendLog();
    EXPECT_THAT(services.posted, testing::ElementsAre(std::vector{StageStatisticsData{3, {_item_id::FrozenIce}, 9}}));
    EXPECT_EQ(savedStageLog(), "");
}

} // namespace
