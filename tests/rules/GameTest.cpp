/*
 * Drives a real game without a screen. The fixture writes a test's waves, moods and items as
 * config files, starts the stage, keeps lists of the customers and dropped items that the game
 * announces, and takes the part of the player and of the animations. Customers arrive at the door,
 * are let in, and are then served or dropped in the wrong pool. Calls to the services end up as
 * short texts in `reports`.
 */
#include "GameTest.h"

#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/items/ItemBase.h"
#include "support/Sandbox.h"

#include <fmt/format.h>

#include <utility>

namespace test {

namespace {

using Model::CustomerBase;

constexpr int kFrameMs = 16;

constexpr std::string_view kMoods = R"([
    {"customer_ids": [17, 18, 33, 34], "statuses": [{"status": 1, "time": 3000}, {"status": 2, "time": 2000},
                                                    {"status": 3, "time": 2000}, {"status": 4, "time": 500}]},
    {"customer_ids": [67, 17], "statuses": [{"status": 1, "time": 2000}, {"status": 2, "time": 1000},
                                            {"status": 3, "time": 1000}]}])";

std::string itemFile() {
    std::string entries;
    // Covers each id from 0 to TimeMachine, so an item with a higher id would have no entry. The
    // first placeholder is the comma, left out before the first entry.
    for (int id = 0; id <= static_cast<int>(_item_id::TimeMachine); ++id)
        entries += fmt::format(R"({}{{"ItemId": {}, "Coin": 100, "Diamond": 0, "DurationTime": 4000}})",
                               id == 0 ? "" : ",", id);
    return R"({"Config": [)" + entries + "]}";
}

class RecordingServices : public Model::GameServices {
public:
    explicit RecordingServices(std::vector<std::string>& reports) : m_reports(reports) {}

    void stageStart(int stageId) override { note("start {}", stageId); }
    void stageComplete(int stageId) override { note("complete {}", stageId); }
    void stageFailedByExplode(int stageIndex) override { note("explode {}", stageIndex); }
    void loseCoinResurgence(int amount, int used) override { note("coins {} {}", amount, used); }
    void loseDiamondResurgence(int amount, int used) override { note("diamonds {} {}", amount, used); }
    void countBossDefeat() override { note("boss"); }
    void sendMissions() override { note("missions"); }
    void openStageLogEntry(int stageId) override { note("open log {}", stageId); }
    void logItemUse(_item_id item) override { note("item {}", static_cast<int>(item)); }
    void closeStageLog() override { note("close log"); }
    void requestResurgence(Data::GameData&, int times, int, int) override { note("request {}", times); }

private:
    // Taking the format as a format_string lets the compiler check it against the arguments.
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        m_reports.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    std::vector<std::string>& m_reports;
};

} // namespace

GameTest::GameTest() {
    Model::GameServices::install(std::make_unique<RecordingServices>(reports));
}

GameTest::~GameTest() = default;

void GameTest::start(Data::StageInfo stage) {
    game = std::make_unique<Model::RegularGame>(Data::GameStartData{stage});
    // Cleared after the old game is replaced: these lists hold bare pointers into that game.
    // `reports` is not cleared and runs on over several starts.
    floor.clear();
    m_atTheDoor.clear();
    bubbles.clear();
    failures.clear();
    wins = 0;

    // Connected before start(), or what is announced during the start would be missed.
    game->getCurrentStage().topDoorCustomerEvent.connect(this, &GameTest::show);
    game->getCurrentStage().bottomDoorCustomerEvent.connect(this, &GameTest::show);
    game->gameOverEvent.connect(this, [this](_GameFailedType cause) { failures.push_back(cause); });
    game->regularStageEndEvent.connect(this, [this] { ++wins; });
    game->bossStageEndEvent.connect(this, [this] { ++wins; });
    game->start();
}

