// A list of tasks, and its row: what to do, the reward, and a bar that gives way to a button when the task is done.
#pragma once

#include "data/GiftData.h"
#include "screens/social/shared/RecordListLayer.h"
#include "screens/stage/hud/ProgressBars.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace UI {

class TaskProgressBar : public SingleFrameProgressBar {
public:
    TaskProgressBar();
};

class TaskCell : public engine::TableCell, public engine::LayoutBindable {
public:
    void setData(const Data::TaskItem& task);

    void bind(engine::LayoutBinder& layout) override;

    // The button then stays disabled until the row is given its data again.
    Korvlib::Event<Data::TaskItem> getRewardEvent;

private:
    void refreshUI();
    void onBtnGetRewardUpInside();

    Data::TaskItem m_task;
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_content = nullptr;
    engine::Layer* m_progress = nullptr;
    TaskProgressBar* m_progressBar = nullptr;
    engine::Label* m_progressLabel = nullptr;
    engine::Button* m_btnGetReward = nullptr;
};

class TaskTableView : public RecordListLayer<Data::TaskItem> {
public:
    void setData(std::vector<Data::TaskItem> tasks);
    void completeTask(const Data::TaskItem& task);
    void reloadData() { table().reloadKeepingOffset(); }

    // Whether a reward is waiting.
    bool hasTaskComplete() const;

    Korvlib::Event<Data::TaskItem> getRewardEvent;

private:
    engine::TableCell* cellFor(const Data::TaskItem& task) override;
};

class DailyTaskTableView : public TaskTableView {};
class MainTaskTableView : public TaskTableView {};

} // namespace UI
