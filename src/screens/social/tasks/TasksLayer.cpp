/*
 * Joins two task tables to the tabs that show them. New lists go to their table, and each change
 * to a table is followed by a fresh look at whether its tab needs a red dot. Claims from both
 * tables leave through one event, and the task's kind later leads the result back to the right
 * table.
 */
#include "screens/social/tasks/TasksLayer.h"

#include "ui/scenes/SceneManager.h"

namespace UI {

namespace {

// The kinds of task, which are also their tabs.
constexpr int kDaily = 1;
constexpr int kMain = 2;

} // namespace

void TasksLayer::bind(engine::LayoutBinder& layout) {
    TabbedLayer::bind(layout);
    // page() creates the map entry for a tab, and the base class switches and checks tabs by those
    // entries. A tab that is not bound here would have no page.
    layout.member("m_dailyTaskLayer", page(kDaily));
    layout.member("m_mainTaskLayer", page(kMain));
    layout.member("m_dailyTaskTableView", m_dailyTaskTableView);
    layout.member("m_mainTaskTableView", m_mainTaskTableView);
    layout.member("m_dailyTaskNoResult", m_dailyTaskNoResult);
    layout.member("m_mainTaskNoResult", m_mainTaskNoResult);
    layout.handler("onMenuSlected", this, &TasksLayer::onMenuSlected, {kDaily, kMain});
    layout.handler("onBtnBackUpInside", this, &TasksLayer::onBtnBackUpInside);
}

void TasksLayer::onNodeLoaded(engine::Node* node) {
    // The base gives the tab menu its touch priority, so an override has to call it.
    TabbedLayer::onNodeLoaded(node);
    m_dailyTaskTableView->getRewardEvent.connect(this, getRewardEvent);
    m_mainTaskTableView->getRewardEvent.connect(this, getRewardEvent);
    switchToTable(kDaily);
}

void TasksLayer::setDailyTasks(std::vector<Data::TaskItem> tasks) {
    // Emptiness is read before the move, after which the vector's contents can no longer be relied
    // on.
    m_dailyTaskNoResult->setVisible(tasks.empty());
    m_dailyTaskTableView->setData(std::move(tasks));
    refreshDailyTaskTableItem();
}

void TasksLayer::setMainTasks(std::vector<Data::TaskItem> tasks) {
    m_mainTaskNoResult->setVisible(tasks.empty());
    m_mainTaskTableView->setData(std::move(tasks));
    refreshMainTaskTableItem();
}

void TasksLayer::completeTask(const Data::TaskItem& task) {
    if (task.kind == kDaily) {
        // The table goes first, because the dot is worked out from the rewardTaken flags that this
        // call sets. A task of neither kind changes nothing.
        m_dailyTaskTableView->completeTask(task);
        refreshDailyTaskTableItem();
    } else if (task.kind == kMain) {
        m_mainTaskTableView->completeTask(task);
        refreshMainTaskTableItem();
    }
}

void TasksLayer::reloadTables() {
    m_dailyTaskTableView->reloadData();
    m_mainTaskTableView->reloadData();
}

void TasksLayer::refreshDailyTaskTableItem() {
    setRedDot(kDaily, m_dailyTaskTableView->hasTaskComplete());
}

void TasksLayer::refreshMainTaskTableItem() {
    setRedDot(kMain, m_mainTaskTableView->hasTaskComplete());
}

void TasksLayer::onBtnBackUpInside() {
    Controller::SceneManager::sharedSceneManager().popScene();
}

} // namespace UI
