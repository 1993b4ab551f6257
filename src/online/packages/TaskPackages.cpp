/*
 * Builds the task requests, which share one decoder for their lists, and the mission report, which
 * decodes its own reply. Completing a task and reporting missions both keep a copy of what they
 * were given, because the reply brings back only whether it was accepted.
 */
#include "online/packages/TaskPackages.h"

#include <vector>

namespace WebSocketNS {

namespace {

void readTasks(ResponseDataReader& in, Data::StructTasks& out) {
    for (auto& row : in.rows(out.tasks))
        in.fields(row.taskId, row.kind, row.progress, row.target, row.text, row.reward);
}

} // namespace

DailyTasksPackage::DailyTasksPackage(std::uint32_t uid) : Package(ProtocolId::DailyTasks) {
    request(uid);
    reply(readTasks);
}

UnfinishedTasksPackage::UnfinishedTasksPackage(std::uint32_t uid) : Package(ProtocolId::DailyTasks) {
    request(uid);
    reply(readTasks);
}

CommonTasksPackage::CommonTasksPackage(std::uint32_t uid) : Package(ProtocolId::CommonTasks) {
    request(uid);
    reply(readTasks);
}

MissionPackage::MissionPackage(std::uint32_t uid, const MissionCounts& counts)
    : PackageBase(ProtocolId::Mission), m_counts(counts) {
    SendDataWriter out;
    out.fields(uid);
    // Copied from the map, so the keys go out in ascending order and none appears twice.
    const std::vector<MissionCounts::value_type> entries(counts.begin(), counts.end());
    for (const auto& [key, count] : out.rows(entries))
        out.fields(key, count);
    out.flush(getData());
}

void MissionPackage::decodeResult(ByteView payload) {
    // Both outcomes here need a reply. A package that ends without one raises errorEvent instead,
    // and failedEvent stays silent.
    if (ResponseDataReader(payload).readAccepted())
        resultEvent(true);
    else
        failedEvent(m_counts);
}

CompleteTasksPackage::CompleteTasksPackage(std::uint32_t uid, const Data::TaskItem& item)
    : ValuePackage(ProtocolId::CompleteTasks) {
    request(uid, item.kind, item.taskId);
    // The item is captured by value, as the caller's reference may be gone by the time the reply
    // arrives. The result is a second copy with only rewardTaken changed.
    reply([item](ResponseDataReader& in) {
        Data::TaskItem out = item;
        if (in.readAccepted())
            out.rewardTaken = true;
        return out;
    });
}

TasksStatisticalPackage::TasksStatisticalPackage(std::uint32_t uid) : ValuePackage(ProtocolId::TasksStatistical) {
    request(uid);
    // Payload bytes 1, 0 give false; another second byte gives true.
    reply([](ResponseDataReader& in) { return in.byteAfterStatus(0) != 0; });
}

} // namespace WebSocketNS
