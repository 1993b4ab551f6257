// The fixture of the tests that play a game: it stands in for the views, and for the services above the rules.
#pragma once

#include "rules/RegularGame.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/customers/TroubleCustomer.h"
#include "rules/stages/BossStage.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

using Mood = _normal_customer_mood;
inline constexpr _game_gender kMan = _game_gender::Man;
inline constexpr _game_gender kWoman = _game_gender::Woman;

// Every value that an event is fired with.
template <class T>
class Heard : public std::vector<std::decay_t<T>>, Korvlib::EventTarget {
public:
    explicit Heard(Korvlib::Event<T>& event) {
        event.connect(this, [this](T value) { this->push_back(value); });
    }
};

class GameTest : public testing::Test, public Korvlib::EventTarget {
protected:
    static constexpr Data::StageInfo kRegular{0, 0};
    static constexpr Data::StageInfo kBoss{0, 3};
    static constexpr Data::StageInfo kEndless{0, 4};

    GameTest();
    ~GameTest() override;

    // Starts a stage from the game's own files.
    void start(Data::StageInfo stage);

    // Starts a stage whose section of the wave file holds `members`. Customers turn mad at 3 s and crazy at 5 s, and
    // explode at 7 s; trouble-makers warn at 2 s and rush at 3 s; items last 4 s.
    void start(Data::StageInfo stage, std::string_view members);

    // Starts a regular stage in which these customers have just entered, and a last one is a minute away.
    void startWith(std::string_view topDoor, std::string_view moreMembers = R"("items": [])");

    void tick(int ms) { game->updateMS(ms); }

    // Lets everyone in who is at a door.
    void letIn();

    void serve(Model::CustomerBase* customer);
    void dropInWrongPool(Model::CustomerBase* customer);

    // Deals with one customer every `paceMs`, and takes each bubble, until the stage ends or `limitMs` have passed.
    void play(int paceMs, int limitMs);

    Model::NormalCustomer& bather(std::size_t index) { return dynamic_cast<Model::NormalCustomer&>(*floor.at(index)); }
    Model::BossStage& boss() { return dynamic_cast<Model::BossStage&>(game->getCurrentStage()); }
    Data::GameData& data() { return game->getGameData(); }
    bool isStatus(Model::StageBase::_stage_status status) { return game->getCurrentStage().isStatus(status); }

    std::vector<std::string> reports;
    std::unique_ptr<Model::RegularGame> game;
    std::vector<Model::CustomerBase*> floor;
    std::vector<Model::ItemBase*> bubbles;
    std::vector<_GameFailedType> failures;
    int wins = 0;

private:
    void show(Model::CustomerBase* customer);

    std::vector<Model::CustomerBase*> m_atTheDoor;
};

} // namespace test
