// What a finished game reports to the server, and what the reply then writes back into the same record.
#pragma once

#include "data/RankChange.h"
#include "data/RequestData.h"

namespace Data {

// The game-over request sends the first and the third, a byte each.
struct ExtendGameData {
    int first = 0;
    int second = -1;
    int third = 0;
    int fourth = 0;
};

struct GameResultData : RequestData {
    int score = 0; // without its addition
    int coin = 0;  // likewise
    int result = 0;
    int extraValue = -1;
    int scoreAddition = 0;
    int coinAddition = 0;
    bool flag = false;
    ExtendGameData extendData;
    RankChangeData rankChange;
};

} // namespace Data
