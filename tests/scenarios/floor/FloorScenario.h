// The fixture of what happens on a stage's floor: the real game scene, playing waves that the test has written.
#pragma once

#include "dev/game/Stages.h"
#include "engine/io/Files.h"
#include "rules/RegularGame.h"
#include "screens/stage/customers/CustomerLayer.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/result/GameResultLayer.h"
#include "support_game/Scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace test {

class FloorScenario : public Scenario, public Korvlib::EventTarget {
protected:
    using Status = _normal_customer_status;

    static constexpr auto kMen = _game_gender::Man;
    static constexpr auto kWomen = _game_gender::Woman;
    static constexpr engine::Point kMidFloor{568, 260};

    // Those at the top door come at once. The stage stays open for a latecomer who is ten minutes off.
    void play(std::string_view topDoor, std::string_view more = R"("items": [])") {
        start({0, 2}, "regular", topDoor, more);
    }
    void playBoss(std::string_view topDoor, std::string_view more) {
        start({2, Data::StageInfo::kBossSection}, "Boss", topDoor, fmt::format(R"("hp": 500, {})", more));
    }

    Model::RegularGame& game() const { return dynamic_cast<Controller::GameScene&>(scene()).getGame(); }
    int score() const { return game().getGameData().getScore(); }
    UI::RegularStageLayer& stage() const { return get<UI::RegularStageLayer>(); }
    UI::RegularPoolLayer& pool(_game_gender gender) const { return *stage().getPoolLayer(gender); }
    std::size_t crowd() const { return stage().getCustomerLayer()->getCustomers().size(); }

    // Waits until such a customer has come out of its fog.
    template <class Sprite>
    engine::Ref<Sprite> walker() {
        EXPECT_TRUE(waitUntil([this] {
            const Sprite* sprite = find<Sprite>();
            return sprite && sprite->getStatus() == Sprite::Status::Walk;
        }));
        return &get<Sprite>();
    }

    // Puts a finger on the customer, and carries it there.
    void hold(const UI::BaseCustomerSprite& customer, engine::Point place, int finger = 0) {
        const engine::Point from = customer.worldBounds().center();
        down(from, finger);
        for (int step = 1; step <= 20; ++step)
            move(engine::lerp(from, place, std::min(1.0f, static_cast<float>(step) / 10)), finger);
    }
    void carry(const UI::BaseCustomerSprite& customer, engine::Point place) {
        hold(customer, place);
        up(place);
    }
    engine::Point water(_game_gender gender) const { return pool(gender).getPoolCenter(); }

    // Whether an armature on screen is playing that movement.
    bool plays(std::string_view movement) const {
        return std::ranges::any_of(findAll<engine::Armature>(), [movement](const engine::Armature* armature) {
            return armature->animation().isPlaying() && armature->animation().movementName() == movement;
        });
    }

    [[nodiscard]] bool waitForResult(float seconds) {
        return waitUntil([this] { return find<UI::GameResultLayer>() != nullptr; }, seconds);
    }

    std::optional<_GameFailedType> failure;

private:
    void start(Data::StageInfo info, std::string_view section, std::string_view topDoor, std::string_view more) {
        writeFile(fmt::format("conf/Stage/waves/customerwaves{}.conf", info.getName()),
                  fmt::format(R"({{"{}": {{{}, "waves": [{{"wave": 1, "delay": 100, "top_door": [{}]}},
                                                         {{"wave": 2, "delay": 600000, "top_door": [17]}}]}}}})",
                              section, more, topDoor));
        useScratchAssets();
        engine::files::checkAgainstList(false); // The waves above replace the installed ones.
        launchEmpty();
        startStage(*this, info);
        game().gameOverEvent.connect(this, [this](_GameFailedType cause) { failure = cause; });
        ASSERT_TRUE(waitUntil([this] { return crowd() > 0; }));
    }
};

} // namespace test
