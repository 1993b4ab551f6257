// What the choosers show of a round, and of each of its stages.
#pragma once

#include <string>

enum class _stage_id { First = 0, Second = 1, Third = 2, Boss = 3, Endless = 4 };

namespace UI {

struct RoundEntry {
    int id = -1;
    bool unlocked = false;
    int score = 0; // Of its five stages together.
    std::string name{};
};

struct StageEntry {
    int id = -1;
    bool unlocked = false;
    int score = 0;
};

} // namespace UI
