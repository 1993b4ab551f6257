/*
 * Turns the replies about tasks into events, and gathers mission counts until they are reported. A
 * count goes through MissionManager into the current MissionClient, where counts with the same key
 * add up. Sending moves them out of the map into reports, and a refused report flows back into the
 * same map before the next attempt.
 */
#include "online/clients/TaskClients.h"

#include "engine/core/Singleton.h"
#include "online/packages/TaskPackages.h"
#include "player/GlobalData.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace Model {

using namespace WebSocketNS;

namespace {

// The returned handler holds `listEvent` by reference, so it must not outlive the client that owns
// the event.
auto asItems(Korvlib::Event<std::vector<Data::TaskItem>>& listEvent) {
    return [&listEvent](const Data::StructTasks& reply) {
        std::vector<Data::TaskItem> items;
        for (const Data::StructTask& task : reply.tasks)
            items.push_back(
                {task.kind, task.taskId, task.progress, task.target, task.text, Data::GiftData(task.reward)});
        listEvent.fire(std::move(items));
    };
}

} // namespace

void TaskClient::postDailyTasksList() {
    ask<DailyTasksPackage>(uid()).connect(this, asItems(dailyTasksEvent));
}

void TaskClient::postCommonTasksList() {
    ask<CommonTasksPackage>(uid()).connect(this, asItems(commonTasksEvent));
}

void TaskClient::postUnfinishedTasksList() {
    ask<UnfinishedTasksPackage>(uid()).connect(this, asItems(unfinishedTasksEvent));
}

void TaskClient::postCompleteTask(const Data::TaskItem& item) {
    ask<CompleteTasksPackage>(uid(), item).connect(this, [this](const Data::TaskItem& task) {
        if (task.rewardTaken) {
            // The gift is saved and the economy synced before the event is raised, so that a
            // listener finds the reward already handled. Without a reward the event is raised all
            // the same.
            player().saveGift(task.reward.toStruct());
            player().syncEconomy();
        }
        completeTaskEvent.fire(task);
    });
}

void TaskClient::postTasksStatistical() {
    ask<TasksStatisticalPackage>(uid()).connect(this, tasksStatisticalEvent);
}

void MissionClient::add(_mission_type key, int count) {
    // A negative count adds nothing: converted to unsigned as it is, -1 would become a huge
    // number.
    m_counts[low16(key)] += static_cast<unsigned>(std::max(count, 0));
}

void MissionClient::countUse(_mission_type use, _item_id item) {
    // The item's id fills the low byte that the key of the use leaves at zero: UseBuff, 0x6400,
    // with an item whose id is 5 gives 0x6405. An id above 255 would reach into the bits that tell
    // the uses apart.
    add(static_cast<_mission_type>(low16(use) | low16(item)), 1);
}

void MissionClient::send() {
    // Each round takes up to 255 from every key, so 600 of one key go out as 255, 255 and 90, and
    // the loop ends.
    while (!m_counts.empty())
        post<MissionPackage>(uid(), takeReport()).failedEvent.connect(this, &MissionClient::onPackageFailed);
}

MissionClient::Report MissionClient::takeReport() {
    Report report;
    for (auto entry = m_counts.begin(); entry != m_counts.end();) {
        auto& [key, count] = *entry;
        const unsigned reported = std::min<unsigned>(count, std::numeric_limits<std::uint8_t>::max());
        report.emplace(key, static_cast<std::uint8_t>(reported));
        count -= reported;
        // An erased iterator cannot be advanced, so the next entry comes from erase() itself.
        entry = count == 0 ? m_counts.erase(entry) : std::next(entry);
    }
    return report;
}

void MissionClient::onPackageFailed(const Report& sent) {
    // takeReport() has already removed these counts, so they are added back, joining whatever was
    // counted since.
    for (const auto& [key, count] : sent)
        add(static_cast<_mission_type>(key), count);
    send();
}

MissionManager& MissionManager::sharedMissionManager() {
    return engine::singleton<MissionManager>();
}

void MissionManager::send() {
    // The member is emptied before the batch is sent, while the local reference keeps the batch
    // alive until its send() returns.
    if (const engine::Ref<MissionClient> batch = std::exchange(m_client, nullptr))
        batch->send();
}

MissionClient& MissionManager::getClient() {
    if (!m_client)
        m_client = engine::makeRef<MissionClient>();
    return *m_client;
}

} // namespace Model
