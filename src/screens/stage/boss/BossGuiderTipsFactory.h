// Which of the four villains is the boss of a round, and what it says before the fight. Rounds count from 0.
#pragma once

#include <string>

namespace UI {

class GuideTips;

// The numbers are those of the same villain as a speaker.
enum class BossType { Kappa = 4, Death = 5, Giant = 6, NoFace = 7 };

class BossGuiderTipsFactory {
public:
    // The kappa, for an index that is no round's.
    static BossType getBossType(int roundIndex);

    // The key of the boss's pictures, and of its name in the string table.
    static const char* getBossName(int roundIndex);

    static GuideTips* getBossGuiderTips(int roundIndex);
    static std::string getGuiderName(int roundIndex);
    static std::string getGuiderMsg(int roundIndex);
};

} // namespace UI
