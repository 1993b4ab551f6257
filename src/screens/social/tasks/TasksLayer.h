// The daily and the main tasks, on a tab each. A red dot marks a tab on which a reward is waiting.
#pragma once

#include "screens/social/shared/TabbedLayer.h"
#include "screens/social/tasks/TaskTables.h"

namespace UI {

class TasksLayer : public TabbedLayer {
public:
    void setDailyTasks(std::vector<Data::TaskItem> tasks);
    void setMainTasks(std::vector<Data::TaskItem> tasks);
    void completeTask(const Data::TaskItem& task);

    // Enables again the buttons of claims that came to nothing.
    void reloadTables();

    // Tab 1 shows the daily tasks, 2 the main ones; any other shows none.
    void switchToTable(int tab) { switchToTab(tab); }

    // The red dot of a tab, which marks a reward that is waiting there.
    void refreshDailyTaskTableItem();
    void refreshMainTaskTableItem();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<Data::TaskItem> getRewardEvent;

private:
    void onMenuSlected(engine::Node* item) { switchToTable(item->tag()); }
    void onBtnBackUpInside();

    DailyTaskTableView* m_dailyTaskTableView = nullptr;
    MainTaskTableView* m_mainTaskTableView = nullptr;
    engine::Sprite* m_dailyTaskNoResult = nullptr;
    engine::Sprite* m_mainTaskNoResult = nullptr;
};

} // namespace UI