void GameTest::start(Data::StageInfo stage, std::string_view members) {
    // The stage plays the test's own waves, moods and items, written over the installed ones.
    if (!game) {
        useScratchAssets();
        // The files written below differ from the installed ones, so the check against the list
        // has to be off.
        engine::files::checkAgainstList(false);
    }
    const std::string name = stage.isEverStage() ? "everwaves" : "customerwaves" + stage.getName();
    writeFile("conf/Stage/waves/" + name + ".conf",
              fmt::format(R"({{"{}": {{{}}}}})", stage.isBossStage() ? "Boss" : "regular", members));
    writeFile("conf/customer_mood.conf", kMoods);
    writeFile("conf/item/item.conf", itemFile());
    // A config read for an earlier stage would otherwise be used again and the new files ignored.
    Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
    start(stage);
}

void GameTest::startWith(std::string_view topDoor, std::string_view moreMembers) {
    // The second wave, a minute away, keeps the stage from being won once the first is served,
    // without bringing anyone in meanwhile.
    start(kRegular, fmt::format(R"("waves": [{{"top_door": [{}]}}, {{"delay": 60000, "top_door": [17]}}], {})", topDoor,
                                moreMembers));
    tick(1);
    letIn();
}

void GameTest::show(CustomerBase* customer) {
    floor.push_back(customer);
    m_atTheDoor.push_back(customer);
    // A customer that the game removes leaves both lists at once, so no test touches a pointer
    // that is gone.
    customer->removeEvent.connect(this, [this, customer] {
        std::erase(floor, customer);
        std::erase(m_atTheDoor, customer);
    });

    if (auto* normal = dynamic_cast<Model::NormalCustomer*>(customer))
        normal->poolItemEvent.connect(this, [this](Data::PoolItemEventData drop) { bubbles.push_back(drop.item); });
}

void GameTest::letIn() {
    // The list is emptied first, so each customer enters once, and a removal or a new arrival
    // during the loop cannot disturb it.
    for (CustomerBase* customer : std::exchange(m_atTheDoor, {})) {
        if (auto* normal = dynamic_cast<Model::NormalCustomer*>(customer))
            normal->NormalCustomerStatusChanged(_normal_customer_status::Walk);
        customer->onEntanceAnimationDone(false);
    }
}

void GameTest::serve(CustomerBase* customer) {
    // Done by hand and first, so that floor[0] means the next customer straight away. The pointer
    // is passed by value, since erasing would change floor.front() under a reference.
    std::erase(floor, customer);
    if (auto* trouble = dynamic_cast<Model::TroubleCustomer*>(customer))
        trouble->Clicked(false);
    else
        customer->IntoPool(customer->getGender());
    customer->clear(false);
}

void GameTest::dropInWrongPool(CustomerBase* customer) {
    std::erase(floor, customer);
    customer->IntoPool(otherPool(customer->getGender()));
    customer->clear(false);
}

void GameTest::play(int paceMs, int limitMs) {
    int sinceLastMove = 0;
    // Time is counted in steps of 16 while each update moves 1/60 of a second, so a limit of 1000
    // gives 63 frames, or about 1.05 seconds.
    for (int played = 0; played < limitMs && wins == 0 && failures.empty(); played += kFrameMs) {
        game->update(1 / 60.0f);
        letIn();
        for (CustomerBase* customer : floor) {
            auto* normal = dynamic_cast<Model::NormalCustomer*>(customer);
            // No animation plays here, so its end has to be reported for the explosion to take
            // effect.
            if (normal && normal->getMood() == Mood::Explode)
                normal->AnimationExplodeDone(false);
        }

        sinceLastMove += kFrameMs;
        // At a pace of 100 the first customer is served on the seventh frame, as 7 * 16 = 112. The
        // count goes on while the floor is empty, so after a long gap the next customer is served
        // as soon as they are in.
        if (sinceLastMove >= paceMs && !floor.empty()) {
            sinceLastMove = 0;
            serve(floor.front());
        }
        // Swapped out before the clicks, so each item is clicked once, and one that drops
        // meanwhile waits for the next frame.
        for (Model::ItemBase* bubble : std::exchange(bubbles, {}))
            bubble->clicked(0);
    }
}

} // namespace test
