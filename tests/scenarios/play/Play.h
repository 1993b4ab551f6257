// The fixture of games whose customers the test chooses.
#pragma once

#include "dev/game/Stages.h"
#include "engine/io/Files.h"
#include "rules/RegularGame.h"
#include "screens/stage/customers/BaseCustomerSprite.h"
#include "screens/stage/result/GameResultLayer.h"
#include "support_game/Scenario.h"

#include <fmt/format.h>

namespace test {

class Play : public Scenario {
protected:
    static constexpr Data::StageInfo kPlainStage{0, 2};
    static constexpr Data::StageInfo kStageWithSlots{2, 0};
    static constexpr auto kMan = _customer_type::NormalMan;
    static constexpr auto kWoman = _customer_type::NormalWoman;

    // The stages play waves of the test's own, written over the installed ones.
    Play() {
        useScratchAssets();
        engine::files::checkAgainstList(false);
        launchEmpty();
    }

    // One customer a second. With an item, the first who is served brings it. A boss falls to one hit.
    static void script(Data::StageInfo stage, const std::vector<_customer_type>& customers,
                       _item_id item = _item_id::None) {
        std::vector<std::string> waves;
        for (const _customer_type type : customers)
            waves.push_back(fmt::format(R"({{"delay": 1000, "top_door": [{}]}})", static_cast<int>(type)));
        const std::string items =
            item == _item_id::None
                ? ""
                : fmt::format(R"({{"around_into_customers": "1-1", "possible_item_ids": [[{}, 1]], "door_ids": [0]}})",
                              static_cast<int>(item));
        writeFile(fmt::format("conf/Stage/waves/customerwaves{}.conf", stage.getName()),
                  fmt::format(R"({{"{}": {{"hp": 10, "waves": [{}], "items": [{}]}}}})",
                              stage.isBossStage() ? "Boss" : "regular", fmt::join(waves, ","), items));
    }

    void start(Data::StageInfo stage, const std::vector<_customer_type>& customers, _item_id item = _item_id::None) {
        script(stage, customers, item);
        dev::startStage(*this, stage);
    }

    Model::RegularGame& game() const { return get<Controller::GameScene>().getGame(); }
    Data::StageInfo stage() const { return game().getCurrentStage().getStageInfo(); }

    void serve(_game_gender gender) { dev::dragToPool(*this, dev::waitForCustomer(*this, gender), gender); }

    // Until the score has been counted and the buttons are in.
    [[nodiscard]] bool waitForResult(float seconds = 15) {
        const bool came = waitUntil([this] { return find<UI::GameResultLayer>() != nullptr; }, seconds);
        wait(2);
        return came;
    }

    void win() {
        dev::serveUntil(*this, [this] { return find<UI::GameResultLayer>() != nullptr; });
        ASSERT_TRUE(waitForResult());
        ASSERT_TRUE(shows("过关啦"));
    }

    // The analytics reports that hold `text`, of those made since the last call.
    long reportsOf(std::string_view text) {
        return std::ranges::count_if(phone.takeReports(),
                                     [text](const std::string& report) { return report.find(text) != report.npos; });
    }
};

} // namespace test
