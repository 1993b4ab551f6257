// The log of the stages of one game: the items used in each, and how long it lasted. Every change is saved at once,
// so the log outlives a crash. A stored entry that cannot be read is skipped. UI thread only.
#pragma once

#include "data/ItemTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Utils {

struct StageStatisticsData {
    std::string toString() const;

    bool operator==(const StageStatisticsData&) const = default;

    int stage = 0;
    std::vector<_item_id> items;
    int duration = 0; // In seconds.
};

class StageStatistics {
public:
    static StageStatistics& shareInstance();

    // Forgets the entries. The saved log stays until the next commit.
    static void purge();

    // Ends the current entry and begins another.
    void startStage(int stage);
    void stageOver(bool andCommit);
    void useItem(_item_id item);

    void commit() const;
    void clearLog() const;

    // Replaces the entries with the saved ones.
    void getStageLog();

    // Posts the saved log, if it has entries, and empties it.
    void sendLog() const;

    // Empty without entries.
    std::string toString() const;

private:
    std::vector<StageStatisticsData> m_entries;
    std::uint32_t m_startTime = 0;
};

} // namespace Utils
