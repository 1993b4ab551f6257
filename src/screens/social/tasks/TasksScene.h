// The player's tasks, and the claiming of their rewards. It opens only when both lists have come, and does not ask for
// them again.
#pragma once

#include "data/GiftData.h"
#include "engine/layout/LayoutBinder.h"
#include "online/protocol/ErrorData.h"
#include "ui/scenes/SceneBase.h"

namespace UI {
class TasksLayer;
}

namespace Controller {

class TasksScene : public SceneBase, public engine::LayoutBindable {
public:
    std::string_view getName() const override { return "PN10Controller10TasksSceneE"; }
    void bind(engine::LayoutBinder& layout) override;

private:
    void initUI() override;
    void initData() override;
    void initTopNodes(Nodes& nodes) override { nodes.push_back(m_topBarLayer); }
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(m_mainLayer); }

    void requestDailyTasksSlot(std::vector<Data::TaskItem> tasks);
    void requestMainTasksSlot(std::vector<Data::TaskItem> tasks);
    void start();

    void requestGetReward(const Data::TaskItem& task);
    void requestGetRewardSlot(const Data::TaskItem& task);
    void requestGetRewardFail(const WebSocketNS::ErrorData& error);

    bool m_hasDailyTasks = false;
    bool m_hasMainTasks = false;
    engine::Node* m_topBarLayer = nullptr;
    engine::Node* m_mainLayer = nullptr;
    UI::TasksLayer* m_tasksLayer = nullptr;
};

} // namespace Controller
