// The weekly league. A player who is in none gets the introduction; anyone else the standings, after a ceremony if last
// week moved them up or down. It fails to prepare unless the server gives both last week's result and the list.
#pragma once

#include "data/replies/Ranks.h"
#include "engine/layout/LayoutBinder.h"
#include "ui/scenes/SceneBase.h"

namespace UI {
class LeagueLevelChangeLayer;
class LeagueListLayer;
} // namespace UI

namespace Controller {

class LeagueScene : public SceneBase, public engine::LayoutBindable {
public:
    LeagueScene();
    ~LeagueScene() override;

    std::string_view getName() const override { return "PN10Controller11LeagueSceneE"; }
    void bind(engine::LayoutBinder& layout) override;

private:
    enum class State { NotInvolved = 1, LevelChange = 2, Standings = 3 };

    void initData() override;
    void initUI() override;
    void initLeftNodes(Nodes& nodes) override;
    void initTopNodes(Nodes& nodes) override;
    void initBottomNodes(Nodes& nodes) override;
    engine::Action* enterVertically(engine::Point place) const override;
    void raiseEnteredEvent() override;
    void raiseExitedEvent() override;

    void onLeagueLastWeekSlot(const Data::StructLeagueLastWeek& reply);
    void showStandings();
    void onLevelChangeBtnCloseUpInside();
    void onBtnShareUpInside();

    State m_state = State::NotInvolved;
    engine::Ref<UI::LeagueLevelChangeLayer> m_levelChangeLayer;
    engine::Ref<UI::LeagueListLayer> m_listLayer;
    engine::Node* m_mainLayer = nullptr;
    engine::Node* m_listMainLayer = nullptr;
};

} // namespace Controller
