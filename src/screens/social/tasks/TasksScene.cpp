/*
 * Fetches the two task lists, hands them to the tasks layer and sends reward claims to the server.
 * Each list's reply fills its tab and sets a flag, and the scene reports its data ready once both
 * flags are set. A claim travels from the layer's event to a client of its own, and the answer
 * comes back to the layer.
 */
#include "screens/social/tasks/TasksScene.h"

#include "korvlib/text/StringHelper.h"
#include "online/clients/TaskClients.h"
#include "screens/social/tasks/TasksLayer.h"
#include "ui/resources/LayoutFileHelper.h"

namespace Controller {

void TasksScene::bind(engine::LayoutBinder& layout) {
    layout.member("m_topBarLayer", m_topBarLayer);
    layout.member("m_mainLayer", m_mainLayer);
}

void TasksScene::initUI() {
    // Both list replies write to this layer, so it has to exist before either arrives.
    m_tasksLayer = &UI::LayoutFileHelper::create<UI::TasksLayer>("TasksUI", this);
    m_tasksLayer->getRewardEvent.connect(this, &TasksScene::requestGetReward);
    addChild(m_tasksLayer);
    raiseInitUIDoneEvent();
}

void TasksScene::initData() {
    auto& client = makePreparingClient<Model::TaskClient>(2);
    // The handlers are connected before the requests are posted, so that no reply can find them
    // absent.
    client.dailyTasksEvent.connect(this, &TasksScene::requestDailyTasksSlot);
    client.commonTasksEvent.connect(this, &TasksScene::requestMainTasksSlot);
    client.postDailyTasksList();
    client.postCommonTasksList();
}

void TasksScene::requestDailyTasksSlot(std::vector<Data::TaskItem> tasks) {
    m_tasksLayer->setDailyTasks(std::move(tasks));
    m_hasDailyTasks = true;
    start();
}

void TasksScene::requestMainTasksSlot(std::vector<Data::TaskItem> tasks) {
    m_tasksLayer->setMainTasks(std::move(tasks));
    m_hasMainTasks = true;
    start();
}

// Called after either reply, in whichever order they come. If the daily list is first, this does
// nothing then, and the main list's reply raises the event.
void TasksScene::start() {
    if (m_hasDailyTasks && m_hasMainTasks)
        raiseInitDataDoneEvent();
}

void TasksScene::requestGetReward(const Data::TaskItem& task) {
    auto* client = engine::make<Model::TaskClient>();
    client->completeTaskEvent.connect(this, &TasksScene::requestGetRewardSlot);
    client->errorEvent.connect(this, &TasksScene::requestGetRewardFail);
    client->postCompleteTask(task);
}

void TasksScene::requestGetRewardSlot(const Data::TaskItem& task) {
    // The flag in the server's answer decides, not the copy that was sent.
    if (task.rewardTaken)
        m_tasksLayer->completeTask(task);
    else
        showTips(localized("get_rewards_fail"));
}

void TasksScene::requestGetRewardFail(const WebSocketNS::ErrorData& error) {
    showTips(error.message);
    // The rows' records did not change, so rebinding the cells finds rewardTaken still false and
    // enables their buttons.
    m_tasksLayer->reloadTables();
}

} // namespace Controller
