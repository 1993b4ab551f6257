// The requests that list tasks and take their rewards, and the report of what the player did towards them.
#pragma once

#include "data/GiftData.h"
#include "data/replies/Tasks.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <map>

namespace WebSocketNS {

// How often each countable thing was done, by mission key.
using MissionCounts = std::map<std::uint16_t, std::uint8_t>;

struct DailyTasksPackage : Package<Data::StructTasks> {
    explicit DailyTasksPackage(std::uint32_t uid);
};

// The same bytes as the daily tasks.
struct UnfinishedTasksPackage : Package<Data::StructTasks> {
    explicit UnfinishedTasksPackage(std::uint32_t uid);
};

struct CommonTasksPackage : Package<Data::StructTasks> {
    explicit CommonTasksPackage(std::uint32_t uid);
};

// Raises the result with true, or hands the counts back when the server refused them.
struct MissionPackage : PackageBase {
    MissionPackage(std::uint32_t uid, const MissionCounts& counts);
    void decodeResult(ByteView payload) override;

    Korvlib::Event<bool> resultEvent;
    Korvlib::Event<const MissionCounts&> failedEvent;

private:
    MissionCounts m_counts;
};

// Raises the task, with its reward marked as taken unless the server refused.
struct CompleteTasksPackage : ValuePackage<Data::TaskItem> {
    CompleteTasksPackage(std::uint32_t uid, const Data::TaskItem& item);
};

// Raises whether a reward is waiting.
struct TasksStatisticalPackage : ValuePackage<bool> {
    explicit TasksStatisticalPackage(std::uint32_t uid);
};

} // namespace WebSocketNS
