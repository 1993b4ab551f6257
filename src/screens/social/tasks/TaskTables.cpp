/*
 * Shows tasks as rows and passes reward claims outward. The table keeps the task records, and each
 * cell works from a copy that cellFor() gives it. A tap on a cell's button fires the cell's event,
 * which is wired to the table's own event of the same type. Completing a task changes the table's
 * record, and a reload carries that to the cells.
 */
#include "screens/social/tasks/TaskTables.h"

#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "screens/shop/Gifts.h"
#include "ui/resources/LayoutFileHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI {

using Data::TaskItem;

namespace {

constexpr engine::Rect kBarFill{{0, 0.5f}, {189, 30}};

// A task without a target is never done.
int percentOf(const TaskItem& task) {
    if (task.target == 0)
        return 0;
    // Widening to 64 bits comes before the multiplication, which could overflow 32. Progress of 12
    // towards 10 is cut to 10 and gives exactly kFull, while rounding down keeps an unfinished
    // task below it.
    return static_cast<int>(std::uint64_t{std::min(task.progress, task.target)} * ProgressBarBase::kFull / task.target);
}

bool isDone(const TaskItem& task) {
    return percentOf(task) == ProgressBarBase::kFull;
}

} // namespace

TaskProgressBar::TaskProgressBar()
    : SingleFrameProgressBar("img/Tasks.plist", "img/Tasks/bg_progress_above.png", kBarFill) {}

void TaskCell::bind(engine::LayoutBinder& layout) {
    layout.member("m_icon", m_icon);
    layout.member("m_title", m_title);
    layout.member("m_content", m_content);
    layout.member("m_progress", m_progress);
    layout.member("m_progressBar", m_progressBar);
    layout.member("m_progressLabel", m_progressLabel);
    layout.member("m_btnGetReward", m_btnGetReward);
    layout.handler("onBtnGetRewardUpInside", this, &TaskCell::onBtnGetRewardUpInside);
}

void TaskCell::setData(const TaskItem& task) {
    m_task = task;
    refreshUI();
}

// isDone() decides both visibilities, so the bar and the button are never shown together.
void TaskCell::refreshUI() {
    m_progress->setVisible(!isDone(m_task));
    m_progressBar->setProgress(percentOf(m_task));
    m_progressLabel->setString(fmt::format("{}/{}", m_task.progress, m_task.target));
    m_btnGetReward->setVisible(isDone(m_task));
    m_btnGetReward->setEnabled(!m_task.rewardTaken);

    if (engine::SpriteFrame* icon = GiftHelper::getSpriteFrame(m_task.reward))
        m_icon->setFrame(*icon);
    if (const auto name = GiftHelper::getName(m_task.reward))
        m_content->setString(fmt::format("{}x{}", *name, m_task.reward.count));
    m_title->setString(m_task.text);
}

void TaskCell::onBtnGetRewardUpInside() {
    // Disabled before the event goes out, so that a second tap cannot claim the same reward while
    // the first is pending.
    m_btnGetReward->setEnabled(false);
    getRewardEvent.fire(m_task);
}

void TaskTableView::setData(std::vector<TaskItem> tasks) {
    m_records = std::move(tasks);
    table().reloadData();
}

void TaskTableView::completeTask(const TaskItem& task) {
    for (TaskItem& row : m_records) {
        // Both fields must match, so an equal taskId of another kind is left alone.
        if (row.kind == task.kind && row.taskId == task.taskId)
            row.rewardTaken = true;
    }
    reloadData();
}

bool TaskTableView::hasTaskComplete() const {
    return std::ranges::any_of(m_records, [](const TaskItem& task) { return isDone(task) && !task.rewardTaken; });
}

engine::TableCell* TaskTableView::cellFor(const TaskItem& task) {
    auto* cell = table().dequeueCell<TaskCell>();
    if (!cell) {
        cell = &LayoutFileHelper::create<TaskCell>("TableCell/TaskCell");
        // Connected only when the cell is made: a reused one still has its connection, and another
        // would pass each claim on twice.
        cell->getRewardEvent.connect(this, getRewardEvent);
    }
    cell->setData(task);
    return cell;
}

} // namespace UI
