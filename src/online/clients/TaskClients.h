// The player's tasks, and the counting of what they do towards them. No tips are shown here.
#pragma once

#include "data/GiftData.h"
#include "data/ItemTypes.h"
#include "online/clients/ClientBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Model {

// A refusal raises an empty list, or the task with its reward not taken.
class TaskClient : public ClientBase {
public:
    void postDailyTasksList();
    void postCommonTasksList();
    void postUnfinishedTasksList();
    void postCompleteTask(const Data::TaskItem& item);
    void postTasksStatistical();

    Korvlib::Event<std::vector<Data::TaskItem>> dailyTasksEvent;
    Korvlib::Event<std::vector<Data::TaskItem>> commonTasksEvent;
    Korvlib::Event<Data::TaskItem> completeTaskEvent;
    Korvlib::Event<std::vector<Data::TaskItem>> unfinishedTasksEvent;
    Korvlib::Event<bool> tasksStatisticalEvent; // Whether a reward is waiting.
};

// One batch of counts. A report that the server refuses is sent again at once; one that the network loses is dropped.
class MissionClient : public ClientBase {
public:
    // The keys of the first three carry an item's id in their low byte.
    enum class _mission_type : std::uint16_t {
        UsePopItem = 0x6600,
        UseBarItem = 0x6500,
        UseBuff = 0x6400,
        ShareScore = 0x1400,
        ShareInviteCode = 0x1000,
        EnterBonus = 0x0400,
        DefeatBoss = 0x0200,
    };

    // A report carries a byte for each count: past 255 the rest waits for another report.
    void add(_mission_type key, int count);

    void usePopItem(_item_id item) { countUse(_mission_type::UsePopItem, item); }
    void useBarItem(_item_id item) { countUse(_mission_type::UseBarItem, item); }
    void useBuff(_item_id item) { countUse(_mission_type::UseBuff, item); }
    void ShareScore() { add(_mission_type::ShareScore, 1); }
    void ShareInviteCode() { add(_mission_type::ShareInviteCode, 1); }
    void EnterBonus() { add(_mission_type::EnterBonus, 1); }
    void DefeatBoss() { add(_mission_type::DefeatBoss, 1); }

    // Reports the counts, if there are any, and empties them: in as many reports as the largest count needs.
    void send();

private:
    using Report = std::map<std::uint16_t, std::uint8_t>;

    void countUse(_mission_type use, _item_id item);
    Report takeReport();
    void onPackageFailed(const Report& sent);

    std::map<std::uint16_t, unsigned> m_counts;
};

// Holds the batch that is being filled. After send(), the next count begins another.
class MissionManager {
public:
    static MissionManager& sharedMissionManager();

    void usePopItem(_item_id item) { getClient().usePopItem(item); }
    void useBarItem(_item_id item) { getClient().useBarItem(item); }
    void useBuff(_item_id item) { getClient().useBuff(item); }
    void ShareScore() { getClient().ShareScore(); }
    void ShareInviteCode() { getClient().ShareInviteCode(); }
    void EnterBonus() { getClient().EnterBonus(); }
    void DefeatBoss() { getClient().DefeatBoss(); }

    void send();

private:
    MissionClient& getClient();

    engine::Ref<MissionClient> m_client;
};

} // namespace Model
